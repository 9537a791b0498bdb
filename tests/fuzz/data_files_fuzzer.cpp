// Fuzz target: the five data files of param/.
//
// The input holds the five files in reading order, separated by the 8 bytes
// "=KAVLOR=": param.bin, quilvane.bin, edges.bin, lines.bin, pelsik.bin.
// Fewer pieces leave the later files absent; the fifth piece takes the rest.
//
// Each input is read twice and the two must agree:
//  - from memory, file by file, through the counting pass and the readers,
//    checking that no count exceeds what the bytes can hold;
//  - from memory on, the records applied and checked for what the substance
//    needs (data_check.hpp), and the coefficients computed and checked;
//  - as real files in a scratch param/, through load_data_and_compute for a
//    fixed substance, which must then end with the same error text as the
//    first failure from memory, or succeed with the same stored records, a
//    sorted energy list of a plausible length and every coefficient at a
//    positive energy finite and positive, whatever the bytes.
// Any other exception, a crash or a sanitizer report is a finding.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/computation.hpp"
#include "core/data_check.hpp"
#include "core/data_file_error.hpp"
#include "core/data_file_readers.hpp"
#include "core/data_files.hpp"
#include "core/energy_grid.hpp"
#include "core/record_framing.hpp"
#include "fuzz_check.hpp"

namespace {

using kavlor::DataFileError;
using Bytes = std::span<const std::byte>;

constexpr std::string_view file_separator = "=KAVLOR=";
constexpr std::size_t file_count = 5;
constexpr std::array<std::string_view, file_count> file_paths = {
    kavlor::param_file_path, kavlor::coefficient_file_path, kavlor::edge_file_path, kavlor::line_file_path,
    kavlor::scattering_file_path};
// Smallest framed record: two length counts around the 2 bytes every record needs.
constexpr std::size_t smallest_record_bytes = 4 + 2 + 4;

// The files present in the input, in reading order.
std::vector<Bytes> split_files(Bytes input) {
  const auto* separator = reinterpret_cast<const std::byte*>(file_separator.data());
  std::vector<Bytes> files;
  while (files.size() + 1 < file_count) {
    const auto found = std::search(input.begin(), input.end(), separator, separator + file_separator.size());
    if (found == input.end()) break;
    const auto length = static_cast<std::size_t>(found - input.begin());
    files.push_back(input.first(length));
    input = input.subspan(length + file_separator.size());
  }
  files.push_back(input);
  return files;
}

// Standard output and error swallowed while a target runs: every skipped
// record writes a line, and thousands of lines per input would slow the
// fuzzer down without telling it anything.
class QuietStreams {
 public:
  QuietStreams() : out_(std::cout.rdbuf(nullptr)), err_(std::cerr.rdbuf(nullptr)) {}
  ~QuietStreams() {
    std::cout.rdbuf(out_);
    std::cout.clear();
    std::cerr.rdbuf(err_);
    std::cerr.clear();
  }
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;

