#pragma once
// Ids of the result dialogs: the attenuation coefficients (dialogs/113.rc,
// columns 114 and 116) and the mean free path (106, columns 117 and 118).
// Both have the same controls.

namespace kavlor::result_dialogs {

inline constexpr int coefficient_dialog = 113;
inline constexpr int mean_free_path_dialog = 106;

inline constexpr int value_grid = 1005;
inline constexpr int energy_column = 1;  //!< of the value grid; the table's columns follow
inline constexpr int substance_field = 1023;
inline constexpr int hard_copy_button = 1035;  //!< writes the text file
inline constexpr int composition_grid = 1036;  //!< symbol and weight fraction
inline constexpr int symbol_column = 1;
inline constexpr int fraction_column = 2;

}  // namespace kavlor::result_dialogs
