#pragma once
// The frame every substance-definition dialog shares: load and show it
// modeless and centred, wait for OK or a cancel, tell the user of a refused
// input; and the grid step both mixtures share.
//
// The wait acts on push buttons only and never asks which window sent one,
// so the main dialog's Esc or close box (push button 2) cancels an open input
// dialog, and the main dialog's other buttons do nothing meanwhile.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// One row of a composition grid: the text column's symbol or formula
// blank-filled to `text_length`, the fraction column's weight fraction. A
// longer text is kept whole, never cut, so that the caller refuses it
// instead of reading another symbol or formula in its start. A cell the kit
// reports empty keeps the preset (blanks, 0); so does a fraction cell whose
// text is no number.
struct CompositionRow {
  std::string text;
  float weight_fraction = 0.0f;
};

// The grid dialog of a mixture after its count step: `dialog_id` shown with
// `count` rows in its composition grid, then OK or a cancel. On OK every row
// is read before any is tested, and the dialog stays loaded for the caller's
// checks; a cancel unloads it and gives nothing, and a count of 0 or less
// (the count step cancelled or given 0) shows no dialog and gives nothing.
std::optional<std::vector<CompositionRow>> read_composition_grid(int dialog_id, int count,
                                                                 std::size_t text_length);

// A refused composition: the error box over the grid dialog, which closes
// after it.
void refuse_composition(std::string_view text);

// True when the weight fractions of a mixture, which sum to `sum`, can be
// scaled to sum 1: `sum` is a normal positive number. Fractions that vanish
// in single precision (1e-45 times a compound's shares) sum to 0 or to a
// subnormal number, and dividing by either gives NaN or fractions of no
// precision.
inline bool scales_to_one(float sum) {
  return std::isnormal(sum) && sum > 0.0f;
}

}  // namespace kavlor
