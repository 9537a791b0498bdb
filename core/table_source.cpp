/*
 * Gives result dialogs and plots one way to read cells, whichever table is prepared.
 * prepare_table_source either points at the coefficients or copies the mean free paths, and
 * value() tells the two apart by whether `view_` is set.
 */
#include "core/table_source.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kavlor {

float TableSource::value(int row, int column) const {
  // The view points at the vector itself, not at its rows, so it follows a later computation; the
  // size is therefore compared again at each read.
  const int rows_held = view_ ? std::min(rows_, static_cast<int>(view_->size())) : rows_;
  if (row < 1 || row > rows_held || column < 1 || column > columns())
    throw std::out_of_range("table source: cell (" + std::to_string(row) + ", " + std::to_string(column) +
                            ") lies outside its " + std::to_string(rows_held) + " rows and " +
                            std::to_string(columns()) + " columns");
  return view_ ? (*view_)[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)]
               : copy_[static_cast<std::size_t>(row - 1)];
}

void clear_table_source(TableSource& table_source) {
  table_source.view_ = nullptr;
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  std::vector<float>().swap(table_source.copy_);
  table_source.rows_ = 0;
  table_source.kind_ = ResultTableKind::none;
  table_source.dialog_id = no_table_shape.dialog_id;
}

void prepare_table_source(int mode, const ResultArrays& results, TableSource& table_source) {
  if (mode == coefficients_mode) {
    // Clearing happens inside the branches so that an unknown mode leaves the prepared table
    // intact.
    clear_table_source(table_source);
    table_source.view_ = &results.coefficients;
    table_source.rows_ = static_cast<int>(results.coefficients.size());
    table_source.kind_ = ResultTableKind::coefficients;
  } else if (mode == mean_free_path_mode) {
    // Also resets `view_`; if it stayed set, value() would go on reading coefficients instead of
    // the copy.
    clear_table_source(table_source);
    // One row per result energy; a mean free path left from a computation
    // with fewer energies gives only the rows it has.
    const std::size_t rows = std::min(results.energies.size(), results.mean_free_path.size());
    table_source.copy_.assign(results.mean_free_path.begin(),
                              results.mean_free_path.begin() + static_cast<std::ptrdiff_t>(rows));
    table_source.rows_ = static_cast<int>(rows);
    table_source.kind_ = ResultTableKind::mean_free_path;
  } else {
    return;
  }
  // Has to follow the change of `kind_`, from which shape() is derived.
  table_source.dialog_id = table_source.shape().dialog_id;
}

}  // namespace kavlor
