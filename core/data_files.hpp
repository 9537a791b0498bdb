#pragma once
// The five data files in param/ below the current directory, read in this
// order: param.bin, quilvane.bin, edges.bin, lines.bin (read_data_files),
// then, after the tables are applied, pelsik.bin (read_scattering_file).
// Each file is opened twice: a counting pass, then a reading pass.

#include <string_view>

#include "core/cross_section_tables.hpp"
#include "core/data_file_buffer.hpp"
#include "core/data_file_records.hpp"

namespace kavlor {

// Relative paths, as opened and as shown in messages; '/' on every platform.
inline constexpr std::string_view param_file_path = "param/param.bin";
inline constexpr std::string_view coefficient_file_path = "param/quilvane.bin";
inline constexpr std::string_view edge_file_path = "param/edges.bin";
inline constexpr std::string_view line_file_path = "param/lines.bin";
inline constexpr std::string_view scattering_file_path = "param/pelsik.bin";

// Records stored by read_data_files, one count per file.
struct DataFileCounts {
  int param_count = 0;
  int coefficient_count = 0;
  int edge_count = 0;
  int line_count = 0;
};

// Every pass reads its file whole into `buffer` and closes it again.

// Reads files 1 to 4 into `records` (and the conversion factors into
// `tables`), returning only when all four are read.
DataFileCounts read_data_files(DataFileBuffer& buffer, DataFileRecords& records, CrossSectionTables& tables);

// Reads param/pelsik.bin into `records.scattering_records`.
void read_scattering_file(DataFileBuffer& buffer, DataFileRecords& records);

// The counting pass over one file. A file that cannot be opened (absent, a
// directory, no access) is the missing-file error (data_file_error.hpp).
int count_file_records(DataFileBuffer& buffer, std::string_view path);

// The same with a buffer of their own, for callers outside a computation.
DataFileCounts read_data_files(DataFileRecords& records, CrossSectionTables& tables);
void read_scattering_file(DataFileRecords& records);
int count_file_records(std::string_view path);

}  // namespace kavlor
