/*
 * Runs the computation from data files on disk to the result arrays and checks both the numbers
 * and the errors. The fixture writes a small, complete file set before each test; a test then
 * changes, removes or damages a file and computes again. Reusing one CoreState shows what survives
 * from call to call, while a fresh one shows how far a stopped call got. File paths are relative
 * to the working directory, so files must be written there before a computation starts.
 */
#include "core/computation.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <string>

#include "core/data_file_error.hpp"
#include "core/data_files.hpp"
#include "core/mean_free_path.hpp"
#include "core/table_source.hpp"
#include "data_fixture.hpp"
#include "test_support.hpp"

namespace kavlor {
namespace {

using testing::DataSetFiles;
using testing::ScratchDirectory;

// The whole error text expected for a file that cannot be opened, such as "param/edges.bin: cannot
// be opened". It is compared in full, so the path must be spelled as the reader spells it.
std::string missing_message(std::string_view path) {
  return std::string(path) + ": cannot be opened";
}

// Hydrogen, oxygen and iron: conversion factors for 1..26, a few fits, the
// iron K edge at 7.112 keV (its L edges and the K edges of hydrogen and
// oxygen lie below 1 keV).
DataSetFiles small_data_set() {
  DataSetFiles files;
  for (int z = 1; z <= 26; ++z) files.add_param(z, 1.67 * z);
  // Eight records for each of three elements make the 24 that the counting test expects. Hydrogen
  // comes first, so the first coefficient record holds 2.0 + 0.3 * 1 = 2.3; the missing-file test
  // relies on that value not being zero.
  for (const int z : {1, 8, 26}) {
    files.add_coefficient("K ", z, 0, 2.0 + 0.3 * z).add_coefficient("K ", z, 1, -3.0);
    files.add_coefficient("L ", z, 0, 1.0 + 0.3 * z).add_coefficient("L ", z, 1, -2.7);
    files.add_coefficient("SC", z, 0, 0.2 * z).add_coefficient("SC", z, 1, -1.2);
    files.add_coefficient("SI", z, 0, 0.1 * z).add_coefficient("SI", z, 2, -0.1);
  }
  files.add_edge("K ", 1, 0.0136, 1.0)
      .add_edge("K ", 8, 0.5317, 16.0)
      .add_edge("K ", 26, 7.112, 8.1)
      .add_edge("L3", 26, 0.7068, 3.4);
  // Iron is added before oxygen, and records are stored in file order: line_records[1] is
  // therefore oxygen's 0.525.
  files.add_line(26, 6.404).add_line(8, 0.525);
  files.add_scattering(26, {11.7695, 4.7611, 7.3573, 0.3072, 3.5222, 15.3535, 2.3045, 76.8805, 1.0369});
  return files;
}

// Fills entries in the order given, with element_count as the next free index; it relies on a new
// Substance starting at 0. Fractions are stored as they are, not scaled, so the caller gives
// values that sum to 1.
Substance substance_of(std::initializer_list<std::pair<int, float>> entries) {
  Substance substance;
  for (const auto& [z, fraction] : entries) {
    substance.atomic_numbers[substance.element_count] = z;
    substance.weight_fractions[substance.element_count] = fraction;
    ++substance.element_count;
  }
  return substance;
}

const Substance water = substance_of({{1, 0.111898f}, {8, 0.888102f}});

class Computation : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  CoreState state;
  DataSetFiles files = small_data_set();
  // gtest builds a new fixture for each test, so changes a test makes to `files` end with it.
  // Within a test such a change reaches the disk only through another write_data_set.
  void SetUp() override { testing::write_data_set(".", files); }
};

TEST_F(Computation, CountsAndStoresTheRecordsOfEveryFile) {
  EXPECT_EQ(count_file_records(state.data_file_buffer, "param/param.bin"), 26);
  EXPECT_EQ(count_file_records(state.data_file_buffer, "param/quilvane.bin"), 24);
  const DataFileCounts counts =
      read_data_files(state.data_file_buffer, state.data_file_records, state.cross_section_tables);
  EXPECT_EQ(counts.param_count, 26);
  EXPECT_EQ(counts.coefficient_count, 24);
  EXPECT_EQ(counts.edge_count, 4);
  EXPECT_EQ(counts.line_count, 2);
  // Exact comparison is meant: the value is stored and read back as a double, and both sides
  // compute the same product. Element z sits at index z - 1, so 25 is iron.
  EXPECT_EQ(state.cross_section_tables.conversion_factors[25], 1.67 * 26);
  EXPECT_EQ(state.data_file_records.line_records[1].value_1, 0.525);
  // The scattering file is not among those read_data_files reads; it has its own call.
  read_scattering_file(state.data_file_buffer, state.data_file_records);
  EXPECT_EQ(state.data_file_records.scattering_records[25][0], 11.7695);
}

TEST_F(Computation, FillsResultsFromTheFilesAsTheyAreAtEachCall) {
  const Substance iron = substance_of({{26, 1.0f}});
  load_data_and_compute(state, iron, AdditionalEnergyList{});
  // A copy, because the next computation replaces the arrays in `state`.
  const ResultArrays first = state.result_arrays;
  ASSERT_EQ(first.energies.size(), 27u);  // 25 defaults and the K-edge pair
  EXPECT_EQ(first.coefficients.size(), 27u);
  EXPECT_NE(first.coefficients[0][total], 0.0f);

  load_data_and_compute(state, iron, AdditionalEnergyList{});
  EXPECT_EQ(state.result_arrays.energies, first.energies);
  EXPECT_EQ(state.result_arrays.coefficients, first.coefficients);

  // Nothing is cached: a changed file counts at the next computation.
  files.add_coefficient("SC", 26, 0, 9.0);
  testing::write_data_set(".", files);
  load_data_and_compute(state, iron, AdditionalEnergyList{});
  // The added record names an element, kind and index the set already has, with 9.0 against the
  // earlier 0.2 * 26 = 5.2. The coherent column must follow it and the photoelectric one must not
  // move at all, which also shows that a record reaches its own table only.
  EXPECT_NE(state.result_arrays.coefficients[0][coherent], first.coefficients[0][coherent]);
  EXPECT_EQ(state.result_arrays.coefficients[0][photoelectric], first.coefficients[0][photoelectric]);
}

TEST_F(Computation, HydrogenGivesTwentyFiveRowsToEitherTableSource) {
  load_data_and_compute(state, substance_of({{1, 1.0f}}), AdditionalEnergyList{});
  compute_mean_free_path(state.result_arrays, 0.0899f);
  TableSource source;
  prepare_table_source(1, state.result_arrays, source);
  // Hydrogen's one edge, at 0.0136 keV, lies below 1 keV and adds no energies, so the 25 defaults
  // remain.
  EXPECT_EQ(source.rows(), 25);
  EXPECT_EQ(source.columns(), 4);
  // The same source object serves both kinds, so the first kind's four columns are cleared before
  // the one-column kind is prepared.
  clear_table_source(source);
  prepare_table_source(2, state.result_arrays, source);
  EXPECT_EQ(source.rows(), 25);
  EXPECT_EQ(source.columns(), 1);
}

TEST_F(Computation, AMissingFileStopsTheComputationWhereItIsReached) {
  load_data_and_compute(state, water, AdditionalEnergyList{});
  const ResultArrays before = state.result_arrays;
  for (const std::string_view name : testing::data_file_names) {
    SCOPED_TRACE(name);
    // Writing the full set on each pass restores the file removed by the pass before, so exactly
    // one is missing at a time. The last pass leaves its file missing, and the final EXPECT_THROW
    // after the loop depends on that.
    testing::write_data_set(".", files);
    const std::string path = "param/" + std::string(name);
    std::filesystem::remove(path);
    // A new state holds zeros and no energies, so whatever is found in it after the error was put
    // there by this one call.
    CoreState fresh;
    try {
      load_data_and_compute(fresh, water, AdditionalEnergyList{});
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.kind(), DataFileError::Kind::missing_file);
      EXPECT_EQ(error.files(), std::vector<std::string>{path});
      EXPECT_EQ(std::string(error.what()), missing_message(path));
    }
    // The files before the missing one were read; only pelsik.bin is
    // reached after the records are applied.
    const bool coefficients_read = name != "param.bin" && name != "quilvane.bin";
    EXPECT_EQ(fresh.data_file_records.coefficient_records[0].value != 0.0, coefficients_read);
    // The fit table is filled when the records are applied, later than they are read. A missing
    // edges.bin, for instance, leaves the coefficient records read but this table still zero.
    EXPECT_EQ(fresh.cross_section_tables.photo_fit_k[0][0] != 0.0, name == "pelsik.bin");
    EXPECT_TRUE(fresh.result_arrays.energies.empty());
  }
  // A failed computation leaves the last results as they were.
  EXPECT_THROW(load_data_and_compute(state, water, AdditionalEnergyList{}), DataFileError);
  EXPECT_EQ(state.result_arrays.energies, before.energies);
}

