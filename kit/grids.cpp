/*
 * Carries out the program's grid calls by finding the grid behind a field number and passing the
 * request on to its GridControl. Lookups go through grid_of; when it finds no grid, writing calls
 * do nothing and reading calls return a neutral value. Numbers are turned into text before they
 * are stored, and are read back by parsing the cell's text, so a real keeps only the digits that
 * were written.
 */
#include "kit/grids.hpp"

#include <charconv>
#include <cmath>

#include "kit/blank_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/field_access.hpp"
#include "kit/grid_control.hpp"
#include "kit/kit_hooks.hpp"

#if __has_include("kit/number_format.hpp")
#include "kit/number_format.hpp"
// Decides at compile time which branch of default_real_text is built.
#define KIT_HAS_NUMBER_FORMAT 1
#endif

namespace kit {

namespace {

// Returns null both when there is no such field and when the field is not a grid, so callers need
// a single test. Only the second case is passed to wrong_kind here.
detail::GridControl* grid_of(std::string_view operation, int field) {
  detail::Field* f = detail::current_field(operation, field);
  if (f == nullptr) return nullptr;
  if (f->grid == nullptr) {
    detail::wrong_kind(operation, *f);
    return nullptr;
  }
  return f->grid;
}

// The grid's default form of a real: five significant digits.
QString default_real_text(float value) {
#ifdef KIT_HAS_NUMBER_FORMAT
  return QString::fromStdString(format_significant(value, 5));
#else
  // 32 characters are ample for five digits with sign, point and exponent. For example, 1234.567
  // gives "1234.6" and 123456 gives "1.2346e+05". to_chars writes no terminating null, so the
  // length comes from result.ptr.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 5);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
#endif
}

}  // namespace

void WGridRows(int field, int rows) {
  if (auto* grid = grid_of("WGridRows", field)) grid->set_rows(rows);
}

void WGridPutCellInteger(int field, int column, int row, int value) {
  if (auto* grid = grid_of("WGridPutCellInteger", field)) grid->put_text(column, row, QString::number(value));
}

void WGridPutCellReal(int field, int column, int row, float value) {
  if (auto* grid = grid_of("WGridPutCellReal", field)) grid->put_text(column, row, default_real_text(value));
}

void WGridPutCellString(int field, int column, int row, std::string_view text) {
  // Trailing blanks are dropped so that padded program text does not fill the cell with them. The
  // view need not end in a null, hence the explicit size below.
  const std::string_view shown = trim_trailing(text);
  if (auto* grid = grid_of("WGridPutCellString", field))
    grid->put_text(column, row, QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())));
}

std::string WGridGetCellString(int field, int column, int row, std::size_t length) {
  auto* grid = grid_of("WGridGetCellString", field);
  // Without a grid, an empty text still goes through fixed_length, so both cases take the same
  // path to the requested length.
  return detail::fixed_length(grid != nullptr ? grid->cell_text(column, row) : QString(), length);
}

std::string WGridGetCellText(int field, int column, int row) {
  auto* grid = grid_of("WGridGetCellText", field);
  return grid != nullptr ? grid->cell_text(column, row).toStdString() : std::string();
}

float WGridGetCellReal(int field, int column, int row) {
  auto* grid = grid_of("WGridGetCellReal", field);
  if (grid == nullptr) return undefined_real;
  const auto value = grid->cell_number(column, row);
  // Tests whether there is a number, not whether it is nonzero, so a cell holding 0 returns 0.
  // undefined_real stands for a missing grid, a missing cell and text without a number alike.
  return value ? static_cast<float>(*value) : undefined_real;
}

int WInfoGridCell(int field, int column, int row, int code) {
  auto* grid = grid_of("WInfoGridCell", field);
  if (grid == nullptr) return 0;
  // An unknown code is recorded as an error, but its result of 0 is the same as for an empty cell.
  if (code != CellHoldsValue) {
    detail::record_error("WInfoGridCell: unknown code " + std::to_string(code));
    return 0;
  }
  return grid->holds_value(column, row) ? 1 : 0;
}

void WGridInsertRows(int field, int row, int count) {
  if (auto* grid = grid_of("WGridInsertRows", field)) grid->insert_rows(row, count);
}

void WGridDeleteRows(int field, int row, int count) {
  if (auto* grid = grid_of("WGridDeleteRows", field)) grid->delete_rows(row, count);
}

int query_grid_info(int field, int code) {
  auto* grid = grid_of("query_grid_info", field);
  if (grid == nullptr) return 0;
  // 0 is also the answer for a grid without rows, so the result alone does not tell a failed query
  // from an empty grid.
  switch (code) {
    case GridRowsInUse:
      return grid->rowCount();
    case GridCurrentRow:
      return grid->current_row();
    default:
      detail::record_error("query_grid_info: unknown code " + std::to_string(code));
      return 0;
  }
}

}  // namespace kit
