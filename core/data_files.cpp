/*
 * Reads the data files in two passes each: the first counts the records, the second stores that
 * many through the file's own reader. One buffer serves every pass, so each load replaces the
 * bytes of the one before. Any failure leaves as an exception, and records stored up to then stay
 * overwritten.
 */
#include "core/data_files.hpp"

#include "core/data_file_readers.hpp"
#include "core/record_framing.hpp"

namespace kavlor {

namespace {

// The counting pass, then the reading pass over the same file opened again.
template <typename Read>
int count_and_read(DataFileBuffer& buffer, std::string_view path, Read read) {
  // Only the number survives the first pass; its bytes are gone once the buffer is loaded again.
  // The result is the reader's count of stored records, which can be smaller: a param file of 95
  // records counts 95 but yields 92.
  const int count = count_file_records(buffer, path);
  return read(buffer.load(path, DataFileBuffer::Pass::reading), count);
}

}  // namespace

int count_file_records(DataFileBuffer& buffer, std::string_view path) {
  return count_records(buffer.load(path, DataFileBuffer::Pass::counting), path);
}

DataFileCounts read_data_files(DataFileBuffer& buffer, DataFileRecords& records, CrossSectionTables& tables) {
  DataFileCounts counts;
  counts.param_count = count_and_read(buffer, param_file_path, [&](auto bytes, int count) {
    return read_param_records(bytes, param_file_path, count, records, tables);
  });
  counts.coefficient_count = count_and_read(buffer, coefficient_file_path, [&](auto bytes, int count) {
    return read_coefficient_records(bytes, coefficient_file_path, count, records);
  });
  counts.edge_count = count_and_read(buffer, edge_file_path, [&](auto bytes, int count) {
    return read_edge_records(bytes, edge_file_path, count, records);
  });
  counts.line_count = count_and_read(buffer, line_file_path, [&](auto bytes, int count) {
    return read_line_records(bytes, line_file_path, count, records);
  });
  return counts;
}

// Stands apart from the other four files so that the caller can apply the tables in between; the
// stored count is dropped.
void read_scattering_file(DataFileBuffer& buffer, DataFileRecords& records) {
  count_and_read(buffer, scattering_file_path, [&](auto bytes, int count) {
    return read_scattering_records(bytes, scattering_file_path, count, records);
  });
}

DataFileCounts read_data_files(DataFileRecords& records, CrossSectionTables& tables) {
  // The buffer is freed on return, which is fine as the counts are plain integers and do not point
  // into it.
  DataFileBuffer buffer;
  return read_data_files(buffer, records, tables);
}

void read_scattering_file(DataFileRecords& records) {
  DataFileBuffer buffer;
  read_scattering_file(buffer, records);
}

int count_file_records(std::string_view path) {
  DataFileBuffer buffer;
  return count_file_records(buffer, path);
}

}  // namespace kavlor
