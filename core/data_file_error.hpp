#pragma once
// The one error a computation can end with: a data file in param/ that is
// missing or damaged, or data that the substance needs and the files do not
// give. The main program shows it in a stop-icon message box
// (text what(), title title()) and ends.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kavlor {

class DataFileError : public std::runtime_error {
 public:
  enum class Kind { missing_file, read_error, missing_data };

  DataFileError(Kind kind, std::string title, const std::string& message)
      : std::runtime_error(message), kind_(kind), title_(std::move(title)) {}

  Kind kind() const { return kind_; }
  // "Missing File", "Read Error" or "Data Error": the message box title.
  const std::string& title() const { return title_; }

 private:
  Kind kind_;
  std::string title_;
};

// A file that cannot be opened (absent, a directory, no access). The text is
// the program's fixed seven-piece message, its lines split by carriage returns:
//   "ERROR: the file \rparam/edges.bin\r does not exist, or it is not in the
//    current directory.\rPROGRAM TERMINATED!"
DataFileError missing_file_error(std::string_view path);

// A file whose records cannot be read; `problem` says what is wrong, e.g.
// "record 3 has 1 payload byte, fewer than the 2 every record needs".
DataFileError read_error(std::string_view path, std::string_view problem);

// Files that read well but lack, or spoil, what an element of the substance
// needs: `files` names them ("the file \rparam/param.bin\r"), `problem`
// says what ("holds no record for Z 47 (Ag)").
DataFileError missing_data_error(std::string_view files, std::string_view problem);

}  // namespace kavlor
