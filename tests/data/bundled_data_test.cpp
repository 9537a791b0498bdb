// The committed param/, decoded with the program's own readers: every
// element 1..92 complete, every record within the program's room and its
// tables' ranges, and the units the evaluation expects (keV, cm^2/g).

#include "bundled_data.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "core/computation.hpp"
#include "core/core_state.hpp"
#include "core/cross_section_evaluation.hpp"
#include "core/cross_section_tables.hpp"
#include "core/data_file_records.hpp"
#include "core/substance.hpp"

namespace kavlor {
namespace {

using testing::BundledData;

constexpr std::array<const char*, 12> edge_codes = {"K ", "L1", "L2", "L3", "M1", "M2",
                                                    "M3", "M4", "M5", "N1", "N2", "N3"};

std::string text(const Code& code) {
  return std::string(code.begin(), code.end());
}

class BundledDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data_ = testing::load_bundled_data().release(); }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  static const BundledData& data() { return *data_; }

 private:
  static BundledData* data_;
};
BundledData* BundledDataTest::data_ = nullptr;

TEST_F(BundledDataTest, EveryFileIsReadWholeAndFitsTheProgramsRoom) {
  const auto& counts = data().counts;
  const auto& in_files = data().file_counts;
  // Nothing was skipped for want of room: every record of a file was stored.
  EXPECT_EQ(counts.param_count, in_files.param_count);
  EXPECT_EQ(counts.coefficient_count, in_files.coefficient_count);
  EXPECT_EQ(counts.edge_count, in_files.edge_count);
  EXPECT_EQ(counts.line_count, in_files.line_count);

  EXPECT_EQ(counts.param_count, max_param_records);  // one per element
  EXPECT_EQ(counts.coefficient_count, 92 * 19);      // 4 + 3 + 2 + 2 + 4 + 4 terms per element
  EXPECT_EQ(counts.edge_count, max_edge_records);    // 12 per element
  EXPECT_GT(counts.line_count, 1000);
  EXPECT_LE(counts.line_count, max_line_records);
  EXPECT_EQ(data().scattering_file_count, 92);
}

TEST_F(BundledDataTest, ParamRecordsListTheElementsInOrderWithTheirFactors) {
  const struct {
    int z;
    const char* symbol;
  } symbols[] = {{1, "H "},  {2, "He"},  {26, "Fe"}, {53, "I "},
                 {82, "Pb"}, {84, "Po"}, {91, "Pa"}, {92, "U "}};
  for (const auto& c : symbols) {
    SCOPED_TRACE(c.z);
    EXPECT_EQ(text(data().records.param_records[c.z - 1].symbol), c.symbol);
  }
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    const ParamRecord& record = data().records.param_records[z - 1];
    EXPECT_EQ(record.atomic_number, z);
    EXPECT_NE(record.symbol[0], ' ');
    EXPECT_GE(record.value_2, 0.0);  // density, 0 where unknown
    // The factor from barns/atom to cm^2/g is the atomic weight over
    // N_A x 1e-24 = 0.60221; McMaster's factors were rounded to 4 digits.
    const double weight = record.value_1;
    EXPECT_GT(weight, z);
    EXPECT_NEAR(data().tables.conversion_factors[z - 1], weight / 0.60221, 0.002 * weight / 0.60221);
  }
}

TEST_F(BundledDataTest, EveryElementHasEachFitTermOnceWithinItsFit) {
  const std::map<std::string, int> terms = {{"K ", 4}, {"L ", 3}, {"M ", 2}, {"N ", 2}, {"SC", 4}, {"SI", 4}};
  std::map<std::tuple<int, std::string, int>, int> seen;
  for (int i = 0; i < data().counts.coefficient_count; ++i) {
    const CoefficientRecord& record = data().records.coefficient_records[i];
    SCOPED_TRACE("record " + std::to_string(i + 1));
    const auto fit = terms.find(text(record.code));
    ASSERT_NE(fit, terms.end()) << text(record.code);
    ASSERT_GE(record.atomic_number, 1);
    ASSERT_LE(record.atomic_number, 92);
    ASSERT_GE(record.power, 0);
    ASSERT_LT(record.power, fit->second);
    ++seen[{record.atomic_number, fit->first, record.power}];
  }
  for (int z = 1; z <= 92; ++z) {
    for (const auto& [code, count] : terms) {
      for (int power = 0; power < count; ++power) {
        EXPECT_EQ((seen[{z, code, power}]), 1) << "element " << z << " fit " << code << " power " << power;
      }
    }
  }
}

