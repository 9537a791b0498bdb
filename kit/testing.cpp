#include "kit/testing.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "kit/blank_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/grid_control.hpp"
#include "kit/kit_dialog.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/length_limit.hpp"
#include "kit/number_fields.hpp"
#include "kit/testing_qt.hpp"

namespace kit::testing {

namespace {

detail::KitDialog& dialog_of(int dialog) {
  detail::KitDialog* d = detail::find_dialog(dialog);
  if (d == nullptr) throw std::logic_error("dialog " + std::to_string(dialog) + " is not loaded");
  return *d;
}

detail::Field& field_of(int dialog, int field) {
  detail::Field* f = dialog_of(dialog).field(field);
  if (f == nullptr)
    throw std::logic_error("dialog " + std::to_string(dialog) + " has no field " + std::to_string(field));
  return *f;
}

QComboBox* list_of(int dialog, int field) {
  auto* combo = qobject_cast<QComboBox*>(field_of(dialog, field).widget);
  if (combo == nullptr) throw std::logic_error("field " + std::to_string(field) + " is no list");
  return combo;
}

detail::GridControl& grid_of(int dialog, int grid) {
  detail::Field& f = field_of(dialog, grid);
  // The field exists but is of another kind; a missing dialog or field has already thrown its own
  // message above.
  if (f.grid == nullptr) throw std::logic_error("field " + std::to_string(grid) + " is no grid");
  return *f.grid;
}

// The current dialog for the length of one call: the kit's getters act on it.
class CurrentFor {
 public:
  explicit CurrentFor(int dialog) : saved_(detail::current_dialog()) {
    // dialog_of throws before anything is switched, so an unloaded dialog leaves the current one
    // in place.
    detail::set_current_dialog(&dialog_of(dialog));
  }
  // Runs when an exception passes through as well, so a throwing getter cannot leave the wrong
  // dialog current.
  ~CurrentFor() { detail::set_current_dialog(saved_); }

 private:
  detail::KitDialog* saved_;
};

}  // namespace

bool dialog_loaded(int dialog) {
  return detail::find_dialog(dialog) != nullptr;
}
bool dialog_visible(int dialog) {
  // The loaded test has to come first, as dialog_of would throw where the answer is false.
  return dialog_loaded(dialog) && dialog_of(dialog).isVisible();
}
int current_dialog() {
  return detail::current_dialog() != nullptr ? detail::current_dialog()->dialog_id() : 0;
}
std::string dialog_title(int dialog) {
  return dialog_of(dialog).windowTitle().toStdString();
}

bool field_exists(int dialog, int field) {
  return dialog_of(dialog).field(field) != nullptr;
}
ControlKind field_kind(int dialog, int field) {
  return field_of(dialog, field).kind();
}
bool field_enabled(int dialog, int field) {
  // Qt counts a widget as disabled when its parent is, so a disabled dialog makes this false for
  // its fields too.
  return field_of(dialog, field).widget->isEnabled();
}
bool field_visible(int dialog, int field) {
  // Asks whether the field would show if the dialog did, so it also works for a dialog that is not
  // on screen.
  return field_of(dialog, field).widget->isVisibleTo(&dialog_of(dialog));
}

std::string field_text(int dialog, int field) {
  const detail::Field& f = field_of(dialog, field);
  if (f.kind() == ControlKind::Grid) throw std::logic_error("field " + std::to_string(field) + " is a grid");
  const CurrentFor current(dialog);
  return std::string(trim_trailing(WDialogGetString(field, 4096)));
}

int field_checked(int dialog, int field) {
  const auto* button = qobject_cast<QAbstractButton*>(field_of(dialog, field).widget);
  if (button == nullptr || !button->isCheckable())
    throw std::logic_error("field " + std::to_string(field) + " has no check");
  return button->isChecked() ? 1 : 0;
}

int field_max_length(int dialog, int field) {
  QWidget* w = field_of(dialog, field).widget;
  const QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
  if (edit == nullptr) return 0;
  return detail::length_limit(*edit);
}

bool field_read_only(int dialog, int field) {
  const auto* edit = qobject_cast<QLineEdit*>(field_of(dialog, field).widget);
  return edit != nullptr && edit->isReadOnly();
}

bool field_has_focus(int dialog, int field) {
  QWidget* focus = QApplication::focusWidget();
  const detail::FieldRef ref = detail::field_of_widget(focus);
  // The dialog is compared as well, since two dialogs may use the same field number.
  return ref.field != nullptr && ref.dialog == &dialog_of(dialog) && ref.field->id() == field;
}

Focus keyboard_focus() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr) return {};
  if (const detail::FieldRef ref = detail::field_of_widget(focus); ref.field != nullptr)
    return {ref.dialog->dialog_id(), ref.field->id()};
  for (detail::KitDialog* d : detail::loaded_dialogs())
    if (focus == d) return {d->dialog_id(), 0};
  return {};
}

