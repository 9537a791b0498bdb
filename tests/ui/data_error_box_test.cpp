/*
 * Checks that data_error_box turns a DataFileError into the title and the text of a message box.
 * The first test builds errors with the helpers missing_file_error, read_error, record_error and
 * missing_data_error and compares both strings exactly. The second lets count_records throw on
 * damaged framed bytes and hands the caught error to the same function. The param/ paths are
 * passed only as names, so neither test needs a data file.
 */
#include "ui/data_error_box.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/record_framing.hpp"
#include "data_fixture.hpp"

namespace kavlor {
namespace {

// The boxes of each kind, with the exact texts the program has always shown.
TEST(DataErrorBox, ComposesTitleAndCarriageReturnLinesFromTheErrorsFields) {
  struct Case {
    const char* name;
    DataFileError error;
    const char* title;
    const char* text;
  };
  // One path gives "the file", several give "the files" joined by a comma and a blank. The
  // carriage returns stand around the whole list, not around each path.
  const Case cases[] = {
      {"missing file", missing_file_error("param/edges.bin"), "Missing File",
       "ERROR: the file \rparam/edges.bin\r does not exist, or it is not in the current "
       "directory.\rPROGRAM TERMINATED!"},
      {"unreadable file", read_error("param/lines.bin", "it is a FIFO, not a regular file"), "Read Error",
       "ERROR: the file \rparam/lines.bin\r cannot be read: it is a FIFO, not a regular "
       "file.\rPROGRAM TERMINATED!"},
      {"damaged record", record_error("param/quilvane.bin", 2, "is incomplete: only 0 bytes left"),
       "Read Error",
       "ERROR: the file \rparam/quilvane.bin\r cannot be read: record 2 is incomplete: only 0 bytes "
       "left.\rPROGRAM TERMINATED!"},
      {"data missing from one file", missing_data_error({"param/param.bin"}, "holds no record for Z 47 (Ag)"),
       "Data Error",
       "ERROR: the file \rparam/param.bin\r holds no record for Z 47 (Ag).\rPROGRAM TERMINATED!"},
      {"a coefficient computed from three files",
       missing_data_error({"param/param.bin", "param/quilvane.bin", "param/edges.bin"},
                          "give Z 1 (H) at 1 keV the coherent-scattering (SIGMA COHER.) coefficient inf "
                          "cm^2/g, not a finite positive number"),
       "Data Error",
       "ERROR: the files \rparam/param.bin, param/quilvane.bin, param/edges.bin\r give Z 1 (H) at 1 keV the "
       "coherent-scattering (SIGMA COHER.) coefficient inf cm^2/g, not a finite positive "
       "number.\rPROGRAM TERMINATED!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DataErrorBox box = data_error_box(c.error);
    EXPECT_EQ(box.title, c.title);
    EXPECT_EQ(box.text, c.text);
  }
}

// A read error as the core raises it, record number and all.
TEST(DataErrorBox, NamesTheRecordTheCoreFoundDamaged) {
  // Two whole records come first, so the three stray bytes are record 3: the numbering starts at
  // 1. They are too few even for the leading count of a record.
  const std::string bytes = testing::frame_record("ab") + testing::frame_record("ab") + "xyz";
  try {
    count_records(testing::as_bytes(bytes), "param/lines.bin");
    // Reached only if count_records returns. Without it, a call that accepted the damaged bytes
    // would let the test pass with nothing checked.
    ADD_FAILURE() << "no read error";
  } catch (const DataFileError& error) {
    const DataErrorBox box = data_error_box(error);
    EXPECT_EQ(box.title, "Read Error");
    EXPECT_EQ(box.text,
              "ERROR: the file \rparam/lines.bin\r cannot be read: record 3 is incomplete: only 3 bytes "
              "left.\rPROGRAM TERMINATED!");
  }
}

}  // namespace
}  // namespace kavlor
