/*
 * Turns a list of compounds with weight fractions into one list of elements for the substance. The
 * rows read from the dialog go into the input record first; each formula is then parsed, and its
 * elements are merged into a local accumulator. The substance is written after every row has
 * passed and the sum has been accepted, so an early return leaves it unchanged.
 */
#include "substance/compound_mixture.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/element_mixture.hpp"
#include "substance/element_tables.hpp"
#include "substance/formula_parser.hpp"
#include "substance/input_dialog.hpp"
#include "substance/input_messages.hpp"

namespace kavlor {

namespace {

using namespace definition_dialogs;

// The element entries being built, aside from the substance until every row
// has been merged.
struct MergedEntries {
  int count = 0;
  std::array<int, max_elements> atomic_numbers{};
  std::array<float, max_elements> weight_fractions{};
};

// Adds the parsed compound, weighted by `fraction`, to `merged`. False when a
// new entry would be the 93rd.
bool merge_compound(MergedEntries& merged, const MixtureInput& input, int parsed_count, float fraction) {
  // Zero entries means the first compound, since a valid formula yields at least one. No capacity
  // test is needed here: a formula has at most 72 characters, so at most 72 entries.
  if (merged.count == 0) {
    for (int k = 0; k < parsed_count; ++k) {
      merged.atomic_numbers[k] = input.compound_atomic_numbers[k];
      merged.weight_fractions[k] = fraction * input.compound_element_fractions[k];
    }
    merged.count = parsed_count;
    return true;
  }
  for (int k = 0; k < parsed_count; ++k) {
    const int atomic_number = input.compound_atomic_numbers[k];
    const float share = fraction * input.compound_element_fractions[k];
    int j = 0;
    while (j < merged.count && merged.atomic_numbers[j] != atomic_number) ++j;
    if (j < merged.count) {
      merged.weight_fractions[j] += share;  // the first entry of that element only
      continue;
    }
    // Tested only after the search fails, so a full table still takes further shares of elements
    // it already holds. On false, earlier shares of this compound stay in `merged`, which the
    // caller then abandons.
    if (merged.count == max_elements) return false;
    merged.atomic_numbers[merged.count] = atomic_number;
    merged.weight_fractions[merged.count] = share;
    ++merged.count;
  }
  return true;
}

}  // namespace

std::string format_two_digit_count(int value) {
  // The sign takes a place too: -9 fits, -10 needs three characters.
  if (value < -9 || value > 99) return "**";
  return pad("", value >= 0 && value <= 9 ? 1 : 0) + std::to_string(value);
}

void define_compound_mixture(Substance& substance, MixtureInput& input, bool& ok) {
  ok = false;
  const auto rows = read_composition_grid(compound_mixture_dialog, ask_compound_count(input), name_length);
  if (!rows) return;
  const int count = static_cast<int>(rows->size());
  // Copied before any check, so the input record keeps these rows even when the definition is
  // refused.
  for (int i = 0; i < count; ++i) {
    input.compound_formulas[i] = (*rows)[i].text;
    input.compound_fractions[i] = (*rows)[i].weight_fraction;
  }

  // The first row that fails ends the definition; the fraction is tested
  // before the formula.
  MergedEntries merged;
  FormulaParserWork work;
  for (int i = 0; i < count; ++i) {
    const float fraction = input.compound_fractions[i];
    std::string refusal;
    int parsed_count = 0;
    if (fraction == 0.0f) {
      refusal = compound_without_fraction_text;
    } else {
      parse_chemical_formula(work, trim_trailing(input.compound_formulas[i]), parsed_count,
                             input.compound_atomic_numbers, input.compound_element_fractions);
      // The parser may have overwritten some atomic numbers before refusing, so they are merged
      // only once this flag is set.
      if (!work.formula_valid) {
        refusal = wrong_formula_text;
      } else if (!merge_compound(merged, input, parsed_count, fraction)) {
        refusal = "You entered more than " + format_two_digit_count(max_elements) + "elements!";
      }
    }
    if (!refusal.empty()) {
      refuse_composition(refusal);
      return;
    }
  }

  // Fractions 1 and 3 sum to about 4 here, so the first compound's shares are divided by 4 and
  // make up 0.25 of the whole.
  float sum = 0.0f;
  for (int j = 0; j < merged.count; ++j) sum += merged.weight_fractions[j];
  if (!scales_to_one(sum)) {
    refuse_composition(compound_without_fraction_text);
    return;
  }
  for (int j = 0; j < merged.count; ++j) {
    substance.atomic_numbers[j] = merged.atomic_numbers[j];
    substance.weight_fractions[j] = merged.weight_fractions[j] / sum;
    substance.symbols[j] = element_symbol(merged.atomic_numbers[j]);
  }
  // Entries past this count are not cleared and may hold an earlier substance's values.
  substance.element_count = merged.count;
  ok = true;
  kit::WDialogUnload();
}

}  // namespace kavlor
