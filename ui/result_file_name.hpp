#pragma once
// The names of the files a result table is saved in: the substance name, the
// table kind's suffix and the file's extension.
//
//   "water", coefficients, ".EPS"   -> "water.EPS"
//   "water", mean free path, ".TXT" -> "water_MFP.TXT"
//   "",      mean free path, ".TXT" -> "NONAME_MFP.TXT"

#include <string>
#include <string_view>

#include "core/result_table_shape.hpp"

namespace kavlor {

// The file name's suffix and the name used for an all-blank substance name.
struct ResultFileNaming {
  std::string suffix;
  std::string blank_name;
};
ResultFileNaming result_file_naming(ResultTableKind kind, std::string_view extension);

// The 72-character, blank-filled output_file_name of that naming.
std::string result_file_name(std::string_view substance_name, ResultTableKind kind,
                             std::string_view extension);

}  // namespace kavlor