 private:
  std::streambuf* out_;
  std::streambuf* err_;
};

struct FirstFailure {
  std::size_t file;  // index into file_paths
  DataFileError::Kind kind;
  std::string message;
};

void check_error_names_file(const DataFileError& error, std::string_view path) {
  FUZZ_CHECK_MSG(error.files().size() == 1 && error.files()[0] == path, error.what());
  FUZZ_CHECK_MSG(!error.problem().empty(), error.what());
}

// Reads one file from memory; returns the records stored.
int read_from_memory(std::size_t file, Bytes bytes, kavlor::DataFileRecords& records,
                     kavlor::CrossSectionTables& tables) {
  const std::string_view path = file_paths[file];
  const int count = kavlor::count_records(bytes, path);
  FUZZ_CHECK_MSG(count >= 0 && static_cast<std::size_t>(count) <= bytes.size() / smallest_record_bytes,
                 std::string(path) + ": " + std::to_string(count) + " records counted in " +
                     std::to_string(bytes.size()) + " bytes");
  int stored = 0;
  int capacity = 0;
  switch (file) {
    case 0:
      stored = kavlor::read_param_records(bytes, path, count, records, tables);
      capacity = kavlor::max_param_records;
      break;
    case 1:
      stored = kavlor::read_coefficient_records(bytes, path, count, records);
      capacity = kavlor::max_coefficient_records;
      break;
    case 2:
      stored = kavlor::read_edge_records(bytes, path, count, records);
      capacity = kavlor::max_edge_records;
      break;
    case 3:
      stored = kavlor::read_line_records(bytes, path, count, records);
      capacity = kavlor::max_line_records;
      break;
    default:
      // Scattering records go by atomic number; those outside 1..92 are skipped.
      stored = kavlor::read_scattering_records(bytes, path, count, records);
      FUZZ_CHECK(stored >= 0 && stored <= count);
      return stored;
  }
  FUZZ_CHECK_MSG(stored == std::min(count, capacity), std::string(path) + ": " + std::to_string(stored) +
                                                          " of " + std::to_string(count) + " stored");
  return stored;
}

// The memory pass in the order of a computation; the first failure stops it
// as it stops the computation.
std::optional<FirstFailure> read_all_from_memory(const std::vector<Bytes>& files,
                                                 kavlor::DataFileRecords& records,
                                                 kavlor::CrossSectionTables& tables,
                                                 std::array<int, file_count>& stored) {
  for (std::size_t file = 0; file < file_count; ++file) {
    if (file >= files.size())
      return FirstFailure{file, DataFileError::Kind::missing_file,
                          kavlor::missing_file_error(file_paths[file]).what()};
    try {
      stored[file] = read_from_memory(file, files[file], records, tables);
    } catch (const DataFileError& error) {
      FUZZ_CHECK(error.kind() == DataFileError::Kind::read_error);
      check_error_names_file(error, file_paths[file]);
      return FirstFailure{file, error.kind(), error.what()};
    }
  }
  return std::nullopt;
}

// What a computation does once the files are read, from the records in
// memory: the first refusal of the checks, if any.
std::optional<FirstFailure> check_from_memory(const kavlor::DataFileRecords& records,
                                              kavlor::CrossSectionTables& tables,
                                              const std::array<int, file_count>& stored,
                                              const kavlor::Substance& substance,
                                              const kavlor::AdditionalEnergyList& additional) {
  kavlor::clear_cross_section_tables(tables);
  kavlor::apply_data_records(records, stored[1], stored[2], tables);
  try {
    kavlor::check_substance_data(substance, tables,
                                 kavlor::DataFileCounts{stored[0], stored[1], stored[2], stored[3]});
    kavlor::EnergyGrid grid;
    kavlor::ResultArrays results;
    kavlor::build_grid_and_results(tables, substance, additional, grid, results);
    kavlor::check_coefficients(substance, tables, results);
  } catch (const DataFileError& error) {
    FUZZ_CHECK(error.kind() == DataFileError::Kind::missing_data);
    FUZZ_CHECK_MSG(!error.files().empty() && error.files()[0].starts_with("param/"), error.what());
    FUZZ_CHECK_MSG(!error.problem().empty(), error.what());
    return FirstFailure{file_count, error.kind(), error.what()};
  }
  return std::nullopt;
}

template <typename T>
bool same_bits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

bool same_slots(const kavlor::DataFileRecords& a, const kavlor::DataFileRecords& b,
                const kavlor::CrossSectionTables& ta, const kavlor::CrossSectionTables& tb,
                const std::array<int, file_count>& stored) {
  for (int i = 0; i < stored[0]; ++i) {
    const auto &x = a.param_records[i], &y = b.param_records[i];
    if (x.symbol != y.symbol || x.atomic_number != y.atomic_number || !same_bits(x.value_1, y.value_1) ||
        !same_bits(x.value_2, y.value_2) || !same_bits(ta.conversion_factors[i], tb.conversion_factors[i]))
      return false;
  }
  for (int i = 0; i < stored[1]; ++i) {
    const auto &x = a.coefficient_records[i], &y = b.coefficient_records[i];
    if (x.code != y.code || x.atomic_number != y.atomic_number || x.power != y.power ||
        !same_bits(x.value, y.value))
      return false;
  }
  for (int i = 0; i < stored[2]; ++i) {
    const auto &x = a.edge_records[i], &y = b.edge_records[i];
    if (x.code != y.code || x.atomic_number != y.atomic_number || !same_bits(x.energy, y.energy) ||
        !same_bits(x.jump_ratio, y.jump_ratio) || !same_bits(x.third_value, y.third_value))
      return false;
  }
  for (int i = 0; i < stored[3]; ++i) {
    const auto &x = a.line_records[i], &y = b.line_records[i];
    if (x.symbol != y.symbol || x.name != y.name || x.atomic_number != y.atomic_number ||
        !same_bits(x.value_1, y.value_1) || !same_bits(x.value_2, y.value_2) ||
        !same_bits(x.value_3, y.value_3))
      return false;
  }
  return std::equal(a.scattering_records.begin(), a.scattering_records.end(), b.scattering_records.begin(),
                    [](const auto& x, const auto& y) { return same_bits(x, y); });
}

// A directory of this process's own, made at the first input and removed at
// exit; each input rewrites its param/.
class ScratchDirectory {
 public:
  ScratchDirectory()
      : path_(std::filesystem::temp_directory_path() / ("kavlor-fuzz-data-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_ / "param");
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& scratch_directory() {
  static const ScratchDirectory directory;
  return directory.path();
}

void write_files(const std::vector<Bytes>& files) {
  const auto& directory = scratch_directory();
  for (std::size_t file = 0; file < file_count; ++file) {
    const auto path = directory / file_paths[file];
    if (file >= files.size()) {
      std::filesystem::remove(path);
      continue;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(files[file].data()),
              static_cast<std::streamsize>(files[file].size()));
    FUZZ_CHECK_MSG(out.good(), "cannot write " + path.string());
  }
}

// The working directory of the computation, restored however it ends.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Light and heavy elements, so that K, L and M edges from the input fall in
// the energy list.
kavlor::Substance test_substance() {
  kavlor::Substance substance;
  constexpr std::array<int, 5> atomic_numbers = {1, 8, 26, 82, 92};
  substance.element_count = static_cast<int>(atomic_numbers.size());
  for (std::size_t i = 0; i < atomic_numbers.size(); ++i) {
    substance.atomic_numbers[i] = atomic_numbers[i];
    substance.weight_fractions[i] = 0.2f;
  }
  return substance;
}

// The user may type any of these; 0 and negative energies included.
kavlor::AdditionalEnergyList test_energies() {
  kavlor::AdditionalEnergyList list;
  list.energies.assign(kavlor::max_additional_energies, 0.0f);
  constexpr std::array<float, 5> energies = {0.0f, -1.0f, 5.0f, 1000.0f, 1.0e6f};
  std::copy(energies.begin(), energies.end(), list.energies.begin());
  list.count = static_cast<int>(energies.size());
  return list;
}

void check_results(const kavlor::ResultArrays& results, const kavlor::Substance& substance,
                   const kavlor::AdditionalEnergyList& additional) {
  const std::size_t n = results.energies.size();
  const std::size_t fixed = 25 + static_cast<std::size_t>(additional.count);
  // At most one pair of points per edge of each entry, 12 edges per element.
  const std::size_t most = fixed + 2 * 12 * static_cast<std::size_t>(substance.element_count);
  FUZZ_CHECK_MSG(n >= fixed && n <= most, std::to_string(n) + " energies");
  FUZZ_CHECK(results.coefficients.size() == n);
  FUZZ_CHECK(std::is_sorted(results.energies.begin(), results.energies.end()));
  FUZZ_CHECK(
      std::none_of(results.energies.begin(), results.energies.end(), [](float e) { return std::isnan(e); }));
  // Energies of 0 or less have no coefficient worth the name (the fits meet
  // ln 0); every other row holds finite, positive values whatever the bytes.
  for (std::size_t h = 0; h < n; ++h)
    if (results.energies[h] > 0.0f)
      for (const float value : results.coefficients[h])
        FUZZ_CHECK_MSG(
            std::isfinite(value) && value > 0.0f,
            "coefficient " + std::to_string(value) + " at " + std::to_string(results.energies[h]) + " keV");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QuietStreams quiet;
  const Bytes input(reinterpret_cast<const std::byte*>(data), size);
  const std::vector<Bytes> files = split_files(input);

  kavlor::DataFileRecords memory_records;
  kavlor::CrossSectionTables memory_tables;
  std::array<int, file_count> stored{};
  const kavlor::Substance substance = test_substance();
  const kavlor::AdditionalEnergyList additional = test_energies();
  auto failure = read_all_from_memory(files, memory_records, memory_tables, stored);
  if (!failure) failure = check_from_memory(memory_records, memory_tables, stored, substance, additional);

  write_files(files);
  kavlor::CoreState state;
  try {
    const WorkingDirectory in_scratch(scratch_directory());
    kavlor::load_data_and_compute(state, substance, additional);
  } catch (const DataFileError& error) {
    FUZZ_CHECK_MSG(failure.has_value(), std::string("the files fail only on disk: ") + error.what());
    FUZZ_CHECK(error.kind() == failure->kind);
    FUZZ_CHECK_MSG(error.what() == failure->message,
                   std::string("on disk: ") + error.what() + "\nin memory: " + failure->message);
    return 0;
  }
  FUZZ_CHECK_MSG(!failure.has_value(), "the files fail only in memory: " + failure->message);
  FUZZ_CHECK(
      same_slots(memory_records, state.data_file_records, memory_tables, state.cross_section_tables, stored));
  check_results(state.result_arrays, substance, additional);
  return 0;
}