TEST_F(Computation, ADirectoryInPlaceOfAFileIsAMissingFile) {
  std::filesystem::remove("param/edges.bin");
  // The regular file has to go first, since a directory cannot be created under a name already
  // taken by a file.
  std::filesystem::create_directory("param/edges.bin");
  EXPECT_THROW_MSG(load_data_and_compute(state, water, AdditionalEnergyList{}), DataFileError,
                   missing_message("param/edges.bin"));
}

// A FIFO would block an ordinary open until a writer came, and a device
// would be read for ever: both are refused before a byte is read.
TEST_F(Computation, APathThatIsNoRegularFileIsRefusedAtOnce) {
  namespace fs = std::filesystem;
  // `make` puts a special file at a path whose regular file has just been removed; `reason` is the
  // part of the message after the path and ": ".
  struct Case {
    const char* name;
    std::function<void(const char* path)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"FIFO", [](const char* path) { ASSERT_EQ(::mkfifo(path, 0600), 0); },
       "it is a FIFO, not a regular file"},
      {"socket",
       [](const char* path) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The address starts zeroed and at most size - 1 bytes are copied, so the path stays
         // terminated. The short relative path also fits the small sun_path field, which a long
         // absolute one might not.
         std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
         // bind creates the file, and closing the descriptor does not remove it, so the path still
         // names a socket when the computation opens it.
         ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
       },
       "it is a socket, not a regular file"},
      {"character device", [](const char* path) { fs::create_symlink("/dev/zero", path); },
       "it is a character device, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string_view name : testing::data_file_names) {
      SCOPED_TRACE(name);
      testing::write_data_set(".", files);
      const std::string path = "param/" + std::string(name);
      fs::remove(path);
      c.make(path.c_str());
      CoreState fresh;
      // The computation runs on its own thread so that a blocked open becomes a failure instead of
      // a hung test. The async policy is needed: a deferred task would not start by itself, and
      // wait_for would never report it ready.
      auto computation = std::async(std::launch::async, [&] {
        EXPECT_THROW_MSG(load_data_and_compute(fresh, water, AdditionalEnergyList{}), DataFileError,
                         path + ": " + c.reason);
      });
      if (computation.wait_for(std::chrono::seconds(1)) != std::future_status::ready) {
        ADD_FAILURE() << "no answer within a second";
        // A reader blocked in open() goes on once a writer opens the FIFO.
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
      }
      // The task uses `fresh`, `path` and `c` by reference, so it must have ended before this pass
      // does and before the file is removed.
      computation.wait();
      fs::remove(path);
    }
  }
}

