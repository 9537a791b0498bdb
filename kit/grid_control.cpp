/*
 * Keeps a table of text cells whose rows and columns count from 1 for callers and from 0 inside
 * Qt. Text written by the program goes into a cell unchanged through put_text, while text from a
 * user passes through type_text, which applies the column's rules and posts a field change. The
 * delegate registers each cell editor with the grid when it creates it, and commits its text
 * through type_text. Until that editor closes, reads of its cell take the editor's text instead of
 * the stored item.
 */
#include "kit/grid_control.hpp"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/kit_dialog.hpp"
#include "kit/length_limit.hpp"
#include "kit/number_fields.hpp"

namespace kit::detail {

// A negative max_rows becomes 0, which set_rows depends on: std::clamp needs its lower bound not
// to exceed its upper one.
GridControl::GridControl(std::vector<GridColumn> columns, int max_rows, QWidget* parent)
    : QTableWidget(parent), columns_(std::move(columns)), max_rows_(std::max(0, max_rows)) {
  setColumnCount(column_count());
  QStringList headings;
  for (const auto& c : columns_) headings << c.heading;
  setHorizontalHeaderLabels(headings);
  for (int c = 0; c < column_count(); ++c)
    setColumnWidth(c, columns_[static_cast<std::size_t>(c)].width_pixels);
  // Rows one text line high, as compact as the dialogs' small grids need.
  verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  setItemDelegate(new GridDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  // With Qt's own Tab navigation off, Tab is not used up by stepping from cell to cell.
  setTabKeyNavigation(false);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  // The grid starts with its full number of rows, and set_rows can shrink it afterwards.
  set_rows(max_rows_);
}

// The declared column widths are in dialog units, which scale with the font;
// the row numbers and the scroll bar take fixed pixels. When the columns do
// not fit beside them, every column shrinks by the same ratio, so that no
// value is hidden behind the grid's edge.
void GridControl::fit_columns() {
  int declared = 0;
  for (const auto& c : columns_) declared += c.width_pixels;
  const int available = width() - 2 * frameWidth() - verticalHeader()->sizeHint().width() -
                        verticalScrollBar()->sizeHint().width();
  // Never above 1, so columns are not stretched to fill spare room. With 300 pixels declared and
  // 240 available the ratio is 0.8, and a 100 pixel column gets 80. Each width is worked out from
  // the declared one, not the current one, so repeated calls do not shrink the columns further and
  // a wider grid gets its full widths back.
  const double ratio = declared > available && declared > 0 ? double(std::max(available, 0)) / declared : 1.0;
  for (int c = 0; c < column_count(); ++c)
    setColumnWidth(c, static_cast<int>(columns_[static_cast<std::size_t>(c)].width_pixels * ratio));
}

void GridControl::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  fit_columns();
}

void GridControl::keep_current_cell() {
  // Qt reports row -1 when there is no current cell; the first cell then becomes current.
  if (rowCount() > 0 && currentRow() < 0) setCurrentCell(0, 0);
  fit_columns();  // the row numbers' width follows the number of rows
}

void GridControl::set_rows(int rows) {
  setRowCount(std::clamp(rows, 0, max_rows_));
  keep_current_cell();
}

void GridControl::insert_rows(int row, int count) {
  // A row past the end appends: with 5 rows, row 9 is cut to 6, which is Qt's index 5.
  const int first = std::clamp(row, 1, rowCount() + 1) - 1;
  // With 8 of at most 10 rows in use, a request for 5 inserts 2. A full grid or a count below 1
  // inserts none.
  const int room = std::min(count, max_rows_ - rowCount());
  for (int i = 0; i < room; ++i) insertRow(first);
  keep_current_cell();
}

void GridControl::delete_rows(int row, int count) {
  if (row < 1 || row > rowCount() || count <= 0) return;
  const int last = std::min(rowCount(), row + count - 1);
  // Removes from the bottom up, because each removal shifts the rows beneath it. With 5 rows, row
  // 4 and count 9, last is 5, and rows 5 and 4 go.
  for (int r = last; r >= row; --r) removeRow(r - 1);
  keep_current_cell();
}

bool GridControl::has_cell(int column, int row) const {
  return column >= 1 && column <= column_count() && row >= 1 && row <= rowCount();
}

QTableWidgetItem* GridControl::item_at(int column, int row) {
  // A cell has no item until something is first written to it. The new item gets its flags and
  // alignment from the column here, and setItem hands its ownership to the table.
  QTableWidgetItem* cell = item(row - 1, column - 1);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!this->column(column).read_only) flags |= Qt::ItemIsEditable;
    cell->setFlags(flags);
    if (this->column(column).numeric()) cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setItem(row - 1, column - 1, cell);
  }
  return cell;
}

void GridControl::put_text(int column, int row, const QString& text) {
  if (!has_cell(column, row)) return;  // beyond the rows: ignored, as the program relies on
  item_at(column, row)->setText(text);
}

