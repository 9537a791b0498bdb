#pragma once
// The stop-icon message box a DataFileError ends the program with, composed
// from the error's kind, files, record and problem. Its lines are split by
// carriage returns, as in every message of the program:
//   "Missing File": "ERROR: the file \rparam/edges.bin\r does not exist, or it is
//                    not in the current directory.\rPROGRAM TERMINATED!"
//   "Read Error":   "ERROR: the file \rparam/lines.bin\r cannot be read: record 3
//                    is incomplete: only 3 bytes left.\rPROGRAM TERMINATED!"
//   "Data Error":   "ERROR: the file \rparam/param.bin\r holds no record for Z 47
//                    (Ag).\rPROGRAM TERMINATED!"; with the three files of a
//                    computed coefficient "ERROR: the files \rparam/param.bin,
//                    param/quilvane.bin, param/edges.bin\r give ..."

#include <string>

#include "core/data_file_error.hpp"

namespace kavlor {

struct DataErrorBox {
  std::string title;
  std::string text;
};

DataErrorBox data_error_box(const DataFileError& error);

}  // namespace kavlor
