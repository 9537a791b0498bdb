/*
 * Builds record files in memory, each payload between two 4-byte length counts, and checks the
 * steps that read them: counting a whole file's records, walking the payloads with a cursor and
 * decoding fields at byte offsets. Damaged framing has to surface as a DataFileError carrying the
 * kind, the file and a record number that starts at 1. Counting demands at least 2 bytes of
 * payload, while the cursor also hands out empty payloads.
 */
#include "core/record_framing.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/data_file_error.hpp"
#include "data_fixture.hpp"
#include "test_support.hpp"

namespace kavlor {
namespace {

using testing::as_bytes;
using testing::frame_record;
using testing::int32_bytes;

// The error's one line for a damaged "param/lines.bin".
std::string damaged(std::string_view problem) {
  return "param/lines.bin: " + std::string(problem);
}

TEST(CountRecords, CountsWellFormedFilesWhateverTheirRecordLengths) {
  struct Case {
    const char* name;
    std::string bytes;
    int count;
  };
  const Case cases[] = {
      {"empty file", "", 0},
      {"one 2-byte record", frame_record("ab"), 1},
      {"three records", frame_record("ab") + frame_record(std::string(30, 'x')) + frame_record("cd"), 3},
      {"a record longer than any layout", frame_record(std::string(40, 'y')) + frame_record("ab"), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(count_records(as_bytes(c.bytes), "param/lines.bin"), c.count);
  }
}

// Good records in front move the damage along: one makes it record 2, two make it record 3. Byte
// figures cover what follows the leading count, so "abcd" plus its 4-byte trailing count gives the
// 8 bytes in the message.
TEST(CountRecords, DamagedFramingIsAReadErrorNamingFileAndRecord) {
  const std::string good = frame_record("ab");
  struct Case {
    const char* name;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"empty record", good + frame_record(""),
       "record 2 has 0 bytes of payload, fewer than its 2 bytes of fields"},
      {"1-byte record", frame_record("a"),
       "record 1 has 1 byte of payload, fewer than its 2 bytes of fields"},
      {"3 stray bytes", good + good + "xyz", "record 3 is incomplete: only 3 bytes left"},
      {"negative length", good + frame_record("ab", -2, -2), "record 2 has a negative length count (-2)"},
      {"length beyond the file", frame_record("abcd", 1000000, 4),
       "record 1 claims 1000000 bytes of payload, but the file has only 8 bytes after its length count"},
      {"trailing count cut off", good + int32_bytes(2) + "ab" + "\x02",
       "record 2 claims 2 bytes of payload, but the file has only 3 bytes after its length count"},
      {"counts differ", frame_record("abc", 3, 4),
       "record 1 has the leading count 3 but the trailing count 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      count_records(as_bytes(c.bytes), "param/lines.bin");
      // Reached only when nothing was thrown; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "no read error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.kind(), DataFileError::Kind::read_error);
      EXPECT_EQ(error.files(), std::vector<std::string>{"param/lines.bin"});
      // The record number and the problem are held apart from the file name; joined, they must
      // give the same sentence that what() shows after the path.
      EXPECT_EQ("record " + std::to_string(error.record()) + " " + error.problem(), c.problem);
      EXPECT_EQ(std::string(error.what()), damaged(c.problem));
    }
  }
}

TEST(RecordCursor, ReturnsEachPayloadAndItsRecordNumber) {
  const std::string bytes = frame_record("first") + frame_record("") + frame_record("third!");
  RecordCursor cursor(as_bytes(bytes), "param/lines.bin");
  const std::string expected[] = {"first", "", "third!"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(cursor.at_end());
    const auto payload = cursor.next_payload();
    // The number is that of the payload just returned, so it is read after next_payload().
    EXPECT_EQ(cursor.record_number(), i + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(payload.data()), payload.size()), expected[i]);
  }
  EXPECT_TRUE(cursor.at_end());
  EXPECT_THROW_MSG(cursor.next_payload(), DataFileError,
                   damaged("record 4 is incomplete: only 0 bytes left"));
}

TEST(PayloadFields, DecodeLittleEndianAtTheirOffsets) {
  // The fields are packed without padding: text at 0, the integer at 2, the reals at 6 and 14, so
  // the numbers are not aligned to their size.
  const std::string payload =
      std::string("Fe") + int32_bytes(-26) + testing::real64_bytes(-1.5e-300) + testing::real64_bytes(55.845);
  const auto bytes = as_bytes(payload);
  EXPECT_EQ((text_at<2>(bytes, 0)), (std::array<char, 2>{'F', 'e'}));
  EXPECT_EQ(int32_at(bytes, 2), -26);
  EXPECT_EQ(real64_at(bytes, 6), -1.5e-300);
  EXPECT_EQ(real64_at(bytes, 14), 55.845);
  // Byte order fixed by the file format, not by the machine.
  const std::string one("\x01\x00\x00\x00", 4);
  // The length is given because a view made from the pointer alone would end at the first zero
  // byte.
  EXPECT_EQ(int32_at(as_bytes(std::string_view(one.data(), 4)), 0), 1);
}

}  // namespace
}  // namespace kavlor
