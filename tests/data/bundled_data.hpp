#pragma once
// The committed param/ as the program reads it: the core's own readers run
// on a copy of the files in a directory of their own (the program reads
// "param/..." relative to the current directory).

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "core/cross_section_tables.hpp"
#include "core/data_file_records.hpp"
#include "core/data_files.hpp"
#include "test_support.hpp"

namespace kavlor::testing {

struct BundledData {
  DataFileRecords records;
  CrossSectionTables tables;
  DataFileCounts counts;       //!< records stored by read_data_files
  DataFileCounts file_counts;  //!< records in the files (the counting pass)
  int scattering_file_count = 0;
};

// Reads the five files with read_data_files, apply_data_records and
// read_scattering_file, in the order of one computation.
inline std::unique_ptr<BundledData> load_bundled_data() {
  namespace fs = std::filesystem;
  // A directory of its own, the current one while the files are read.
  struct CopyOfParam {
    fs::path path = fs::temp_directory_path() / ("kavlor-bundled-data-" + std::to_string(::getpid()));
    fs::path previous = fs::current_path();
    CopyOfParam() {
      fs::remove_all(path);
      fs::create_directories(path);
      fs::copy(source_dir() / "param", path / "param");
      fs::current_path(path);
    }
    ~CopyOfParam() {
      std::error_code ignored;
      fs::current_path(previous, ignored);
      fs::remove_all(path, ignored);
    }
  } copy;

  auto data = std::make_unique<BundledData>();
  clear_cross_section_tables(data->tables);
  data->counts = read_data_files(data->records, data->tables);
  apply_data_records(data->records, data->counts.coefficient_count, data->counts.edge_count, data->tables);
  read_scattering_file(data->records);
  data->file_counts = {count_file_records(param_file_path), count_file_records(coefficient_file_path),
                       count_file_records(edge_file_path), count_file_records(line_file_path)};
  data->scattering_file_count = count_file_records(scattering_file_path);
  return data;
}

}  // namespace kavlor::testing