TEST_F(BundledDataTest, EveryElementHasItsPhotoelectricAboveKAndScatteringFits) {
  const auto nonzero = [](const auto& fit) {
    return std::any_of(fit.begin(), fit.end(), [](double a) { return a != 0; });
  };
  const auto& t = data().tables;
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    EXPECT_TRUE(nonzero(t.photo_fit_k[z - 1]));
    EXPECT_TRUE(nonzero(t.coherent_fit[z - 1]));
    EXPECT_TRUE(nonzero(t.incoherent_fit[z - 1]));
    // An element with an L3 edge above 1 keV needs its L fit there, and one
    // with an M5 edge above 1 keV its M fit.
    if (t.edge_energies[z - 1][edge_l3] > 1.0) {
      EXPECT_TRUE(nonzero(t.photo_fit_l[z - 1]));
    }
    if (t.edge_energies[z - 1][edge_m5] > 1.0) {
      EXPECT_TRUE(nonzero(t.photo_fit_m[z - 1]));
    }
  }
}

TEST_F(BundledDataTest, ApplyingTheRecordsReportsNoRecordAsBadOrOutOfRange) {
  CrossSectionTables tables;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  apply_data_records(data().records, data().counts.coefficient_count, data().counts.edge_count, tables);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
}

TEST_F(BundledDataTest, EveryElementHasTwelveEdgeRecordsInSlotOrder) {
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    double previous = 1e9;  // keV
    for (int slot = 0; slot < 12; ++slot) {
      const EdgeRecord& record = data().records.edge_records[12 * (z - 1) + slot];
      SCOPED_TRACE(edge_codes[slot]);
      EXPECT_EQ(text(record.code), edge_codes[slot]);
      EXPECT_EQ(record.atomic_number, z);
      EXPECT_EQ(record.third_value, 0.0);
      EXPECT_GE(record.energy, 0.0);
      if (record.energy == 0) {
        EXPECT_EQ(record.jump_ratio, 0.0);
        continue;
      }
      EXPECT_GE(record.jump_ratio, 1.0);
      if (slot == edge_l1) {
        EXPECT_EQ(record.jump_ratio, 1.16);
      }
      if (slot == edge_l2) {
        EXPECT_EQ(record.jump_ratio, 1.41);
      }
      // Deeper shells bind harder (unresolved subshells share an energy);
      // the shallow levels of light elements, below 0.1 keV, are left out,
      // where the tables blur them.
      if (record.energy > 0.1) {
        EXPECT_LE(record.energy, previous);
      }
      previous = record.energy;
    }
    EXPECT_GT(data().tables.edge_energies[z - 1][edge_k], 0.0);
  }
}

TEST_F(BundledDataTest, EdgeEnergiesAreInKev) {
  const struct {
    int z;
    EdgeSlot slot;
    double kev;
  } cases[] = {
      {1, edge_k, 0.014},    {8, edge_k, 0.537},   {26, edge_k, 7.112},  {29, edge_l3, 0.932},
      {82, edge_k, 88.006},  {82, edge_l1, 15.86}, {82, edge_m5, 2.484}, {82, edge_n1, 0.8918},
      {92, edge_l3, 17.167}, {84, edge_k, 93.105}, {91, edge_m1, 5.367},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.z) + " " + edge_codes[c.slot]);
    EXPECT_DOUBLE_EQ(data().tables.edge_energies[c.z - 1][c.slot], c.kev);
  }
}

