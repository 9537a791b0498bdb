/*
 * Turns a table kind and an extension into a suffix and a fallback name, which output_file_name
 * combines with the substance name.
 */
#include "ui/result_file_name.hpp"

#include "ui/output_file_name.hpp"

namespace kavlor {

ResultFileNaming result_file_naming(ResultTableKind kind, std::string_view extension) {
  std::string suffix(result_table_shape(kind).file_suffix);
  suffix += extension;
  // Both members carry the same suffix, so blank names still differ by kind.
  return {suffix, "NONAME" + suffix};
}

std::string result_file_name(std::string_view substance_name, ResultTableKind kind,
                             std::string_view extension) {
  const ResultFileNaming naming = result_file_naming(kind, extension);
  return output_file_name(substance_name, naming.suffix, naming.blank_name);
}

}  // namespace kavlor
