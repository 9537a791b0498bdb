#pragma once
// Ids of the additional-energies dialog (dialogs/119.rc, grid columns 105).

namespace kavlor::energy_dialog {

inline constexpr int dialog = 119;
inline constexpr int grid = 1005;
inline constexpr int grid_rows = 100;  //!< the grid's declared maximum
inline constexpr int id_column = 1;    //!< read-only row label
inline constexpr int energy_column = 2;
inline constexpr int add_button = 1046;
inline constexpr int remove_button = 1047;

}  // namespace kavlor::energy_dialog
