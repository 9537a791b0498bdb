#pragma once
// The two-character codes by which the data files name an edge (edges.bin)
// and a fit (quilvane.bin), in slot order. The core reads them and
// tools/make_param writes them, both from these tables.

#include <array>
#include <string_view>

namespace kavlor {

inline constexpr int edge_count_per_element = 12;
// In the order of EdgeSlot.
inline constexpr std::array<std::string_view, edge_count_per_element> edge_codes = {
    "K ", "L1", "L2", "L3", "M1", "M2", "M3", "M4", "M5", "N1", "N2", "N3"};

inline constexpr int fit_count = 6;
// Photoelectric K, L, M and N, coherent, incoherent; and each fit's number of terms.
inline constexpr std::array<std::string_view, fit_count> fit_codes = {"K ", "L ", "M ", "N ", "SC", "SI"};
inline constexpr std::array<int, fit_count> fit_term_counts = {4, 3, 2, 2, 4, 4};

}  // namespace kavlor