bool is_default_button(int dialog, int field) {
  const auto* button = qobject_cast<QPushButton*>(field_of(dialog, field).widget);
  // A field that is no push button gives false rather than an error.
  return button != nullptr && button->isDefault();
}

std::vector<std::string> list_items(int dialog, int field) {
  const QComboBox* combo = list_of(dialog, field);
  std::vector<std::string> items;
  for (int i = 0; i < combo->count(); ++i) items.push_back(combo->itemText(i).toStdString());
  return items;
}

int list_selection(int dialog, int field) {
  const QComboBox* combo = list_of(dialog, field);
  return combo->currentIndex() + 1;
}

std::string list_shown_text(int dialog, int field) {
  const QComboBox* combo = list_of(dialog, field);
  QLineEdit* edit = combo->lineEdit();
  if (edit == nullptr) return combo->currentText().toStdString();
  // The character under the left edge of the text area, after the scrolling.
  const QRect area = edit->contentsRect().marginsRemoved(edit->textMargins());
  const int first = edit->cursorPositionAt(QPoint(area.left() + 1, area.center().y()));
  return edit->text().mid(first).toStdString();
}

std::vector<int> field_ids(int dialog) {
  std::vector<int> ids;
  for (const auto& f : dialog_of(dialog).fields()) ids.push_back(f.id());
  return ids;
}

Box field_box(int dialog, int field) {
  // The position is relative to the widget's parent, not to the screen.
  const QRect r = field_of(dialog, field).widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

Box dialog_size(int dialog) {
  const auto& d = dialog_of(dialog);
  return {0, 0, d.width(), d.height()};
}

int grid_rows(int dialog, int grid) {
  return grid_of(dialog, grid).rowCount();
}
int grid_max_rows(int dialog, int grid) {
  return grid_of(dialog, grid).max_rows();
}

std::vector<std::string> grid_headings(int dialog, int grid) {
  auto& g = grid_of(dialog, grid);
  std::vector<std::string> headings;
  for (int c = 0; c < g.columnCount(); ++c)
    headings.push_back(g.horizontalHeaderItem(c)->text().toStdString());
  return headings;
}

std::string grid_cell(int dialog, int grid, int column, int row) {
  return grid_of(dialog, grid).cell_text(column, row).toStdString();
}

int grid_current_row(int dialog, int grid) {
  return grid_of(dialog, grid).current_row();
}
int grid_current_column(int dialog, int grid) {
  auto& g = grid_of(dialog, grid);
  // A grid without rows gives 0. With rows but no current column Qt reports -1, which is raised to
  // 0 and returned as column 1.
  return g.rowCount() == 0 ? 0 : std::max(g.currentColumn(), 0) + 1;
}

bool render_dialog_png(int dialog, const std::string& path) {
  const QImage image = render_dialog(dialog);
  // An unloaded dialog yields a null image and so false, not an exception; a failed write gives
  // false too.
  return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

std::vector<std::string> kit_errors() {
  return detail::recorded_errors();
}
void reset() {
  detail::reset_kit();
}
void process_events() {
  detail::process_pending_events();
}

QDialog* dialog_widget(int dialog) {
  return detail::find_dialog(dialog);
}

QWidget* field_widget(int dialog, int field) {
  // Uses find_dialog directly, because dialog_of would throw where a null pointer is the answer.
  detail::KitDialog* d = detail::find_dialog(dialog);
  detail::Field* f = d != nullptr ? d->field(field) : nullptr;
  return f != nullptr ? f->widget : nullptr;
}

QImage render_dialog(int dialog) {
  detail::KitDialog* d = detail::find_dialog(dialog);
  if (d == nullptr) return {};
  QImage image(d->size(), QImage::Format_ARGB32);
  // A new QImage holds arbitrary pixels, which would show wherever the dialog paints nothing.
  image.fill(Qt::transparent);
  // Qt polishes a widget when it is first shown; a dialog that never was needs it here to be drawn
  // in its final style.
  d->ensurePolished();
  d->render(&image);
  return image;
}

}  // namespace kit::testing
