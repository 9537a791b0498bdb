#pragma once
// What a result dialog or a plot window shows: one row per result energy, the
// columns of its kind's shape: the coefficients (a view of
// ResultArrays.coefficients, valid until the next computation) or the mean
// free paths (a copy it owns).

#include <vector>

#include "core/result_arrays.hpp"
#include "core/result_table_shape.hpp"

namespace kavlor {

class TableSource {
 public:
  int rows() const { return rows_; }
  int columns() const { return static_cast<int>(shape().columns.size()); }
  ResultTableKind kind() const { return kind_; }
  const ResultTableShape& shape() const { return result_table_shape(kind_); }
  // Row and column count from 1, as in the dialogs and files. A cell outside
  // the rows and columns prepared, or a row the coefficients viewed no longer
  // have (a later computation gave fewer energies), throws std::out_of_range.
  float value(int row, int column) const;
  bool empty() const { return kind_ == ResultTableKind::none; }

  int dialog_id = 0;  //!< the shape's: 113 coefficients, 106 mean free path, 0 none

 private:
  friend void clear_table_source(TableSource& table_source);
  friend void prepare_table_source(int mode, const ResultArrays& results, TableSource& table_source);

  const std::vector<CoefficientRow>* view_ = nullptr;
  std::vector<float> copy_;
  int rows_ = 0;
  ResultTableKind kind_ = ResultTableKind::none;
};

// values none, dialog_id 0; an owned copy is released.
void clear_table_source(TableSource& table_source);

inline constexpr int coefficients_mode = 1;    //!< a view of the coefficients, dialog 113
inline constexpr int mean_free_path_mode = 2;  //!< a copy of the mean free paths, dialog 106
// The table source of `mode`; any other mode changes nothing.
void prepare_table_source(int mode, const ResultArrays& results, TableSource& table_source);

}  // namespace kavlor
