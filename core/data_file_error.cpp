#include "core/data_file_error.hpp"

namespace kavlor {

DataFileError missing_file_error(std::string_view path) {
  std::string text = "ERROR: the file ";
  text += '\r';
  text += path;
  text += '\r';
  text += " does not exist, or it is not in the current directory.";
  text += '\r';
  text += "PROGRAM TERMINATED!";
  return DataFileError(DataFileError::Kind::missing_file, "Missing File", text);
}

DataFileError read_error(std::string_view path, std::string_view problem) {
  std::string text = "ERROR: the file ";
  text += '\r';
  text += path;
  text += '\r';
  text += " cannot be read: ";
  text += problem;
  text += '.';
  text += '\r';
  text += "PROGRAM TERMINATED!";
  return DataFileError(DataFileError::Kind::read_error, "Read Error", text);
}

DataFileError missing_data_error(std::string_view files, std::string_view problem) {
  std::string text = "ERROR: ";
  text += files;
  text += ' ';
  text += problem;
  text += '.';
  text += '\r';
  text += "PROGRAM TERMINATED!";
  return DataFileError(DataFileError::Kind::missing_data, "Data Error", text);
}

}  // namespace kavlor
