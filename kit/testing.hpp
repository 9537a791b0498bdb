#pragma once
// What tests read of the kit's dialogs, through the dialog and field ids the
// program uses. Qt-free, so that tests of the program's code need no Qt.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "kit/dialog_template.hpp"

namespace kit::testing {

bool dialog_loaded(int dialog);
bool dialog_visible(int dialog);
int current_dialog();  // 0 when none
std::string dialog_title(int dialog);

// Each reads the latest loaded dialog `dialog`; a dialog that is not loaded,
// or a field it lacks, throws std::logic_error naming them.
bool field_exists(int dialog, int field);
ControlKind field_kind(int dialog, int field);
bool field_enabled(int dialog, int field);
bool field_visible(int dialog, int field);
std::string field_text(int dialog, int field);  // as shown, no padding
int field_checked(int dialog, int field);       // 1 on, 0 off (check box, radio button)
int field_max_length(int dialog, int field);    // 0 when the field takes any length
bool field_read_only(int dialog, int field);
bool field_has_focus(int dialog, int field);
// Where the keyboard focus is (QApplication::focusWidget), as ids: the
// loaded dialog it is in and its field there (0: the dialog itself);
// {0, 0} when no loaded dialog has it.
struct Focus {
  int dialog = 0, field = 0;
  bool operator==(const Focus&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Focus& focus) {
    return out << focus.dialog << "/" << focus.field;
  }
};
Focus keyboard_focus();
bool is_default_button(int dialog, int field);
std::vector<std::string> list_items(int dialog, int field);
int list_selection(int dialog, int field);  // item 1..n, 0 none
// The edit part of a list's text from the character at its left edge on, as
// the field shows it: a text scrolled to its end shows without its start.
std::string list_shown_text(int dialog, int field);
std::vector<int> field_ids(int dialog);  // template order

struct Box {
  int x = 0, y = 0, width = 0, height = 0;  //!< pixels in the dialog
};
Box field_box(int dialog, int field);
Box dialog_size(int dialog);

// Grids.
int grid_rows(int dialog, int grid);
int grid_max_rows(int dialog, int grid);
std::vector<std::string> grid_headings(int dialog, int grid);
std::string grid_cell(int dialog, int grid, int column, int row);
int grid_current_row(int dialog, int grid);
int grid_current_column(int dialog, int grid);

// Renders the dialog as the screen shows it into a PNG file; false when the
// dialog is not loaded or the file cannot be written.
bool render_dialog_png(int dialog, const std::string& path);

// The kit errors recorded since the last reset (unknown fields, wrong kinds).
std::vector<std::string> kit_errors();

// Back to a fresh kit: dialogs unloaded, queue empty, FieldChanged off.
void reset();

// The events queued now, oldest first, as {type, window, first, second};
// takes nothing out of the queue.
struct QueuedEvent {
  int type, window, first, second;
  bool operator==(const QueuedEvent&) const = default;
};
std::vector<QueuedEvent> queued_events();

// Lets Qt deliver what is pending (no driver action, never blocks).
void process_events();

}  // namespace kit::testing
