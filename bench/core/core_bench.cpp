// One whole computation (five data files read twice each, tables, energy
// list, coefficients) for water and for a heavy ten-element mixture with 100
// additional energies, each beside xraylib computing the same four
// coefficients at the same energies, and beside a floor that only opens and
// reads the five files twice into an aligned buffer, as every computation
// must. At the end the ratios: Kavlor's water to the floor, Kavlor's heavy
// mixture to xraylib's (medians when run with repetitions).
//
// Data: the bundled param/ of the repository when it is there, otherwise a
// synthetic set of all 92 elements written to a temporary directory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xraylib.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/computation.hpp"
#include "core/data_file_error.hpp"
#include "core/data_files.hpp"
#include "data_fixture.hpp"

namespace {

using namespace kavlor;

struct Workload {
  Substance substance;
  AdditionalEnergyList additional_energies;
};

Workload water() {
  Workload work;
  work.substance.element_count = 2;
  work.substance.atomic_numbers[0] = 1;
  work.substance.weight_fractions[0] = 0.111898f;
  work.substance.atomic_numbers[1] = 8;
  work.substance.weight_fractions[1] = 0.888102f;
  work.additional_energies.energies.resize(max_additional_energies);
  return work;
}

// Sn, Ba, Gd, W, Pt, Au, Pb, Bi, Th, U in equal parts, with 100 energies
// spread logarithmically over 1.05 to 995 keV.
Workload heavy_mixture() {
  Workload work;
  const int elements[] = {50, 56, 64, 74, 78, 79, 82, 83, 90, 92};
  for (const int z : elements) {
    work.substance.atomic_numbers[work.substance.element_count] = z;
    work.substance.weight_fractions[work.substance.element_count] = 0.1f;
    ++work.substance.element_count;
  }
  work.additional_energies.energies.resize(max_additional_energies);
  for (int i = 0; i < max_additional_energies; ++i)
    work.additional_energies.energies[i] =
        static_cast<float>(1.05 * std::pow(995.0 / 1.05, i / (max_additional_energies - 1.0)));
  work.additional_energies.count = max_additional_energies;
  return work;
}

void kavlor_computation(benchmark::State& state, const Workload& work) {
  CoreState core;
  try {
    for (auto _ : state) {
      load_data_and_compute(core, work.substance, work.additional_energies);
      benchmark::DoNotOptimize(core.result_arrays.coefficients.data());
    }
  } catch (const DataFileError& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["energies"] = static_cast<double>(core.result_arrays.energies.size());
}

// The same table from xraylib: weight-fraction sums of the element cross-sections.
void xraylib_computation(benchmark::State& state, const Workload& work) {
  CoreState core;
  try {
    load_data_and_compute(core, work.substance, work.additional_energies);
  } catch (const DataFileError& error) {
    state.SkipWithError(error.what());
    return;
  }
  const std::vector<float> energies = core.result_arrays.energies;
  std::vector<std::array<float, 4>> coefficients(energies.size());
  for (auto _ : state) {
    for (std::size_t h = 0; h < energies.size(); ++h) {
      std::array<double, 4> sums{};
      for (int i = 0; i < work.substance.element_count; ++i) {
        const int z = work.substance.atomic_numbers[i];
        const double fraction = work.substance.weight_fractions[i];
        const double energy = energies[h];
        sums[0] += fraction * CS_Photo(z, energy, nullptr);
        sums[1] += fraction * CS_Rayl(z, energy, nullptr);
        sums[2] += fraction * CS_Compt(z, energy, nullptr);
        sums[3] += fraction * CS_Total(z, energy, nullptr);
      }
      for (int column = 0; column < 4; ++column) coefficients[h][column] = static_cast<float>(sums[column]);
    }
    benchmark::DoNotOptimize(coefficients.data());
  }
  state.counters["energies"] = static_cast<double>(energies.size());
}

// The floor: the ten openings of a computation and nothing else (open,
// fstat, one read of the whole file into a 64-byte aligned buffer, close).
void read_floor(benchmark::State& state) {
  constexpr std::size_t capacity = std::size_t{1} << 20;
  struct AlignedFree {
    void operator()(std::byte* data) const { ::operator delete (data, std::align_val_t{64}); }
  };
  const std::unique_ptr<std::byte, AlignedFree> buffer(
      static_cast<std::byte*>(::operator new (capacity, std::align_val_t{64})));
  const std::string paths[] = {std::string(param_file_path), std::string(coefficient_file_path),
                               std::string(edge_file_path), std::string(line_file_path),
                               std::string(scattering_file_path)};
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : paths)
      for (int pass = 0; pass < 2; ++pass) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0 || static_cast<std::size_t>(status.st_size) > capacity) {
          if (fd >= 0) ::close(fd);
          state.SkipWithError(("cannot read " + path).c_str());
          return;
        }
        const ssize_t got = ::read(fd, buffer.get(), static_cast<std::size_t>(status.st_size));
        ::close(fd);
        if (got > 0) bytes += static_cast<std::size_t>(got);
      }
    benchmark::DoNotOptimize(buffer.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The console table as usual, and the real time of each benchmark kept
// (the median when it ran with repetitions) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : benchmark::ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name == "median") medians_[name] = seconds;
      } else {
        singles_[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The real time of `name` in seconds, or 0 when it did not run.
  double seconds(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto single = singles_.find(name);
    return single == singles_.end() ? 0.0 : single->second;
  }

  void print_ratio(const std::string& what, const std::string& numerator, const std::string& denominator,
                   double target) const {
    const double top = seconds(numerator), bottom = seconds(denominator);
    std::cout << what << ": ";
    if (top <= 0.0 || bottom <= 0.0) {
      std::cout << "not measured\n";
      return;
    }
    std::cout << top * 1e6 << " us / " << bottom * 1e6 << " us = " << top / bottom << " (target <= " << target
              << ")\n";
  }

 private:
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

// Makes the current directory one with param/ below it; returns a
// temporary directory to remove afterwards, or an empty path.
std::filesystem::path enter_data_directory() {
  const std::filesystem::path source_dir = KAVLOR_SOURCE_DIR;
  if (std::filesystem::exists(source_dir / "param" / "param.bin")) {
    std::filesystem::current_path(source_dir);
    std::cout << "data: bundled " << (source_dir / "param").string() << '\n';
    return {};
  }
  const auto scratch =
      std::filesystem::temp_directory_path() / ("kavlor-core-bench-" + std::to_string(::getpid()));
  kavlor::testing::write_data_set(scratch, kavlor::testing::synthetic_data_set());
  std::filesystem::current_path(scratch);
  std::cout << "data: synthetic fixture set (no bundled param/ yet) in " << scratch.string() << '\n';
  return scratch;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::filesystem::path scratch = enter_data_directory();

  const Workload water_work = water();
  const Workload heavy_work = heavy_mixture();
  const std::string kavlor_water = "kavlor/load_data_and_compute/water";
  const std::string kavlor_heavy = "kavlor/load_data_and_compute/heavy_mixture_100_energies";
  const std::string xraylib_heavy = "xraylib/same_table/heavy_mixture_100_energies";
  const std::string floor = "floor/open_and_read_five_files_twice";
  benchmark::RegisterBenchmark(floor.c_str(), read_floor);
  benchmark::RegisterBenchmark(kavlor_water.c_str(), kavlor_computation, water_work);
  benchmark::RegisterBenchmark("xraylib/same_table/water", xraylib_computation, water_work);
  benchmark::RegisterBenchmark(kavlor_heavy.c_str(), kavlor_computation, heavy_work);
  benchmark::RegisterBenchmark(xraylib_heavy.c_str(), xraylib_computation, heavy_work);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::cout << '\n';
  reporter.print_ratio("water, Kavlor / read floor", kavlor_water, floor, 2.0);
  reporter.print_ratio("heavy mixture, Kavlor / xraylib", kavlor_heavy, xraylib_heavy, 0.5);

  if (!scratch.empty()) {
    std::error_code ignored;
    std::filesystem::current_path(scratch.parent_path(), ignored);
    std::filesystem::remove_all(scratch, ignored);
  }
  return 0;
}
