#pragma once
// A menu template (menus/<id>.rc): POPUP blocks of MENUITEMs, each item with
// the command number that its menu event carries as its first value.

#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct MenuItem {
  std::string text;  //!< "&" marks the mnemonic letter
  int id = 0;        //!< command number; 0 for a popup or a separator
  bool separator = false;
  std::vector<MenuItem> items;  //!< the entries of a popup

  bool is_popup() const { return !separator && id == 0; }
};

struct MenuTemplate {
  int id = 0;
  std::vector<MenuItem> items;
};

// Errors name `resource_name` and the line; `expected_id` (0: any) is the
// number the file is named after.
MenuTemplate parse_menu_template(std::string_view source, std::string_view resource_name,
                                 int expected_id = 0);

}  // namespace kit
