/*
 * Builds DataFileError objects and their one-line what() text. The factory functions differ in
 * kind, files and record number and all end in the one constructor. They return the error, so the
 * caller has to throw it.
 */
#include "core/data_file_error.hpp"

#include <utility>

namespace kavlor {

namespace {

// "param/lines.bin: record 3 is incomplete: only 3 bytes left"
std::string one_line(const std::vector<std::string>& files, int record, std::string_view problem) {
  std::string line;
  for (const std::string& file : files) line += (line.empty() ? "" : ", ") + file;
  line += ": ";
  // Record 0 means no particular record and is left out: files a and b with record 0 give "a, b: "
  // and then the problem.
  if (record > 0) line += "record " + std::to_string(record) + " ";
  line += problem;
  return line;
}

}  // namespace

// The base class is initialised before the members, so one_line reads `files` and `problem` before
// they are moved from.
DataFileError::DataFileError(Kind kind, std::vector<std::string> files, int record, std::string problem)
    : std::runtime_error(one_line(files, record, problem)),
      kind_(kind),
      files_(std::move(files)),
      record_(record),
      problem_(std::move(problem)) {}

DataFileError missing_file_error(std::string_view path) {
  return DataFileError(DataFileError::Kind::missing_file, {std::string(path)}, 0, "cannot be opened");
}

DataFileError read_error(std::string_view path, std::string_view problem) {
  return record_error(path, 0, problem);
}

DataFileError record_error(std::string_view path, int record, std::string_view problem) {
  return DataFileError(DataFileError::Kind::read_error, {std::string(path)}, record, std::string(problem));
}

DataFileError missing_data_error(std::vector<std::string> files, std::string_view problem) {
  return DataFileError(DataFileError::Kind::missing_data, std::move(files), 0, std::string(problem));
}

}  // namespace kavlor
