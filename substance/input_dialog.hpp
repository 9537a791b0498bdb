#pragma once
// The frame every substance-definition dialog shares: load and show it
// modeless and centred, wait for OK or a cancel, tell the user of a refused
// input, and read a composition-grid row.
//
// The wait acts on push buttons only and never asks which window sent one,
// so the main dialog's Esc or close box (push button 2) cancels an open input
// dialog, and the main dialog's other buttons do nothing meanwhile.

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace kavlor {

// Loads dialog `dialog_id` (it becomes current) and shows it centred,
// modeless, with no field focused.
void show_input_dialog(int dialog_id);

// Makes `dialog_id` current and waits, discarding every event but push
// button kit::OkButton or kit::CancelButton (Esc and the close box); returns
// that button.
int wait_for_ok_or_cancel(int dialog_id);

// The stop-icon "ERROR" message box with the OK button only.
void show_input_error(std::string_view text);

// One row of a composition grid (field 1005): column 1's text blank-filled
// to `text_length`, column 2's weight fraction. A longer text is kept whole,
// never cut, so that the caller refuses it instead of reading another symbol
// or formula in its start. A cell the kit reports empty keeps the preset
// (blanks, 0); so does a fraction cell whose text is no number.
struct CompositionRow {
  std::string text;
  float weight_fraction = 0.0f;
};
CompositionRow read_composition_row(int row, std::size_t text_length);

// True when the weight fractions of a mixture, which sum to `sum`, can be
// scaled to sum 1: `sum` is a normal positive number. Fractions that vanish
// in single precision (1e-45 times a compound's shares) sum to 0 or to a
// subnormal number, and dividing by either gives NaN or fractions of no
// precision.
inline bool scales_to_one(float sum) {
  return std::isnormal(sum) && sum > 0.0f;
}

}  // namespace kavlor
