#pragma once
// The one error a computation can end with: a data file in param/ that is
// missing or damaged, or data that the substance needs and the files do not
// give. It carries the facts (kind, file, record, problem); the program
// composes its message box from them (ui/data_error_box.hpp). what() gives
// them on one line:
//   "param/lines.bin: record 3 is incomplete: only 3 bytes left"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavlor {

class DataFileError : public std::runtime_error {
 public:
  enum class Kind { missing_file, read_error, missing_data };

  DataFileError(Kind kind, std::vector<std::string> files, int record, std::string problem);

  Kind kind() const { return kind_; }
  // The file at fault ("param/edges.bin"), or the three a computed
  // coefficient comes from: param.bin, quilvane.bin, edges.bin.
  const std::vector<std::string>& files() const { return files_; }
  // The record at fault, counted from 1; 0 when the fault is in no one record.
  int record() const { return record_; }
  // What is wrong, without the file or record: "is incomplete: only 3 bytes
  // left", "holds no record for Z 47 (Ag)".
  const std::string& problem() const { return problem_; }

 private:
  Kind kind_;
  std::vector<std::string> files_;
  int record_;
  std::string problem_;
};

// A file that cannot be opened (absent, a directory, no access).
DataFileError missing_file_error(std::string_view path);

// A file that cannot be read, e.g. "it is a FIFO, not a regular file".
DataFileError read_error(std::string_view path, std::string_view problem);

// A record that cannot be read: record 2 "has 1 byte of payload, fewer than
// its 2 bytes of fields".
DataFileError record_error(std::string_view path, int record, std::string_view problem);

// Files that read well but lack, or spoil, what an element of the substance
// needs: `files` names them, `problem` says what ("holds no record for Z 47 (Ag)").
DataFileError missing_data_error(std::vector<std::string> files, std::string_view problem);

}  // namespace kavlor