QString GridControl::as_typed(int column, const QString& text) const {
  const GridColumn& c = this->column(column);
  // The length is cut before the range is looked at. With a length of 2 and a range of 1 to 50,
  // "123" becomes "12" and stays, while "75" is replaced by the text of the upper limit. Text that
  // yields no number is kept as typed.
  QString typed = c.max_length > 0 ? text.left(c.max_length) : text;
  if (c.numeric() && c.range) {
    if (const auto value = number_field_value(typed, std::nullopt, c.integer())) {
      if (*value > c.range->highest) typed = limit_text(*c.range, true, c.integer());
      if (*value < c.range->lowest) typed = limit_text(*c.range, false, c.integer());
    }
  }
  return typed;
}

void GridControl::type_text(int column, int row, const QString& text) {
  if (!has_cell(column, row)) return;
  item_at(column, row)->setText(as_typed(column, text));
  report_change();
}

// A cell the user typed in is a field change of the grid, so that a dialog
// loop waiting on it can look at the grid again (enable its OK button).
void GridControl::report_change() {
  // A grid that belongs to no dialog field has nobody to notify, so nothing is posted.
  const FieldRef owner = field_of_widget(this);
  if (owner.field != nullptr)
    post_event(FieldChanged, owner.dialog->dialog_id(), owner.field->id(), owner.field->id());
}

void GridControl::editor_opened(QLineEdit* editor, const QModelIndex& index) {
  editor_ = editor;
  // A persistent index follows its cell when rows are inserted or deleted above it, and turns
  // invalid when its row is removed; cell_text checks for that.
  editor_cell_ = QPersistentModelIndex(index);
  editor_reported_ = false;
}

void GridControl::editor_text_edited() {
  editor_reported_ = true;
  report_change();
}

void GridControl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // Read before the members are cleared below, since the report after closing still needs it. By
  // then editor_ is null, so whoever looks at the cell gets the stored text again. A committed
  // edit needs no report here because type_text has already made one.
  const bool reported = editor == editor_ && editor_reported_;
  if (editor == editor_) {
    editor_ = nullptr;
    editor_reported_ = false;
  }
  QTableWidget::closeEditor(editor, hint);
  // Esc threw the typed text away: the cell holds what it held before.
  if (reported && hint == QAbstractItemDelegate::RevertModelCache) report_change();
}

QString GridControl::cell_text(int column, int row) const {
  if (!has_cell(column, row)) return {};
  // The column's rules are applied to the open editor's text, so a reader sees what a commit would
  // store, even though the editor itself still shows the raw typing.
  if (editor_ != nullptr && editor_cell_.isValid() && editor_cell_.row() == row - 1 &&
      editor_cell_.column() == column - 1)
    return as_typed(column, editor_->text());
  const QTableWidgetItem* cell = item(row - 1, column - 1);
  return cell == nullptr ? QString() : cell->text();
}

bool GridControl::holds_value(int column, int row) const {
  if (!has_cell(column, row)) return false;
  // A numeric cell counts only if its text yields a number; a text cell counts unless it is blank.
  if (this->column(column).numeric()) return cell_number(column, row).has_value();
  return !cell_text(column, row).trimmed().isEmpty();
}

std::optional<double> GridControl::cell_number(int column, int row) const {
  if (!has_cell(column, row)) return std::nullopt;
  const GridColumn& c = this->column(column);
  return number_field_value(cell_text(column, row), c.range, c.integer());
}

int GridControl::current_row() const {
  if (rowCount() == 0) return 0;
  // Rows without a current cell are answered as row 1, so 0 is left to mean an empty grid.
  return currentRow() < 0 ? 1 : currentRow() + 1;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  const GridColumn& c = grid_->column(index.column() + 1);
  limit_length(*editor, c.max_length);
  editor->setFrame(false);
  grid_->editor_opened(editor, index);
  // textEdited fires for the user's typing but not for setText, so filling the editor in
  // setEditorData is not reported as a change.
  connect(editor, &QLineEdit::textEdited, grid_, [grid = grid_] { grid->editor_text_edited(); });
  return editor;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* edit = static_cast<QLineEdit*>(editor);
  // put_text does not apply the column's length, so the stored text may be longer than the
  // editor's limit.
  edit->setText(within_length_limit(*edit, index.data(Qt::DisplayRole).toString()));
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  if (editor != nullptr && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier; both count as going back.
    const bool back = key->key() == Qt::Key_Backtab ||
                      (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
    if (plain && (back || key->key() == Qt::Key_Tab)) {
      // The commit must come first, while the editor still holds the text. NoHint keeps the view
      // from opening an editor in a neighbouring cell, and the focus moves on last.
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      grid_->leave_by_tab(!back);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  // Goes through type_text instead of writing to the model, so the length, the range and the
  // change report apply to each commit.
  grid_->type_text(index.column() + 1, index.row() + 1, static_cast<QLineEdit*>(editor)->text());
}

}  // namespace kit::detail
