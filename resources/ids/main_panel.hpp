#pragma once
// Ids of the main dialog (dialogs/101.rc) and the About box it opens
// (dialogs/122.rc).

namespace kavlor {

namespace main_panel {
inline constexpr int dialog = 101;

inline constexpr int substance_group = 1045;
inline constexpr int name_field = 1015;      //!< the substance name, at most 30 characters
inline constexpr int substance_type = 1031;  //!< list of the five kinds of substance

inline constexpr int energy_group = 1039;
inline constexpr int custom_energies = 1032;    //!< check box "Add custom energies"
inline constexpr int by_hand = 1033;            //!< radio button, first of its group
inline constexpr int by_file = 1037;            //!< radio button
inline constexpr int enter_button = 1034;       //!< "Enter": energies typed in a grid
inline constexpr int browse_button = 1038;      //!< "Browse": energies from a file
inline constexpr int energy_limit_note = 1009;  //!< "(Max. number = 100)"

inline constexpr int coefficient_group = 1024;
inline constexpr int coefficient_plot = 1001;
inline constexpr int coefficient_table = 1025;
inline constexpr int mean_free_path_group = 1013;
inline constexpr int density_label = 1003;
inline constexpr int density_field = 1018;  //!< g/cm^3, 0 to 100
inline constexpr int mean_free_path_plot = 1022;
inline constexpr int mean_free_path_table = 1028;

inline constexpr int about_button = 1044;
inline constexpr int exit_button = 1002;
}  // namespace main_panel

namespace about_dialog {
inline constexpr int dialog = 122;
inline constexpr int banner_field = 1008;
}  // namespace about_dialog

}  // namespace kavlor
