#pragma once
// The kit's grid (ISSGRID) on Qt: columns from a column template, a declared
// most number of rows, cells as text, a current cell.

#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "kit/dialog_template.hpp"
#include "kit/text_resource.hpp"

namespace kit::detail {

struct GridColumn {
  ControlKind kind = ControlKind::Edit;  //!< Edit, RealEdit, IntegerEdit, IntegerSpin
  QString heading;
  int width_pixels = 0;
  std::optional<TextResource::Range> range;
  int max_length = 0;  //!< 0: no limit
  bool read_only = false;

  bool numeric() const { return kind != ControlKind::Edit; }
  bool integer() const { return kind == ControlKind::IntegerEdit || kind == ControlKind::IntegerSpin; }
};

class GridControl : public QTableWidget {
 public:
  GridControl(std::vector<GridColumn> columns, int max_rows, QWidget* parent);

  int max_rows() const { return max_rows_; }
  const GridColumn& column(int column) const { return columns_.at(static_cast<std::size_t>(column - 1)); }
  int column_count() const { return static_cast<int>(columns_.size()); }

  // Rows and columns count from 1. Requests beyond the limits are cut to them.
  void set_rows(int rows);
  void insert_rows(int row, int count);
  void delete_rows(int row, int count);
  bool has_cell(int column, int row) const;

  void put_text(int column, int row, const QString& text);   // as the program writes it
  void type_text(int column, int row, const QString& text);  // as a user types it: length, range
  QString cell_text(int column, int row) const;
  bool holds_value(int column, int row) const;
  std::optional<double> cell_number(int column, int row) const;

  int current_row() const;  // 0 when the grid has no rows

  // Tab and Shift+Tab: the focus moves on to the dialog's next or previous
  // control, as from any other control; the arrow keys move between cells.
  void leave_by_tab(bool forward) { focusNextPrevChild(forward); }

  // While a cell's editor is open, what it holds is the cell's text (under
  // the column's rules), and each key typed is a field change of the grid:
  // a value counts as soon as it is typed, before Enter or Tab commits it.
  void editor_opened(QLineEdit* editor, const QModelIndex& index);
  void editor_text_edited();

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  QTableWidgetItem* item_at(int column, int row);
  QString as_typed(int column, const QString& text) const;  // the column's length and range applied
  void report_change();
  void resizeEvent(QResizeEvent* event) override;
  void fit_columns();
  void keep_current_cell();
  std::vector<GridColumn> columns_;
  int max_rows_;
  QPointer<QLineEdit> editor_;
  QPersistentModelIndex editor_cell_;
  bool editor_reported_ = false;  //!< a key typed in the open editor has been reported
};

// Edits a cell with a line editor that keeps the column's most characters and
// hands the typed text to GridControl::type_text.
class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(GridControl* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 protected:
  // Tab in an open cell editor keeps the typed text and leaves the grid,
  // instead of moving on to the next cell.
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  GridControl* grid_;
};

}  // namespace kit::detail
