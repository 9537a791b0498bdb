#pragma once
// What a result dialog or a plot window shows: one row per result energy,
// 4 columns of coefficients (a view of ResultArrays.coefficients, valid until
// the next computation) or 1 column of mean free paths (a copy it owns).

#include <vector>

#include "core/result_arrays.hpp"

namespace kavlor {

inline constexpr int coefficient_dialog_id = 113;
inline constexpr int mean_free_path_dialog_id = 106;

class TableSource {
 public:
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Row and column count from 1, as in the dialogs and files.
  float value(int row, int column) const { return view_ ? (*view_)[row - 1][column - 1] : copy_[row - 1]; }
  bool empty() const { return dialog_id == 0; }

  int dialog_id = 0;  //!< 113 coefficients, 106 mean free path, 0 none

 private:
  friend void clear_table_source(TableSource& table_source);
  friend void prepare_table_source(int mode, const ResultArrays& results, TableSource& table_source);

  const std::vector<std::array<float, 4>>* view_ = nullptr;
  std::vector<float> copy_;
  int rows_ = 0;
  int columns_ = 0;
};

// values none, dialog_id 0; an owned copy is released.
void clear_table_source(TableSource& table_source);
// Mode 1: a view of the coefficients, dialog 113. Mode 2: a copy of the mean
// free paths, dialog 106. Any other mode changes nothing.
void prepare_table_source(int mode, const ResultArrays& results, TableSource& table_source);

}  // namespace kavlor
