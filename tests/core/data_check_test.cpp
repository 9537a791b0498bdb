/*
 * Checks that a computation is refused with a DataFileError when the data of one of its elements
 * is missing, not finite or evaluates to an unusable coefficient, and that the bundled data passes
 * for each element. The damage test writes a complete synthetic data set, computes once, then
 * damages the set, writes it again and recomputes. The second run must throw the exact message and
 * leave the results of the first run in the state. Data is written relative to the current
 * directory, so the scratch directory has to exist before the first write.
 */
#include "core/data_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/computation.hpp"
#include "core/data_file_error.hpp"
#include "data_fixture.hpp"
#include "test_support.hpp"

namespace kavlor {
namespace {

using testing::DataSetFiles;

// Declared in this namespace, the name hides the C library function nan that <cmath> may put in
// the global one.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Builds a substance with equal weight fractions from pairs of atomic number and symbol. The
// symbol text appears in the expected messages, as in "Z 1 (H)".
Substance substance_of(std::initializer_list<std::pair<int, const char*>> elements) {
  Substance substance;
  for (const auto& [z, symbol] : elements) {
    // element_count is the index of the next free entry and moves only after both fields are set.
    substance.atomic_numbers[substance.element_count] = z;
    substance.symbols[substance.element_count] = symbol;
    ++substance.element_count;
  }
  // Runs after the count is final, because each fraction is 1 divided by it: 0.5 each for two
  // elements. An empty list skips the loop, so there is no division by zero.
  for (int i = 0; i < substance.element_count; ++i)
    substance.weight_fractions[i] = 1.0f / static_cast<float>(substance.element_count);
  return substance;
}

// Hydrogen stands first, and the cases that empty a whole file expect the message to name it.
// Swapping the two would change those messages to oxygen.
const Substance water = substance_of({{1, "H "}, {8, "O "}});

// The error's one line: its files, then its problem.
std::string file_message(std::string_view path, std::string_view problem) {
  return std::string(path) + ": " + std::string(problem);
}

// A computed coefficient depends on the conversion factor, the fits and the edges together, so the
// message names the three files rather than blaming one.
std::string computed_message(std::string_view problem) {
  return "param/param.bin, param/quilvane.bin, param/edges.bin: " + std::string(problem);
}

// The synthetic set with the param records rewritten: `factor(z)` for 1..count.
void rewrite_param(DataSetFiles& files, int count, const std::function<double(int)>& factor) {
  // The position of a param record decides which element it belongs to, so a factor cannot be
  // replaced by appending a record; the whole file is built anew.
  files.param.clear();
  // With a count of 46, silver (Z 47) is the first element without a record.
  for (int z = 1; z <= count; ++z) files.add_param(z, factor(z));
}

// Scattering fits and a K-region fit for hydrogen and oxygen, leaving out `left_out` of oxygen.
std::string quilvane_without(std::string_view left_out) {
  // Starts from empty files, so the result holds nothing but the records added below. Hydrogen
  // keeps its three fits, and the message must therefore name oxygen.
  DataSetFiles files;
  for (const int z : {1, 8})
    for (const char* code : {"K ", "SC", "SI"})
      if (z == 1 || code != left_out) files.add_coefficient(code, z, 0, 1.0);
  return files.quilvane;
}

// Each damage of a complete data set that reads well, with the box it gives.
TEST(DataCheck, AnElementWhoseDataIsMissingOrSpoiltStopsTheComputationNamingIt) {
  struct Case {
    const char* name;
    std::function<void(DataSetFiles&)> damage;
    Substance substance;
    std::string message;
  };
  // Cases that add a record rely on the later record winning over the one in the synthetic set. A
  // K edge of 0 keV is reported as no edge at all, because 0 is what an unfilled slot holds,
  // whereas a conversion factor of 0 is reported as a bad value. In the overflow case ln E is 0 at
  // 1 keV, so the fit is exp of its power 0 term alone: exp(1000) is infinite, and exp(-1000) in
  // the next case becomes 0.
  const Case cases[] = {
      {"param.bin empty", [](DataSetFiles& f) { f.param.clear(); }, water,
       file_message("param/param.bin", "holds no record for Z 1 (H)")},
      {"param.bin cut after 46 records",
       [](DataSetFiles& f) { rewrite_param(f, 46, [](int z) { return 2.0 * z; }); },
       substance_of({{47, "Ag"}}), file_message("param/param.bin", "holds no record for Z 47 (Ag)")},
      {"a conversion factor of 0",
       [](DataSetFiles& f) { rewrite_param(f, 92, [](int z) { return z == 8 ? 0.0 : 2.0 * z; }); }, water,
       file_message("param/param.bin",
                    "gives Z 8 (O) the conversion factor 0, not a finite positive number")},
      {"a conversion factor that is no number",
       [](DataSetFiles& f) { rewrite_param(f, 92, [](int z) { return z == 1 ? -nan : 2.0 * z; }); }, water,
       file_message("param/param.bin",
                    "gives Z 1 (H) the conversion factor nan, not a finite positive number")},
      {"quilvane.bin empty", [](DataSetFiles& f) { f.quilvane.clear(); }, water,
       file_message("param/quilvane.bin", "holds no coherent-scattering fit (code \"SC\") for Z 1 (H)")},
      {"no incoherent fit", [](DataSetFiles& f) { f.quilvane = quilvane_without("SI"); }, water,
       file_message("param/quilvane.bin", "holds no incoherent-scattering fit (code \"SI\") for Z 8 (O)")},
      {"no K-region fit", [](DataSetFiles& f) { f.quilvane = quilvane_without("K "); }, water,
       file_message("param/quilvane.bin",
                    "holds no photoelectric fit above the K edge (code \"K \") for Z 8 (O)")},
      {"a fit term that is no number", [](DataSetFiles& f) { f.add_coefficient("M ", 8, 1, nan); }, water,
       file_message("param/quilvane.bin",
                    "gives Z 8 (O) the value nan for power 1 of its photoelectric fit of the M region, not a "
                    "finite number")},
      {"an infinite fit term", [](DataSetFiles& f) { f.add_coefficient("SI", 1, 3, -inf); }, water,
       file_message(
           "param/quilvane.bin",
           "gives Z 1 (H) the value -inf for power 3 of its incoherent-scattering fit, not a finite number")},
      {"edges.bin empty", [](DataSetFiles& f) { f.edges.clear(); }, water,
       file_message("param/edges.bin", "holds no K edge for Z 1 (H)")},
      {"a K edge of 0 keV", [](DataSetFiles& f) { f.add_edge("K ", 8, 0.0, 7.0); }, water,
       file_message("param/edges.bin", "holds no K edge for Z 8 (O)")},
      {"a negative K edge", [](DataSetFiles& f) { f.add_edge("K ", 8, -0.5, 7.0); }, water,
       file_message("param/edges.bin", "gives Z 8 (O) the K edge energy -0.5, not a finite positive number")},
      {"an edge energy that is no number", [](DataSetFiles& f) { f.add_edge("M5", 1, nan, 2.0); }, water,
       file_message("param/edges.bin", "gives Z 1 (H) the M5 edge energy nan, not a finite number")},
      {"an infinite jump ratio", [](DataSetFiles& f) { f.add_edge("L1", 8, 0.02, inf); }, water,
       file_message("param/edges.bin", "gives Z 8 (O) the L1 jump ratio inf, not a finite number")},
      // Finite data whose evaluation still overflows or underflows.
      {"a fit whose value overflows", [](DataSetFiles& f) { f.add_coefficient("SC", 1, 0, 1000.0); }, water,
       computed_message(
           "give Z 1 (H) at 1 keV the coherent-scattering (SIGMA COHER.) coefficient inf cm^2/g, "
           "not a finite positive number")},
      {"a fit whose value underflows", [](DataSetFiles& f) { f.add_coefficient("SI", 8, 0, -1000.0); },
       substance_of({{8, "O "}}),
       computed_message(
           "give Z 8 (O) at 1 keV the incoherent-scattering (SIGMA INCOHER.) coefficient 0 cm^2/g, "
           "not a finite positive number")},
      // The L1 ratio divides from the lowest point of the L region on.
      {"a jump ratio of 0 below the K edge", [](DataSetFiles& f) { f.add_edge("L1", 26, 2000.0, 0.0); },
       substance_of({{1, "H "}, {26, "Fe"}}),
       computed_message(
           "give Z 26 (Fe) at 1.25805 keV the photoelectric (TAU) coefficient inf cm^2/g, not a finite "
           "positive number")},
  };
  testing::ScratchDirectory scratch;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new state for each case keeps data and results of the previous case from hiding the
    // damage.
    CoreState state;
    DataSetFiles files = testing::synthetic_data_set();
    testing::write_data_set(".", files);
    // Must succeed: an exception here is outside the try block and fails the test. It also
    // provides the results that the refused run has to leave alone.
    load_data_and_compute(state, c.substance, AdditionalEnergyList{});
    const ResultArrays before = state.result_arrays;

    // Works on the same files object that was just written, so the damage is the one difference
    // between the two runs.
    c.damage(files);
    testing::write_data_set(".", files);
    try {
      load_data_and_compute(state, c.substance, AdditionalEnergyList{});
      // Reached only when the damaged set was accepted, as a throw leaves the block before it.
      ADD_FAILURE() << "no error";
    } catch (const DataFileError& error) {
      EXPECT_EQ(error.kind(), DataFileError::Kind::missing_data);
      // Records are counted from 1, so 0 marks an error that points at no single record.
      EXPECT_EQ(error.record(), 0);
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    // A refused computation leaves the last results.
    EXPECT_EQ(state.result_arrays.energies, before.energies);
    // Energies and coefficients are both compared, since a run refused halfway could have replaced
    // just one of them.
    EXPECT_EQ(state.result_arrays.coefficients, before.coefficients);
  }
}

// The energies the program may meet: the default list, the edges, and
// additional energies over the whole range the energy grid accepts.
AdditionalEnergyList wide_energies() {
  AdditionalEnergyList list;
  // The list is filled to its limit, and count has to be set separately below because resizing the
  // vector does not change it.
  list.energies.resize(max_additional_energies);
  // Spaces the energies evenly in the logarithm. The first is 0.001 x 10^0 = 0.001 keV; dividing
  // by the limit minus 1 makes the last exponent exactly 1, which gives 0.001 x 10^7 = 10000 keV.
  for (int i = 0; i < max_additional_energies; ++i)
    list.energies[i] = static_cast<float>(1.0e-3 * std::pow(1.0e7, i / (max_additional_energies - 1.0)));
  list.count = max_additional_energies;
  return list;
}

// Whatever the data set holds, it must give every element what a
// computation needs, and coefficients that pass the same check.
TEST(DataCheck, TheBundledDataGivesEveryElementWhatItNeeds) {
  testing::ScratchDirectory scratch;
  testing::write_data_set(".", DataSetFiles{});
  // The directory has to go first, because a link cannot be created under a name that is taken.
  std::filesystem::remove_all("param");
  // The data is linked, not copied: anything written below param from here on would land in the
  // source tree.
  std::filesystem::create_directory_symlink(testing::source_dir() / "param", "param");
  // One state serves the whole loop, so each load also has to replace what the previous element
  // left.
  CoreState state;
  for (int z = 1; z <= max_elements; ++z) {
    SCOPED_TRACE(z);
    // A single element gets the weight fraction 1, so its coefficients are not diluted by another
    // element.
    Substance element = substance_of({{z, ""}});
    EXPECT_NO_THROW(load_data_and_compute(state, element, wide_energies()));
  }
}

}  // namespace
}  // namespace kavlor