TEST_F(BundledDataTest, ScatteringFactorsAddUpToTheElectronCount) {
  // Cromer-Mann: f(0) = a1 + a2 + a3 + a4 + c = Z for a neutral atom; the
  // record holds a1 b1 a2 b2 a3 b3 a4 b4 c d1 d2 d3 d4.
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    const auto& v = data().records.scattering_records[z - 1];
    EXPECT_NEAR(v[0] + v[2] + v[4] + v[6] + v[8], z, 0.01 * z);
    for (int b : {1, 3, 5, 7}) EXPECT_GT(v[b], 0.0);
    for (int d : {9, 10, 11, 12}) EXPECT_EQ(v[d], 0.0);
  }
}

TEST_F(BundledDataTest, EmissionLinesBelongToTheirElementAndLieBelowItsKEdge) {
  int previous_z = 0;
  for (int i = 0; i < data().counts.line_count; ++i) {
    const LineRecord& line = data().records.line_records[i];
    SCOPED_TRACE("line record " + std::to_string(i + 1));
    ASSERT_GE(line.atomic_number, 1);
    ASSERT_LE(line.atomic_number, 92);
    EXPECT_GE(line.atomic_number, previous_z);
    previous_z = line.atomic_number;
    EXPECT_EQ(line.symbol, data().records.param_records[line.atomic_number - 1].symbol);
    EXPECT_NE(std::string("KLM").find(line.name[0]), std::string::npos)
        << std::string(line.name.begin(), line.name.end());
    EXPECT_GT(line.value_1, 0.0);
    EXPECT_LT(line.value_1, data().tables.edge_energies[line.atomic_number - 1][edge_k]);
    EXPECT_GT(line.value_2, 0.0);
    EXPECT_LE(line.value_2, 1.0);
    EXPECT_EQ(line.value_3, 0.0);
  }
}

TEST_F(BundledDataTest, PhotoelectricAbsorptionJumpsUpAcrossEveryEdgeAboveOneKev) {
  // Each region's fit meets the next one at the edge between them, so every
  // edge the program shows must be a step up: 0.01 % below against 0.01 %
  // above. This holds at M5 of Z 61..69 too, whose fit below M5 comes from
  // xraylib since McMaster's table only repeats the M fit there.
  for (int z = 1; z <= 92; ++z) {
    for (int slot = 0; slot < 12; ++slot) {
      const double edge = data().tables.edge_energies[z - 1][slot];
      if (edge <= 1.0) continue;
      SCOPED_TRACE(std::to_string(z) + " " + edge_codes[slot] + " at " + std::to_string(edge) + " keV");
      const auto photo = [&](double energy) {
        return element_photo_coefficient(data().tables, z,
                                         wavelength_from_energy(static_cast<float>(energy)));
      };
      EXPECT_GT(photo(edge * 1.0001), photo(edge * 0.9999));
    }
  }
}

TEST(BundledDataComputation, EveryElementComputesFinitePositiveCoefficients) {
  const kavlor::testing::ScratchDirectory scratch;
  std::filesystem::copy(testing::source_dir() / "param", "param");
  CoreState state;
  const AdditionalEnergyList no_energies;
  for (int z = 1; z <= 92; ++z) {
    SCOPED_TRACE(z);
    Substance element;
    element.element_count = 1;
    element.atomic_numbers[0] = z;
    element.weight_fractions[0] = 1.0f;
    load_data_and_compute(state, element, no_energies);
    const ResultArrays& results = state.result_arrays;
    ASSERT_GE(results.energies.size(), 25u);
    ASSERT_EQ(results.coefficients.size(), results.energies.size());
    for (std::size_t i = 0; i < results.energies.size(); ++i) {
      for (float value : results.coefficients[i]) {
        EXPECT_TRUE(std::isfinite(value) && value > 0) << value << " at " << results.energies[i] << " keV";
      }
    }
  }
}

}  // namespace
}  // namespace kavlor
