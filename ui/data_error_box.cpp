/*
 * Composes the box from a heading with the file names, a middle part chosen by the error's kind,
 * and a closing line common to all kinds.
 */
#include "ui/data_error_box.hpp"

namespace kavlor {

DataErrorBox data_error_box(const DataFileError& error) {
  const auto& files = error.files();
  std::string text = files.size() == 1 ? "ERROR: the file \r" : "ERROR: the files \r";
  for (std::size_t i = 0; i < files.size(); ++i) text += (i == 0 ? "" : ", ") + files[i];
  text += '\r';
  std::string title;
  switch (error.kind()) {
    case DataFileError::Kind::missing_file:
      // The fixed message, whatever kept the file from opening.
      title = "Missing File";
      text += " does not exist, or it is not in the current directory";
      break;
    case DataFileError::Kind::read_error:
      title = "Read Error";
      text += " cannot be read: ";
      // A record number of 0 or below is left out, and the problem then follows "cannot be read: "
      // directly.
      if (error.record() > 0) text += "record " + std::to_string(error.record()) + " ";
      text += error.problem();
      break;
    case DataFileError::Kind::missing_data:
      title = "Data Error";
      text += " " + error.problem();
      break;
  }
  text += ".\rPROGRAM TERMINATED!";
  return {title, text};
}

}  // namespace kavlor
