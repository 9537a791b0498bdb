/*
 * Checks that the readers decode framed records into the arrays of DataFileRecords and refuse or
 * skip what does not fit. A test frames payloads into a byte string, passes it with a file name
 * and a record count, and then looks at the returned number, the decoded fields, the text on
 * stderr or the exception. No file is opened: the name serves for the messages, and the count is a
 * claim that the bytes may fail to meet. The readers take a std::span, which owns nothing, so the
 * string has to outlive the call.
 */
#include "core/data_file_readers.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/data_file_error.hpp"
#include "data_fixture.hpp"
#include "test_support.hpp"

namespace kavlor {
namespace {

using testing::as_bytes;
using testing::frame_record;

TEST(ReadParamRecords, RecordNGivesTheConversionFactorOfElementN) {
  // The atomic-number fields say 8 and 1; the slots decide.
  const std::string bytes = frame_record(testing::param_payload("O ", 8, 1.5, 2.5, 26.57)) +
                            frame_record(testing::param_payload("H ", 1, 3.5, 4.5, 1.674));
  DataFileRecords records;
  CrossSectionTables tables;
  // A marker that would be overwritten if the reader touched factors beyond the two records it was
  // given.
  tables.conversion_factors[2] = 99.0;  // element 3, beyond this file's records
  EXPECT_EQ(read_param_records(as_bytes(bytes), "param/param.bin", 2, records, tables), 2);
  // The first record says atomic number 8, yet its factor goes to element 1. Scattering records
  // work the other way round and go by their number.
  EXPECT_EQ(tables.conversion_factors[0], 26.57);
  EXPECT_EQ(tables.conversion_factors[1], 1.674);
  EXPECT_EQ(tables.conversion_factors[2], 99.0);
  EXPECT_EQ(records.param_records[0].symbol, (Code{'O', ' '}));
  // The field is kept as read, even though it disagrees with the slot.
  EXPECT_EQ(records.param_records[0].atomic_number, 8);
  EXPECT_EQ(records.param_records[1].value_1, 3.5);
  EXPECT_EQ(records.param_records[1].value_2, 4.5);
}

TEST(ReadRecords, SurplusPayloadIsSkippedAndTheNextRecordReadWhole) {
  // The first payload has 40 bytes, 30 of fields and 10 of surplus. A reader that advanced by the
  // field size instead of the framed length would start the second record inside the surplus.
  const std::string bytes =
      frame_record(testing::edge_payload("K ", 26, 7.112, 8.0, 1.0) + std::string(10, 'z')) +
      frame_record(testing::edge_payload("L3", 26, 0.7068, 3.5, 2.0));
  DataFileRecords records;
  EXPECT_EQ(read_edge_records(as_bytes(bytes), "param/edges.bin", 2, records), 2);
  const EdgeRecord& second = records.edge_records[1];
  EXPECT_EQ(second.code, (Code{'L', '3'}));
  EXPECT_EQ(second.atomic_number, 26);
  EXPECT_EQ(second.energy, 0.7068);
  EXPECT_EQ(second.jump_ratio, 3.5);
  EXPECT_EQ(second.third_value, 2.0);
}

TEST(ReadRecords, EveryKindDecodesItsLayout) {
  // Shared by both readers below, which fill different arrays of it.
  DataFileRecords records;
  // A negative value and the highest atomic number and power show that the fields are neither
  // swapped nor cut.
  const std::string coefficients = frame_record(testing::coefficient_payload("SI", 92, 3, -0.0123));
  EXPECT_EQ(read_coefficient_records(as_bytes(coefficients), "param/quilvane.bin", 1, records), 1);
  const CoefficientRecord& coefficient = records.coefficient_records[0];
  EXPECT_EQ(coefficient.code, (Code{'S', 'I'}));
  EXPECT_EQ(coefficient.atomic_number, 92);
  EXPECT_EQ(coefficient.power, 3);
  EXPECT_EQ(coefficient.value, -0.0123);

  const std::string lines = frame_record(testing::line_payload("U ", "KA1 ", 92, 98.44, 0.5, 7.0));
  EXPECT_EQ(read_line_records(as_bytes(lines), "param/lines.bin", 1, records), 1);
  const LineRecord& line = records.line_records[0];
  EXPECT_EQ(line.name, (std::array<char, 4>{'K', 'A', '1', ' '}));
  EXPECT_EQ(line.atomic_number, 92);
  EXPECT_EQ(line.value_1, 98.44);
  EXPECT_EQ(line.value_3, 7.0);
}

// Each layout's record one byte short of its fields.
TEST(ReadRecords, ARecordShorterThanItsFieldsIsAReadError) {
  struct Case {
    const char* file_name;
    std::size_t field_bytes;
    // The param reader also takes the tables and does not match this signature, so it is tested on
    // its own after the loop.
    int (*read)(std::span<const std::byte>, std::string_view, int, DataFileRecords&);
  };
  // The sizes are sums of the fields: a coefficient has 2 + 4 + 4 + 8 = 18 bytes, an edge 2 + 4 +
  // 3 x 8 = 30, a scattering record 4 + 13 x 8 = 108.
  const Case cases[] = {
      {"param/quilvane.bin", 18, read_coefficient_records},
      {"param/edges.bin", 30, read_edge_records},
      {"param/lines.bin", 34, read_line_records},
      {"param/pelsik.bin", 108, read_scattering_records},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    // The first record is exactly long enough and must pass; the second lacks one byte, so the
    // error has to name record 2.
    const std::string bytes =
        frame_record(std::string(c.field_bytes, '\0')) + frame_record(std::string(c.field_bytes - 1, '\0'));
    DataFileRecords records;
    EXPECT_THROW_MSG(c.read(as_bytes(bytes), c.file_name, 2, records), DataFileError,
                     std::string(c.file_name) + ": record 2 has " + std::to_string(c.field_bytes - 1) +
                         " bytes of payload, fewer than its " + std::to_string(c.field_bytes) +
                         " bytes of fields");
  }
  // A param record has 2 + 4 + 3 x 8 = 30 bytes of fields, so 29 is one short.
  const std::string short_param = frame_record(std::string(29, '\0'));
  DataFileRecords records;
  CrossSectionTables tables;
  EXPECT_THROW(read_param_records(as_bytes(short_param), "param/param.bin", 1, records, tables),
               DataFileError);
}

TEST(ReadRecords, AFileThatShrankBelowItsCountIsAReadError) {
  const std::string bytes = frame_record(testing::coefficient_payload("K ", 1, 0, 1.0));
  DataFileRecords records;
  // The count promises two records but the bytes end after the first, so nothing is left for the
  // frame of the second.
  EXPECT_THROW_MSG(read_coefficient_records(as_bytes(bytes), "param/quilvane.bin", 2, records), DataFileError,
                   "param/quilvane.bin: record 2 is incomplete: only 0 bytes left");
}

TEST(ReadRecords, RecordsBeyondTheRoomAreSkippedWithOneLine) {
  std::string bytes;
  // Each factor is 1000 plus the record number, which tells which record ended up in a slot.
  for (int z = 1; z <= 95; ++z) bytes += frame_record(testing::param_payload("  ", z, 0, 0, 1000.0 + z));
  DataFileRecords records;
  CrossSectionTables tables;
  ::testing::internal::CaptureStderr();
  // Returns the number of records stored, not the 95 asked for.
  EXPECT_EQ(read_param_records(as_bytes(bytes), "param/param.bin", 95, records, tables), 92);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "param/param.bin: records 93 to 95 skipped: there is room for 92 records\n");
  // The last slot still holds record 92; records 93 to 95 must not overwrite it.
  EXPECT_EQ(tables.conversion_factors[91], 1092.0);
}

TEST(ReadScatteringRecords, AtomicNumberSelectsTheEntryAndTheLaterRecordWins) {
  // The two rows share no value: the first runs from 1 to 13, the second from -2 to -14. A row
  // mixed from both would therefore show.
  std::array<double, 13> first{}, second{};
  for (std::size_t k = 0; k < 13; ++k) {
    first[k] = 1.0 + k;
    second[k] = -2.0 - k;
  }
  const std::string bytes = frame_record(testing::scattering_payload(26, first)) +
                            frame_record(testing::scattering_payload(93, first)) +
                            frame_record(testing::scattering_payload(26, second)) +
                            frame_record(testing::scattering_payload(0, first));
  DataFileRecords records;
  ::testing::internal::CaptureStderr();
  // Counts the accepted records, not the entries filled: both records for atomic number 26 count,
  // although they share entry 25.
  EXPECT_EQ(read_scattering_records(as_bytes(bytes), "param/pelsik.bin", 4, records), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "param/pelsik.bin: record 2 skipped: atomic number 93 is outside 1..92\n"
            "param/pelsik.bin: record 4 skipped: atomic number 0 is outside 1..92\n");
  EXPECT_EQ(records.scattering_records[25], second);
  EXPECT_EQ(records.scattering_records[24], (std::array<double, 13>{}));
}

}  // namespace
}  // namespace kavlor
