/*
 * Decodes the raw bytes of the five data files into DataFileRecords. Each reader steps through its
 * buffer with a RecordCursor, checks the payload length and copies fields from fixed byte offsets.
 * Four of them share read_records and store by position in the file; the scattering reader stores
 * by atomic number instead. Codes, powers and the other atomic numbers are stored unchecked and
 * are tested, where needed, when the records are applied. Each reader returns how many records it
 * stored, which can be less than the count asked for.
 */
#include "core/data_file_readers.hpp"

#include <iostream>
#include <string>
#include <vector>

#include "core/record_framing.hpp"

namespace kavlor {

namespace {

// Reads records 1..count, decoding each one that has a slot with
// `store(payload, slot)`; records past `capacity` are checked but not stored,
// and one line says how many were skipped.
template <typename Record, typename Store>
int read_records(std::span<const std::byte> bytes, std::string_view file_name, int count, int capacity,
                 Store store) {
  // The cursor keeps the reading position, so records must be taken strictly in sequence.
  RecordCursor cursor(bytes, file_name);
  int stored = 0;
  for (int i = 1; i <= count; ++i) {
    const auto payload = cursor.next_payload();
    // This comes before `store`, whose fixed offsets assume at least Record::size bytes.
    cursor.require_payload(payload, Record::size);
    // Records count from 1 and slots from 0. With a count of 5 and a capacity of 3, slots 0 to 2
    // are filled, the message names records 4 to 5, and 3 is returned.
    if (i <= capacity) {
      store(payload, i - 1);
      ++stored;
    }
  }
  if (count > capacity)
    std::cerr << file_name << ": records " << capacity + 1 << " to " << count
              << " skipped: there is room for " << capacity << " records\n";
  return stored;
}

}  // namespace

int read_param_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                       DataFileRecords& records, CrossSectionTables& tables) {
  return read_records<ParamRecord>(bytes, file_name, count, max_param_records,
                                   [&](std::span<const std::byte> payload, int slot) {
                                     ParamRecord& record = records.param_records[slot];
                                     // Fields follow one another without alignment gaps: two
                                     // characters, a four-byte integer at 2, then eight-byte reals
                                     // at 6, 14 and 22, ending at byte 30. They are therefore
                                     // decoded one by one, not by overlaying a struct.
                                     record.symbol = text_at<2>(payload, 0);
                                     record.atomic_number = int32_at(payload, 2);
                                     record.value_1 = real64_at(payload, 6);
                                     record.value_2 = real64_at(payload, 14);
                                     // This value goes straight into the tables, not into the
                                     // record, and is placed by file position, not by the atomic
                                     // number just read. The file must therefore list the elements
                                     // in order from 1.
                                     tables.conversion_factors[slot] = real64_at(payload, 22);
                                   });
}

int read_coefficient_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                             DataFileRecords& records) {
  return read_records<CoefficientRecord>(bytes, file_name, count, max_coefficient_records,
                                         [&](std::span<const std::byte> payload, int slot) {
                                           CoefficientRecord& record = records.coefficient_records[slot];
                                           record.code = text_at<2>(payload, 0);
                                           record.atomic_number = int32_at(payload, 2);
                                           // The second integer moves the real to offset 10, so
                                           // the payload needs 18 bytes. The power is
                                           // range-checked later, by apply_coefficient_record.
                                           record.power = int32_at(payload, 6);
                                           record.value = real64_at(payload, 10);
                                         });
}

int read_edge_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                      DataFileRecords& records) {
  return read_records<EdgeRecord>(bytes, file_name, count, max_edge_records,
                                  [&](std::span<const std::byte> payload, int slot) {
                                    // A slot here is only the place in the file; apply_edge_record
                                    // later finds the table entry from code and atomic number.
                                    EdgeRecord& record = records.edge_records[slot];
                                    record.code = text_at<2>(payload, 0);
                                    record.atomic_number = int32_at(payload, 2);
                                    record.energy = real64_at(payload, 6);
                                    record.jump_ratio = real64_at(payload, 14);
                                    record.third_value = real64_at(payload, 22);
                                  });
}

int read_line_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                      DataFileRecords& records) {
  return read_records<LineRecord>(bytes, file_name, count, max_line_records,
                                  [&](std::span<const std::byte> payload, int slot) {
                                    LineRecord& record = records.line_records[slot];
                                    record.symbol = text_at<2>(payload, 0);
                                    // The four-character name pushes each later field four bytes
                                    // further than in the param and edge records, so the last real
                                    // ends at byte 34.
                                    record.name = text_at<4>(payload, 2);
                                    record.atomic_number = int32_at(payload, 6);
                                    record.value_1 = real64_at(payload, 10);
                                    record.value_2 = real64_at(payload, 18);
                                    record.value_3 = real64_at(payload, 26);
                                  });
}

// This reader has its own loop because the atomic number, not the record position, decides where
// the values go.
int read_scattering_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                            DataFileRecords& records) {
  RecordCursor cursor(bytes, file_name);
  int stored = 0;
  for (int i = 1; i <= count; ++i) {
    const auto payload = cursor.next_payload();
    cursor.require_payload(payload, ScatteringRecord::size);
    const std::int32_t atomic_number = int32_at(payload, 0);
    // The number is used as an array index below, so it must be checked first.
    if (atomic_number < 1 || atomic_number > max_scattering_atomic_number) {
      std::cerr << file_name << ": record " << i << " skipped: atomic number " << atomic_number
                << " is outside 1.." << max_scattering_atomic_number << '\n';
      // The skipped record is not counted, but the cursor has already moved past it.
      continue;
    }
    // A second record for the same element replaces the first, yet both are counted, so the result
    // may exceed the number of elements filled.
    auto& values = records.scattering_records[atomic_number - 1];
    // The reals start right after the four-byte atomic number: k = 0 is read at byte 4, k = 1 at
    // 12, k = 2 at 20.
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = real64_at(payload, 4 + 8 * k);
    ++stored;
  }
  return stored;
}

}  // namespace kavlor
