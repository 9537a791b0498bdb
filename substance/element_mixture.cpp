#include "substance/element_mixture.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/grids.hpp"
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
  const int count = ask_element_count(input);
  if (count <= 0) return;

  show_input_dialog(element_mixture_dialog);
  kit::WGridRows(composition_grid, count);
  if (wait_for_ok_or_cancel(element_mixture_dialog) == kit::CancelButton) {
    kit::WDialogUnload();
    return;
  }

  // Every row is read before any is tested.
  std::array<std::string, max_mixture_rows> symbols;
  std::array<float, max_mixture_rows> weight_fractions{};
  for (int row = 1; row <= count; ++row) {
    CompositionRow read = read_composition_row(row, symbol_length);
    symbols[row - 1] = std::move(read.text);
    weight_fractions[row - 1] = read.weight_fraction;
  }

  // The first row that fails ends the definition; within a row the symbol is
  // tested before the fraction.
  std::array<int, max_mixture_rows> atomic_numbers{};
  for (int i = 0; i < count; ++i) {
    int found = 0;
    // A text longer than a symbol ("Fé" is three bytes) is none, whatever it begins with.
    if (symbols[i].size() == symbol_length) find_atomic_number(symbols[i], atomic_numbers[i], found);
    std::string_view refusal;
    if (found == 0) {
      refusal = unknown_element_text;
    } else if (atomic_numbers[i] > max_elements) {
      refusal = atomic_number_above_92_text;
    } else if (weight_fractions[i] == 0.0f) {
      refusal = element_without_fraction_text;
    }
    if (!refusal.empty()) {
      show_input_error(refusal);  // over the composition dialog, which closes after it
      kit::WDialogUnload();
      return;
    }
  }

  float sum = 0.0f;
  for (int i = 0; i < count; ++i) sum += weight_fractions[i];
  if (!scales_to_one(sum)) {
    show_input_error(element_without_fraction_text);
    kit::WDialogUnload();
    return;
  }
  for (int i = 0; i < count; ++i) {
    substance.atomic_numbers[i] = atomic_numbers[i];
    substance.weight_fractions[i] = weight_fractions[i] / sum;
    substance.symbols[i] = symbols[i];
  }
  substance.element_count = count;
  ok = true;
  kit::WDialogUnload();
}

}  // namespace kavlor
