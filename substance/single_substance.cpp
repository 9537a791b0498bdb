#include "substance/single_substance.hpp"

#include <array>
#include <string>
#include <utility>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/element_tables.hpp"
#include "substance/formula_parser.hpp"
#include "substance/input_dialog.hpp"
#include "substance/input_messages.hpp"

namespace kavlor {

namespace {

using namespace definition_dialogs;

void set_single_element(Substance& substance, int atomic_number, std::string symbol) {
  substance.element_count = 1;
  substance.atomic_numbers[0] = atomic_number;
  substance.weight_fractions[0] = 1.0f;
  substance.symbols[0] = std::move(symbol);
}

// Runs dialog `dialog_id` until `accept` takes the input (true) or the user
// cancels; `accept` shows its own refusal messages.
template <typename Accept>
bool run_input_dialog(int dialog_id, Accept accept) {
  show_input_dialog(dialog_id);
  for (;;) {
    if (wait_for_ok_or_cancel(dialog_id) == kit::CancelButton) {
      kit::WDialogUnload();
      return false;
    }
    if (accept()) {
      kit::WDialogUnload();
      return true;
    }
  }
}

}  // namespace

void define_element_by_number(Substance& substance, bool& ok) {
  ok = false;
  ok = run_input_dialog(atomic_number_dialog, [&substance] {
    // The field's range is 1..92, but an empty field gives the kit's undefined
    // integer, and neither that nor any other stray value may become an
    // atomic number.
    const int atomic_number = kit::WDialogGetInteger(atomic_number_field);
    if (atomic_number > max_elements) {
      show_input_error(atomic_number_above_92_text);
      return false;
    }
    if (atomic_number < 1) {
      show_input_error(atomic_number_below_1_text);
      return false;
    }
    set_single_element(substance, atomic_number, element_symbol(atomic_number));
    return true;
  });
}

void define_element_by_symbol(Substance& substance, bool& ok) {
  ok = false;
  ok = run_input_dialog(symbol_dialog, [&substance] {
    // A single typed letter arrives as the letter and a blank; a second
    // character that is no single byte arrives as '?', which no symbol holds.
    const std::string symbol_text = kit::WDialogGetString(symbol_field, symbol_length);
    int atomic_number = 0;
    int found = 0;
    find_atomic_number(symbol_text, atomic_number, found);
    if (found == 0) {
      show_input_error(unknown_element_text);
      return false;
    }
    if (atomic_number > max_elements) {
      show_input_error(atomic_number_above_92_text);
      return false;
    }
    // The match is exact, so the typed text is the table's symbol.
    set_single_element(substance, atomic_number, symbol_text);
    return true;
  });
}

void define_compound_by_formula(Substance& substance, bool& ok) {
  ok = false;
  ok = run_input_dialog(formula_dialog, [&substance] {
    // The whole text: a formula longer than the parser takes is refused, not cut.
    const std::string formula_text = kit::WDialogGetText(formula_field);
    // Parsed aside, so that a refused formula leaves the substance whole.
    FormulaParserWork work;
    int element_count = 0;
    std::array<int, max_elements> atomic_numbers{};
    std::array<float, max_elements> weight_fractions{};
    parse_chemical_formula(work, trim_trailing(formula_text), element_count, atomic_numbers,
                           weight_fractions);
    if (!work.formula_valid) {
      show_input_error(wrong_formula_text);
      return false;
    }
    substance.element_count = element_count;
    for (int i = 0; i < element_count; ++i) {
      substance.atomic_numbers[i] = atomic_numbers[i];
      substance.weight_fractions[i] = weight_fractions[i];
      substance.symbols[i] = element_symbol(atomic_numbers[i]);
    }
    return true;
  });
}

}  // namespace kavlor
