#pragma once
// Grid controls (ISSGRID) of the current dialog. Columns and rows count from 1.
//
// A request for more rows than the grid declares gives the maximum; a cell
// beyond the rows is ignored. Neither is reported: the program relies on it.

#include <string>
#include <string_view>

namespace kit {

// WInfoGridCell codes.
inline constexpr int CellHoldsValue = 1;  //!< 1 when the cell holds a value
// query_grid_info codes.
inline constexpr int GridRowsInUse = 3;
inline constexpr int GridCurrentRow = 5;  //!< the row of the current cell

void WGridRows(int field, int rows);
void WGridPutCellInteger(int field, int column, int row, int value);
void WGridPutCellReal(int field, int column, int row, float value);  // five significant digits
void WGridPutCellString(int field, int column, int row, std::string_view text);
std::string WGridGetCellString(int field, int column, int row, std::size_t length);  // blank-padded
std::string WGridGetCellText(int field, int column, int row);                        // neither cut nor padded
float WGridGetCellReal(int field, int column, int row);       // undefined_real when empty
int WInfoGridCell(int field, int column, int row, int code);  // code CellHoldsValue
void WGridInsertRows(int field, int row, int count);          // grows the grid, up to its maximum
void WGridDeleteRows(int field, int row, int count);          // shrinks the grid
int query_grid_info(int field, int code);                     // GridRowsInUse or GridCurrentRow

}  // namespace kit