// The reading pass opens a file the counting pass has just read: when that
// second opening fails, the file is damaged (a read error), not missing.
TEST_F(Computation, AFailedSecondOpeningIsAReadError) {
  // Static variables need no capture, so the lambda below stays captureless. Both are set anew for
  // each file.
  static std::string failing_path;
  static int openings;
  const OpenDataFile second_opening_fails = [](const char* path) {
    // The path is tested first, so only openings of the chosen file are counted. The first one, by
    // the counting pass, goes through; the second returns -1 with EACCES in errno, which becomes
    // the "Permission denied" at the end of the message.
    if (path == failing_path && ++openings == 2) {
      errno = EACCES;
      return -1;
    }
    return open_data_file(path);
  };
  for (const std::string_view name : testing::data_file_names) {
    failing_path = "param/" + std::string(name);
    openings = 0;
    SCOPED_TRACE(failing_path);
    DataFileBuffer buffer(second_opening_fails);
    try {
      read_data_files(buffer, state.data_file_records, state.cross_section_tables);
      // Reached only when the chosen file is pelsik.bin; for the others the call before it has
      // already thrown.
      read_scattering_file(buffer, state.data_file_records);
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.kind(), DataFileError::Kind::read_error);
      EXPECT_EQ(std::string(error.what()),
                failing_path + ": the file could not be opened a second time (Permission denied)");
    }
    // Exactly two: the counting pass did open the file, and the failed opening was not tried
    // again.
    EXPECT_EQ(openings, 2);
  }
}

TEST_F(Computation, AFileRemovedAfterOneComputationStopsTheNext) {
  load_data_and_compute(state, water, AdditionalEnergyList{});
  // `state` still holds the line records of the first call, and they must not stand in for the
  // file.
  std::filesystem::remove("param/lines.bin");
  EXPECT_THROW_MSG(load_data_and_compute(state, water, AdditionalEnergyList{}), DataFileError,
                   missing_message("param/lines.bin"));
}

