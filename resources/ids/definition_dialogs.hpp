#pragma once
// Ids of the substance-definition dialogs: one element by atomic number
// (dialogs/108.rc) or by symbol (109), a compound by formula (110), and the
// mixtures: the count (102), then the grid of elements (103, columns 104) or
// of compounds (107, columns 111).

namespace kavlor::definition_dialogs {

inline constexpr int prompt_label = 1003;  //!< the text before the field, in each dialog

inline constexpr int atomic_number_dialog = 108;
inline constexpr int atomic_number_field = 1016;
inline constexpr int symbol_dialog = 109;
inline constexpr int symbol_field = 1017;
inline constexpr int formula_dialog = 110;
inline constexpr int formula_field = 1014;

inline constexpr int count_dialog = 102;  //!< "number of elements" or "Number of compounds"
inline constexpr int count_field = 1004;

inline constexpr int element_mixture_dialog = 103;
inline constexpr int compound_mixture_dialog = 107;
inline constexpr int composition_grid = 1005;  //!< in 103 and 107
inline constexpr int text_column = 1;          //!< symbol (103) or formula (107)
inline constexpr int fraction_column = 2;      //!< weight fraction

}  // namespace kavlor::definition_dialogs
