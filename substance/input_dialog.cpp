/*
 * Shows a definition dialog, waits for the button that ends it, and turns a filled composition
 * grid into rows. The grid reader is built on the show and wait steps, and its private row helper
 * copies cells without judging them. WDialogUnload names no dialog here, so the input dialog must
 * still be the current one when it is called; the wait makes it current on each pass.
 */
#include "substance/input_dialog.hpp"

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/grids.hpp"
#include "kit/messages.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/input_messages.hpp"

namespace kavlor {

void show_input_dialog(int dialog_id) {
  kit::WDialogLoad(dialog_id);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
}

int wait_for_ok_or_cancel(int dialog_id) {
  kit::Message message;
  for (;;) {
    // Done on every pass, so the dialog is current again after a discarded message, and also when
    // a caller waits a second time after a refusal.
    kit::WDialogSelect(dialog_id);
    int type = 0;
    kit::wait_for_message(type, message);
    if (type == kit::PushButton && (message.first() == kit::OkButton || message.first() == kit::CancelButton))
      return message.first();
  }
}

void show_input_error(std::string_view text) {
  kit::WMessageBox(kit::OkOnly, kit::StopIcon, 1, text, input_error_title);
}

namespace {

CompositionRow read_composition_row(int row, std::size_t text_length) {
  using namespace definition_dialogs;
  CompositionRow read{pad("", text_length), 0.0f};
  if (kit::WInfoGridCell(composition_grid, text_column, row, kit::CellHoldsValue) == 1) {
    read.text = kit::WGridGetCellText(composition_grid, text_column, row);
    // The size test keeps resize from cutting: with text_length 2, "U" becomes "U " while "Fex"
    // keeps its three characters.
    if (read.text.size() < text_length) read.text.resize(text_length, ' ');
  }
  if (kit::WInfoGridCell(composition_grid, fraction_column, row, kit::CellHoldsValue) == 1) {
    const float value = kit::WGridGetCellReal(composition_grid, fraction_column, row);
    if (value != kit::undefined_real) read.weight_fraction = value;
  }
  return read;
}

}  // namespace

std::optional<std::vector<CompositionRow>> read_composition_grid(int dialog_id, int count,
                                                                 std::size_t text_length) {
  if (count <= 0) return std::nullopt;
  show_input_dialog(dialog_id);
  kit::WGridRows(definition_dialogs::composition_grid, count);
  if (wait_for_ok_or_cancel(dialog_id) == kit::CancelButton) {
    kit::WDialogUnload();
    return std::nullopt;
  }
  std::vector<CompositionRow> rows;
  // Grid rows count from 1, so row 1 becomes rows[0].
  for (int row = 1; row <= count; ++row) rows.push_back(read_composition_row(row, text_length));
  return rows;
}

void refuse_composition(std::string_view text) {
  show_input_error(text);
  kit::WDialogUnload();
}

}  // namespace kavlor