TEST_F(Computation, ADamagedFileIsAReadErrorNamingIt) {
  // `file` points to the member of DataSetFiles to damage, and `tail` is appended to its good
  // content, so the reader passes well-formed records before it meets the fault.
  struct Case {
    const char* name;
    std::string DataSetFiles::*file;
    std::string tail;
    const char* path;
  };
  const Case cases[] = {
      {"1-byte record", &DataSetFiles::lines, testing::frame_record("x"), "param/lines.bin"},
      {"3 stray bytes", &DataSetFiles::pelsik, "abc", "param/pelsik.bin"},
      {"huge length count", &DataSetFiles::param, testing::int32_bytes(0x7fffffff) + "abcd",
       "param/param.bin"},
      {"record shorter than its fields", &DataSetFiles::edges, testing::frame_record("L3"),
       "param/edges.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy for each case, so that one file at a time is damaged and the error can name only that
    // one.
    DataSetFiles damaged = files;
    damaged.*c.file += c.tail;
    testing::write_data_set(".", damaged);
    try {
      load_data_and_compute(state, water, AdditionalEnergyList{});
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.kind(), DataFileError::Kind::read_error);
      EXPECT_EQ(error.files(), std::vector<std::string>{c.path});
      // rfind with start position 0 can match only at the beginning, which makes this a prefix
      // test: the message must open with the path, and the rest is left free.
      EXPECT_EQ(std::string(error.what()).rfind(std::string(c.path) + ": ", 0), 0u) << error.what();
    }
  }
}

TEST_F(Computation, ConversionFactorsBeyondAShorterParamFileKeepTheirEarlierValues) {
  // The two files give 1000 + z and 2000 + z, so each factor tells which file it came from. After
  // the second, index 79 (z = 80) holds the new 2080, while index 80 (z = 81) still holds 1081
  // from the first.
  files.param.clear();
  for (int z = 1; z <= 92; ++z) files.add_param(z, 1000.0 + z);
  testing::write_data_set(".", files);
  load_data_and_compute(state, water, AdditionalEnergyList{});

  files.param.clear();
  for (int z = 1; z <= 80; ++z) files.add_param(z, 2000.0 + z);
  testing::write_data_set(".", files);
  load_data_and_compute(state, water, AdditionalEnergyList{});
  EXPECT_EQ(state.cross_section_tables.conversion_factors[79], 2080.0);
  EXPECT_EQ(state.cross_section_tables.conversion_factors[80], 1081.0);
  EXPECT_EQ(state.cross_section_tables.conversion_factors[91], 1092.0);

  // An empty file reads well and changes no factor, but a computation needs
  // a record of its own for every element: the earlier factor is not used.
  files.param.clear();
  testing::write_data_set(".", files);
  // The count is 0 and no error is thrown, yet hydrogen's factor is still 2001 from the 80-record
  // file. That leftover is what the computation below must refuse to use.
  EXPECT_EQ(read_data_files(state.data_file_records, state.cross_section_tables).param_count, 0);
  EXPECT_EQ(state.cross_section_tables.conversion_factors[0], 2001.0);
  EXPECT_THROW(load_data_and_compute(state, water, AdditionalEnergyList{}), DataFileError);
}

TEST_F(Computation, ScatteringValuesAreClearedBeforeEveryRead) {
  load_data_and_compute(state, water, AdditionalEnergyList{});
  // Water holds no iron, yet iron's row is filled: the file is stored whole, whatever the
  // substance.
  EXPECT_EQ(state.data_file_records.scattering_records[25][1], 4.7611);
  files.pelsik.clear();
  testing::write_data_set(".", files);
  load_data_and_compute(state, water, AdditionalEnergyList{});
  // Unlike the conversion factors, scattering rows do not outlive a shorter file: with pelsik.bin
  // present but empty, all 13 values of iron's row are back to zero.
  EXPECT_EQ(state.data_file_records.scattering_records[25], (std::array<double, 13>{}));
}

}  // namespace
}  // namespace kavlor

namespace kavlor {
namespace {

// The synthetic set stands in for the bundled data in benchmarks and other
// tests: it must load whole, with nothing skipped or reported.
TEST(SyntheticDataSet, LoadsEveryElementWithoutAMessage) {
  testing::ScratchDirectory scratch;
  testing::write_data_set(".", testing::synthetic_data_set());
  CoreState state;
  Substance uranium;
  uranium.element_count = 1;
  uranium.atomic_numbers[0] = 92;
  uranium.weight_fractions[0] = 1.0f;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  load_data_and_compute(state, uranium, AdditionalEnergyList{});
  // Fetching the captured text also ends the capture, so failures reported from here on are
  // printed as usual.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  // The substance is uranium alone, but the tables are filled for all 92 elements, so a record
  // skipped for any of them shows here.
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    EXPECT_GT(state.cross_section_tables.conversion_factors[z - 1], 0.0);
    EXPECT_NE(state.cross_section_tables.photo_fit_k[z - 1][0], 0.0);
    EXPECT_GT(state.cross_section_tables.edge_energies[z - 1][edge_k], 0.0);
  }
  // Uranium: ten of its edges above 1 keV (N2 and N3 lie below), so 25 + 20
  // energies, every coefficient finite and positive.
  EXPECT_EQ(state.result_arrays.energies.size(), 45u);
  for (const auto& row : state.result_arrays.coefficients)
    for (const float value : row) EXPECT_TRUE(std::isfinite(value) && value > 0.0f);
}

}  // namespace
}  // namespace kavlor
