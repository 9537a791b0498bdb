#pragma once
// The main dialog (resource 101): the record of its state; its ids are in
// resources/ids/main_panel.hpp.

#include "resources/ids/main_panel.hpp"

namespace kavlor {

struct MainPanelState {
  bool substance_defined = false;  //!< the last choice of the kind of substance ended in a definition
  int custom_energies_on = 0;      //!< check box 1032 as last read: 1 on, 0 off
};

}  // namespace kavlor
