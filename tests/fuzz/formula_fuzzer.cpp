// Fuzz target: parse_chemical_formula over any bytes of any length.
//
// Checks on every input:
//  - an accepted formula has 1..72 entries, no more than it has symbols
//    (uppercase letters), every atomic number in 1..92, and weight fractions
//    that are finite, positive and sum to 1 within single-precision rounding;
//  - a refused formula leaves the element count and the fractions untouched;
//  - the result agrees with a plain reading of the formula language: a run
//    of element symbols of 1..92, each with an optional count of 1 or more,
//    from the first letter or digit up to the first blank (or the end of the
//    formula); accepted exactly when the run is well formed and the formula
//    holds at most 72 characters without its trailing blanks, with the same
//    elements and fractions n*A / sum(n*A);
//  - an earlier call on the same work areas changes nothing.

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.hpp"
#include "substance/element_tables.hpp"
#include "substance/formula_parser.hpp"

namespace {

struct Parsed {
  bool valid = false;
  int element_count = -1;  // untouched marker
  std::array<int, kavlor::max_elements> atomic_numbers{};
  std::array<float, kavlor::max_elements> weight_fractions{};
};

Parsed parse(kavlor::FormulaParserWork& work, std::string_view formula) {
  Parsed parsed;
  parsed.weight_fractions.fill(-1.0f);  // untouched marker
  kavlor::parse_chemical_formula(work, formula, parsed.element_count, parsed.atomic_numbers,
                                 parsed.weight_fractions);
  parsed.valid = work.formula_valid;
  return parsed;
}

struct ReferenceEntry {
  int atomic_number;
  long long count;
};

bool is_upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool is_lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int symbol_number(char first, char second) {
  for (int z = 1; z <= kavlor::max_elements; ++z) {
    const std::string_view symbol = kavlor::element_tables.element_symbols[z - 1];
    if (symbol[0] == first && symbol[1] == second) return z;
  }
  return 0;
}

// The significant run: from the first letter or digit of the 72 characters
// that count up to the first blank after it.
std::string_view significant_run(std::string_view formula) {
  formula = formula.substr(0, kavlor::formula_length);
  std::size_t start = 0;
  while (start < formula.size() && !is_upper(formula[start]) && !is_lower(formula[start]) &&
         !is_digit(formula[start]))
    ++start;
  const std::size_t end = formula.find(' ', start);
  return formula.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::optional<std::vector<ReferenceEntry>> reference_reading(std::string_view run) {
  std::vector<ReferenceEntry> entries;
  std::size_t p = 0;
  if (run.empty()) return std::nullopt;
  while (p < run.size()) {
    if (!is_upper(run[p])) return std::nullopt;
    int z = 0;
    if (p + 1 < run.size() && is_lower(run[p + 1])) {
      z = symbol_number(run[p], run[p + 1]);
      p += 2;
    } else {
      z = symbol_number(run[p], ' ');
      p += 1;
    }
    if (z == 0) return std::nullopt;
    long long count = 1;
    if (p < run.size() && is_digit(run[p])) {
      count = 0;
      while (p < run.size() && is_digit(run[p])) {
        count = count * 10 + (run[p] - '0');
        if (count > std::numeric_limits<int>::max()) return std::nullopt;
        ++p;
      }
      if (count < 1) return std::nullopt;
    }
    entries.push_back({z, count});
  }
  return entries;
}

std::string describe(std::string_view formula) {
  std::string text = "formula \"";
  for (const char c : formula.substr(0, kavlor::formula_length)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      text += c;
    } else {
      text += "\\x";
      text += "0123456789abcdef"[byte >> 4];
      text += "0123456789abcdef"[byte & 15];
    }
  }
  return text + "\"";
}

void check_accepted(const Parsed& parsed, std::string_view formula,
                    const std::vector<ReferenceEntry>& reference) {
  const int count = parsed.element_count;
  std::size_t symbols = 0;
  for (const char c : significant_run(formula)) symbols += is_upper(c) ? 1 : 0;
  FUZZ_CHECK_MSG(count >= 1 && count <= kavlor::formula_length && static_cast<std::size_t>(count) <= symbols,
                 describe(formula) + ": " + std::to_string(count) + " entries");
  FUZZ_CHECK_MSG(static_cast<std::size_t>(count) == reference.size(), describe(formula));

  double fraction_sum = 0.0;
  double mass_sum = 0.0;
  for (const auto& entry : reference)
    mass_sum +=
        static_cast<double>(entry.count) * kavlor::element_tables.atomic_weights[entry.atomic_number - 1];
  for (int i = 0; i < count; ++i) {
    const int z = parsed.atomic_numbers[i];
    const float fraction = parsed.weight_fractions[i];
    FUZZ_CHECK_MSG(z >= 1 && z <= kavlor::max_elements, describe(formula));
    FUZZ_CHECK_MSG(z == reference[i].atomic_number, describe(formula) + ": entry " + std::to_string(i + 1));
    FUZZ_CHECK_MSG(std::isfinite(fraction) && fraction > 0.0f && fraction <= 1.0f,
                   describe(formula) + ": fraction " + std::to_string(fraction));
    // Single precision throughout: a few units in the last place per term.
    const double expected =
        static_cast<double>(reference[i].count) * kavlor::element_tables.atomic_weights[z - 1] / mass_sum;
    FUZZ_CHECK_MSG(std::fabs(fraction - expected) <= 1e-5 * expected,
                   describe(formula) + ": fraction " + std::to_string(fraction) + ", expected " +
                       std::to_string(expected));
    fraction_sum += fraction;
  }
  FUZZ_CHECK_MSG(std::fabs(fraction_sum - 1.0) <= 1e-5,
                 describe(formula) + ": sum " + std::to_string(fraction_sum));
}

bool same_result(const Parsed& a, const Parsed& b) {
  if (a.valid != b.valid || a.element_count != b.element_count) return false;
  if (!a.valid) return true;
  const auto n = static_cast<std::size_t>(a.element_count);
  return std::memcmp(a.atomic_numbers.data(), b.atomic_numbers.data(), n * sizeof(int)) == 0 &&
         std::memcmp(a.weight_fractions.data(), b.weight_fractions.data(), n * sizeof(float)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view formula(reinterpret_cast<const char*>(data), size);

  kavlor::FormulaParserWork fresh_work;
  const Parsed parsed = parse(fresh_work, formula);
  const std::size_t last = formula.find_last_not_of(' ');
  const bool too_long = last != std::string_view::npos && last >= kavlor::formula_length;
  const auto reference = too_long ? std::nullopt : reference_reading(significant_run(formula));
  FUZZ_CHECK_MSG(parsed.valid == reference.has_value(),
                 describe(formula) + (parsed.valid ? " accepted" : " refused") + ", a plain reading " +
                     (reference ? "accepts it" : "refuses it"));
  if (parsed.valid) {
    check_accepted(parsed, formula, *reference);
  } else {
    FUZZ_CHECK_MSG(parsed.element_count == -1,
                   describe(formula) + ": refused, yet the element count was written");
    for (const float fraction : parsed.weight_fractions)
      FUZZ_CHECK_MSG(fraction == -1.0f, describe(formula) + ": refused, yet a fraction was written");
  }

  // Work areas left by a long formula with many digits must not matter.
  kavlor::FormulaParserWork used_work;
  parse(used_work, "C6H12O6Na0000000000000000000000000000000000000000000000000000000000000000000001");
  FUZZ_CHECK_MSG(same_result(parse(used_work, formula), parsed),
                 describe(formula) + ": depends on an earlier call");
  return 0;
}
