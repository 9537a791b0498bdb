#pragma once
// The element data built into the program: the chemical symbols of the
// atomic numbers 1..109 and the relative atomic masses of 1..100.
//
// The program computes cross-sections for 1..92 only, yet the symbol table
// runs to 109: a symbol such as "Np" is then known, and the definition
// dialogs can tell the user that there is no data for it instead of calling
// it no element at all.
//
//   find_atomic_number("Fe", z, found)  -> z = 26, found = 1
//   find_atomic_number("O ", z, found)  -> z = 8,  found = 1
//   find_atomic_number("fe", z, found)  -> found = 0, z untouched
//   element_symbol(8)                   -> "O "

#include <array>
#include <string>
#include <string_view>

namespace kavlor {

inline constexpr int element_symbol_count = 109;  //!< atomic numbers with a symbol
inline constexpr int atomic_weight_count = 100;   //!< atomic numbers with an atomic weight

struct ElementTables {
  // Entry Z at index Z-1. Two characters each, case as in chemistry; a
  // one-letter symbol is the letter and a blank ("H ", "U ").
  std::array<std::string_view, element_symbol_count> element_symbols;
  // Entry Z at index Z-1: relative atomic masses, each the single-precision
  // number nearest to the tabulated decimal value. Only their ratios matter.
  std::array<float, atomic_weight_count> atomic_weights;
};

// clang-format off
inline constexpr ElementTables element_tables{
    {"H ", "He", "Li", "Be", "B ", "C ", "N ", "O ", "F ", "Ne",
     "Na", "Mg", "Al", "Si", "P ", "S ", "Cl", "Ar", "K ", "Ca",
     "Sc", "Ti", "V ", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
     "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y ", "Zr",
     "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn",
     "Sb", "Te", "I ", "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
     "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb",
     "Lu", "Hf", "Ta", "W ", "Re", "Os", "Ir", "Pt", "Au", "Hg",
     "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
     "Pa", "U ", "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm",
     "Md", "No", "Lr", "Rf", "Db", "Sg", "Bh", "Hs", "Mt"},
    {1.00794f,   4.002602f, 6.941f,     9.012182f, 10.811f,    12.011f,    14.00674f, 15.9994f,  18.998404f, 20.1797f,
     22.989767f, 24.305f,   26.981539f, 28.0855f,  30.973763f, 32.066f,    35.4527f,  39.948f,   39.0983f,   40.078f,
     44.95591f,  47.88f,    50.9415f,   51.9961f,  54.93805f,  55.847f,    58.9332f,  58.69f,    63.546f,    65.39f,
     69.723f,    72.61f,    74.92159f,  78.96f,    79.904f,    83.8f,      85.4678f,  87.62f,    88.90585f,  91.224f,
     92.90638f,  95.94f,    97.9072f,   101.07f,   102.9055f,  106.42f,    107.8682f, 112.411f,  114.82f,    118.71f,
     121.75f,    127.6f,    126.90447f, 131.29f,   132.90543f, 137.327f,   138.9055f, 140.115f,  140.90765f, 144.24f,
     144.9127f,  150.36f,   151.965f,   157.25f,   158.92534f, 162.5f,     164.93031f, 167.26f,  168.9342f,  173.04f,
     174.967f,   178.49f,   180.9479f,  183.85f,   186.207f,   190.2f,     192.22f,   195.08f,   196.96654f, 200.59f,
     204.3833f,  207.2f,    208.98038f, 208.9824f, 209.9871f,  222.0176f,  223.0197f, 226.0254f, 227.0278f,  232.0381f,
     231.03587f, 238.0289f, 237.0482f,  239.0522f, 243.0614f,  247.0703f,  247.0703f, 251.0796f, 252.083f,    257.0951f}};
// clang-format on

// Looks the two-character `symbol` up in the symbol table, exactly: case
// matters and the blank is an ordinary character ("H " is hydrogen, " H" and
// "h " are nothing). On a match sets `found` to 1 and `atomic_number` to the
// first matching Z; otherwise sets `found` to 0 and leaves `atomic_number`
// exactly as it was. A text of another length is taken blank-padded or cut to
// two characters, as a two-character field would hold it.
void find_atomic_number(std::string_view symbol, int& atomic_number, int& found);

// The two-character symbol of `atomic_number` (1..109; anything else throws
// std::out_of_range).
std::string element_symbol(int atomic_number);

}  // namespace kavlor
