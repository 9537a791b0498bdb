#include "substance/element_mixture.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/element_tables.hpp"
#include "substance/input_dialog.hpp"
#include "substance/input_messages.hpp"

namespace kavlor {

namespace {

using namespace definition_dialogs;

int ask_count(std::string_view label, std::string_view out_of_range_text, int& kept_count) {
  show_input_dialog(count_dialog);
  kit::WDialogPutString(prompt_label, label);
  for (;;) {
    if (wait_for_ok_or_cancel(count_dialog) == kit::CancelButton) {
      kit::WDialogUnload();
      return 0;
    }
    // The field's range is 1..10; an empty field gives the kit's undefined
    // integer, and the grid and the rows have room for 10 only.
    const int count = kit::WDialogGetInteger(count_field);
    if (count >= 0 && count <= max_mixture_rows) {
      kept_count = count;
      kit::WDialogUnload();
      return count;
    }
    show_input_error(out_of_range_text);
  }
}

}  // namespace

int ask_element_count(MixtureInput& input) {
  return ask_count("number of elements ", element_count_out_of_range_text, input.mixture_element_count);
}

int ask_compound_count(MixtureInput& input) {
  return ask_count("Number of compounds ", compound_count_out_of_range_text, input.mixture_compound_count);
}

void define_element_mixture(Substance& substance, MixtureInput& input, bool& ok) {
  ok = false;
  const auto rows = read_composition_grid(element_mixture_dialog, ask_element_count(input), symbol_length);
  if (!rows) return;
  const int count = static_cast<int>(rows->size());

  // The first row that fails ends the definition; within a row the symbol is
  // tested before the fraction.
  std::array<int, max_mixture_rows> atomic_numbers{};
  for (int i = 0; i < count; ++i) {
    int found = 0;
    // A text longer than a symbol ("Fé" is three bytes) is none, whatever it begins with.
    const CompositionRow& row = (*rows)[i];
    if (row.text.size() == symbol_length) find_atomic_number(row.text, atomic_numbers[i], found);
    std::string_view refusal;
    if (found == 0) {
      refusal = unknown_element_text;
    } else if (atomic_numbers[i] > max_elements) {
      refusal = atomic_number_above_92_text;
    } else if (row.weight_fraction == 0.0f) {
      refusal = element_without_fraction_text;
    }
    if (!refusal.empty()) {
      refuse_composition(refusal);
      return;
    }
  }

  float sum = 0.0f;
  for (const CompositionRow& row : *rows) sum += row.weight_fraction;
  if (!scales_to_one(sum)) {
    refuse_composition(element_without_fraction_text);
    return;
  }
  for (int i = 0; i < count; ++i) {
    substance.atomic_numbers[i] = atomic_numbers[i];
    substance.weight_fractions[i] = (*rows)[i].weight_fraction / sum;
    substance.symbols[i] = (*rows)[i].text;
  }
  substance.element_count = count;
  ok = true;
  kit::WDialogUnload();
}

}  // namespace kavlor
