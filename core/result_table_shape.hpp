#pragma once
// The kinds of result table and the columns each shows: the one description
// that the result dialogs, the text file and the plot read. A new column goes
// here, into the evaluation that fills it and into its dialog's grid.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "resources/ids/result_dialogs.hpp"

namespace kavlor {

// Columns of a coefficient row, all cm^2/g, in the order of the description.
enum CoefficientColumn { photoelectric = 0, coherent = 1, incoherent = 2, total = 3 };
inline constexpr std::size_t coefficient_column_count = 4;
using CoefficientRow = std::array<float, coefficient_column_count>;

// What a table source holds; none before the first table and after a clear.
enum class ResultTableKind { none, coefficients, mean_free_path };

struct ResultColumn {
  std::string_view heading;  //!< the text file's column heading
  std::string_view unit;     //!< the text file's unit line
  std::string_view legend;   //!< the plot's key, blanks kept
};

struct ResultTableShape {
  ResultTableKind kind;
  int dialog_id;                  //!< the result dialog; 0 for none
  std::string_view quantity;      //!< the text file's title: "# <quantity> CALCULATED WITH"
  std::string_view y_axis_title;  //!< the plot's, unit included
  std::string_view file_suffix;   //!< between the substance name and ".TXT" or ".EPS"
  std::span<const ResultColumn> columns;
};

inline constexpr std::array<ResultColumn, coefficient_column_count> coefficient_columns{{
    {"TAU", "[cm^2/g]", "Tau Photo."},
    {"SIGMA COHER.", "[cm^2/g]", "Sigma Coher. "},
    {"SIGMA INCOHER.", "[cm^2/g]", "Sigma Incoher."},
    {"MU", "[cm^2/g]", "Mu "},
}};
inline constexpr std::array<ResultColumn, 1> mean_free_path_columns{{
    {"MEAN FREE PATH", "[cm]", "Mean Free Path"},
}};

// The most columns a table has.
inline constexpr std::size_t max_result_columns = coefficient_column_count;
static_assert(mean_free_path_columns.size() <= max_result_columns);

inline constexpr ResultTableShape no_table_shape{ResultTableKind::none, 0, "", "", "", {}};
inline constexpr ResultTableShape coefficient_table_shape{ResultTableKind::coefficients,
                                                          result_dialogs::coefficient_dialog,
                                                          "ATTENUATION COEFFICIENTS",
                                                          "Mass Attenuation Coeff. [cm^2/g]",
                                                          "",
                                                          coefficient_columns};
inline constexpr ResultTableShape mean_free_path_table_shape{ResultTableKind::mean_free_path,
                                                             result_dialogs::mean_free_path_dialog,
                                                             "MEAN FREE PATH",
                                                             "Mean Free Path [cm]",
                                                             "_MFP",
                                                             mean_free_path_columns};

constexpr const ResultTableShape& result_table_shape(ResultTableKind kind) {
  switch (kind) {
    case ResultTableKind::coefficients:
      return coefficient_table_shape;
    case ResultTableKind::mean_free_path:
      return mean_free_path_table_shape;
    case ResultTableKind::none:
      break;
  }
  return no_table_shape;
}

}  // namespace kavlor
