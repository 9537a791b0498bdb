#pragma once
// The texts of the substance definitions' error messages. A message of several
// lines is built from pieces joined by carriage returns.

#include <string_view>

namespace kavlor {

inline constexpr std::string_view input_error_title = "ERROR";

inline constexpr std::string_view unknown_element_text = "Unknown element! Enter an existing element!";

// Three lines; the middle one is two pieces with nothing between them.
inline constexpr std::string_view atomic_number_above_92_text =
    "Atomic number greater than 92."
    "\r"
    "The program does not have information"
    " on this element."
    "\r"
    "Change atomic number!";
static_assert(atomic_number_above_92_text.size() == 107);

inline constexpr std::string_view atomic_number_below_1_text =
    "Atomic number out of range."
    "\r"
    "Enter an atomic number from 1 to 92!";

inline constexpr std::string_view wrong_formula_text = "You entered a wrong chemical formula!";

inline constexpr std::string_view element_without_fraction_text =
    "You have entered an element without"
    "\r"
    "specifying its weight fraction!";

inline constexpr std::string_view compound_without_fraction_text =
    "You have entered a compound without"
    "\r"
    "specifying its [WEIGHT FRACTION] column!";

inline constexpr std::string_view element_count_out_of_range_text =
    "Enter a number of elements from 1 to 10!";
inline constexpr std::string_view compound_count_out_of_range_text =
    "Enter a number of compounds from 1 to 10!";

}  // namespace kavlor
