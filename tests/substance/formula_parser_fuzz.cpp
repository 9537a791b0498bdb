// libFuzzer target: any bytes as a chemical formula. The parser must neither
// crash nor read past its 72 positions, and an accepted formula must give
// 1..72 entries of the elements 1..92 whose fractions are positive and sum
// to 1. A second parse with a used work area must give the same result.
#include "substance/formula_parser.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view formula(reinterpret_cast<const char*>(data), size);
  kavlor::FormulaParserWork work;
  int count = -1;
  std::array<int, kavlor::max_elements> numbers{};
  std::array<float, kavlor::max_elements> fractions{};
  kavlor::parse_chemical_formula(work, formula, count, numbers, fractions);

  kavlor::FormulaParserWork used;
  int count_again = -1;
  std::array<int, kavlor::max_elements> numbers_again{};
  std::array<float, kavlor::max_elements> fractions_again{};
  kavlor::parse_chemical_formula(used, std::string(72, 'H'), count_again, numbers_again, fractions_again);
  kavlor::parse_chemical_formula(used, formula, count_again, numbers_again, fractions_again);
  if (used.formula_valid != work.formula_valid) std::abort();
  if (!work.formula_valid) return 0;

  if (count < 1 || count > kavlor::formula_length || count_again != count) std::abort();
  float sum = 0.0f;
  for (int i = 0; i < count; ++i) {
    if (numbers[i] < 1 || numbers[i] > kavlor::max_elements || numbers_again[i] != numbers[i]) std::abort();
    if (!std::isfinite(fractions[i]) || fractions[i] <= 0.0f || fractions[i] > 1.0f) std::abort();
    if (fractions_again[i] != fractions[i]) std::abort();
    sum += fractions[i];
  }
  if (std::fabs(sum - 1.0f) > 1e-4f) std::abort();
  return 0;
}
