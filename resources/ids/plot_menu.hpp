#pragma once
// Ids of the plot windows' menu (menus/30001.rc).

namespace kavlor {

inline constexpr int plot_menu = 30001;
inline constexpr int hard_copy_command = 1027;
inline constexpr int exit_command = 1026;

}  // namespace kavlor
