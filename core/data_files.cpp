#include "core/data_files.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/data_file_error.hpp"
#include "core/data_file_readers.hpp"
#include "core/record_framing.hpp"

namespace kavlor {

namespace {

// Far beyond any data set (the largest file of a full one is under 100 KiB);
// a longer file is refused rather than read into memory.
constexpr std::size_t max_data_file_bytes = std::size_t{64} << 20;

// The whole file, or nothing when it cannot be opened for reading. The file
// is closed again before this returns.
std::optional<std::vector<std::byte>> open_and_read(std::string_view path) {
  const std::filesystem::path file_path(path);
  std::error_code ignored;
  if (std::filesystem::is_directory(file_path, ignored)) return std::nullopt;
  std::ifstream in(file_path, std::ios::binary);
  if (!in) return std::nullopt;
  // Read in one go when the size is known; keep reading should the file grow meanwhile.
  std::vector<std::byte> bytes;
  in.seekg(0, std::ios::end);
  const std::streamoff expected_size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (!in) return std::nullopt;
  if (expected_size > 0)
    bytes.resize(static_cast<std::size_t>(std::min<std::streamoff>(expected_size, max_data_file_bytes + 1)));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  while (in && bytes.size() <= max_data_file_bytes) {
    char block[4096];
    in.read(block, sizeof block);
    const auto* first = reinterpret_cast<const std::byte*>(block);
    bytes.insert(bytes.end(), first, first + in.gcount());
  }
  if (in.bad()) throw read_error(path, "reading the file failed");
  if (bytes.size() > max_data_file_bytes) throw read_error(path, "the file is larger than 64 MiB");
  return bytes;
}

// The reading pass opens the file again; it was there a moment ago, so a
// failure now is a read error, not a missing file.
std::vector<std::byte> reopen_and_read(std::string_view path) {
  auto bytes = open_and_read(path);
  if (!bytes) throw read_error(path, "the file could not be opened a second time");
  return std::move(*bytes);
}

}  // namespace

[[noreturn]] void report_missing_file(std::string_view path) {
  throw missing_file_error(path);
}

int count_file_records(std::string_view path) {
  const auto bytes = open_and_read(path);
  if (!bytes) report_missing_file(path);
  return count_records(*bytes, path);
}

DataFileCounts read_data_files(DataFileRecords& records, CrossSectionTables& tables) {
  DataFileCounts counts;
  int count = count_file_records(param_file_path);
  counts.param_count =
      read_param_records(reopen_and_read(param_file_path), param_file_path, count, records, tables);

  count = count_file_records(coefficient_file_path);
  counts.coefficient_count =
      read_coefficient_records(reopen_and_read(coefficient_file_path), coefficient_file_path, count, records);

  count = count_file_records(edge_file_path);
  counts.edge_count = read_edge_records(reopen_and_read(edge_file_path), edge_file_path, count, records);

  count = count_file_records(line_file_path);
  counts.line_count = read_line_records(reopen_and_read(line_file_path), line_file_path, count, records);
  return counts;
}

void read_scattering_file(DataFileRecords& records) {
  const int count = count_file_records(scattering_file_path);
  read_scattering_records(reopen_and_read(scattering_file_path), scattering_file_path, count, records);
}

}  // namespace kavlor
