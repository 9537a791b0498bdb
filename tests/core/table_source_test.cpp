/*
 * Checks the path from result arrays to a displayed table: compute_mean_free_path fills one array
 * from the others, then prepare_table_source selects by mode what a TableSource shows. Mode 1
 * gives a live view of the coefficients, so later changes to the results show through it; mode 2
 * takes a copy of the mean free paths, which later computations leave alone. Cells are addressed
 * from 1, and the bounds are checked at each access.
 */
#include "core/table_source.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/mean_free_path.hpp"

namespace kavlor {
namespace {

// Three result energies with total coefficients 0.25, 0.5 and 4 cm^2/g.
ResultArrays three_results() {
  // Energies and coefficient rows must stay equally long, since row i belongs to energy i. The
  // fourth column is the total, here the sum of the other three. The mean free paths stay empty
  // until they are computed.
  ResultArrays results;
  results.energies = {1.0f, 10.0f, 100.0f};
  results.coefficients = {{0.1f, 0.05f, 0.1f, 0.25f}, {0.2f, 0.1f, 0.2f, 0.5f}, {1.0f, 1.0f, 2.0f, 4.0f}};
  return results;
}

TEST(ComputeMeanFreePath, IsTheReciprocalOfTotalCoefficientTimesDensity) {
  ResultArrays results = three_results();
  // 0.25 x 2 = 0.5 gives 2, 0.5 x 2 = 1 gives 1, and 4 x 2 = 8 gives 0.125. These values are exact
  // in binary, so comparing with == is sound.
  compute_mean_free_path(results, 2.0f);
  EXPECT_EQ(results.mean_free_path, (std::vector<float>{2.0f, 1.0f, 0.125f}));
  compute_mean_free_path(results, -4.0f);  // not refused here
  EXPECT_EQ(results.mean_free_path, (std::vector<float>{-1.0f, -0.5f, -0.0625f}));
  compute_mean_free_path(results, 0.0f);
  EXPECT_EQ(results.mean_free_path[0], std::numeric_limits<float>::infinity());

  // Product and reciprocal in single precision: formed in double, 1 / (1.3 x
  // 7.87) would round to 0.09774216 instead.
  results.coefficients[0][total] = 1.3f;
  compute_mean_free_path(results, 7.87f);
  // Storing the product in a float rounds it before the division, the same order of rounding the
  // function has to follow.
  const float attenuation = 1.3f * 7.87f;
  EXPECT_EQ(results.mean_free_path[0], 1.0f / attenuation);
  EXPECT_EQ(results.mean_free_path[0], 0.0977421552f);
}

TEST(ComputeMeanFreePath, TakesItsLengthFromTheLatestEnergies) {
  ResultArrays results = three_results();
  compute_mean_free_path(results, 1.0f);
  results.energies.pop_back();
  results.coefficients.pop_back();
  // The array still holds three paths from the first call; it must shrink to two, or a path
  // without an energy would remain.
  compute_mean_free_path(results, 1.0f);
  EXPECT_EQ(results.mean_free_path, (std::vector<float>{4.0f, 2.0f}));
  // The assignment yields results itself, so the call works on the emptied object and must drop
  // the two old paths.
  compute_mean_free_path(results = ResultArrays{}, 1.0f);
  EXPECT_TRUE(results.mean_free_path.empty());
}

TEST(TableSource, PassesThroughItsStatesAsModesAndClearsSay) {
  ResultArrays results = three_results();
  compute_mean_free_path(results, 2.0f);
  TableSource source;
  EXPECT_TRUE(source.empty());

  struct Step {
    const char* name;
    int mode;  // 0 = clear_table_source
    int dialog_id, rows, columns;
  };
  // All steps act on the same source, so their order matters: mode 7 must keep the mean free path
  // table set before it, and mode 3 must keep the cleared state.
  const Step steps[] = {
      {"coefficients", 1, 113, 3, 4},
      {"mean free path", 2, 106, 3, 1},
      {"mean free path again", 2, 106, 3, 1},
      {"unknown mode changes nothing", 7, 106, 3, 1},
      {"clear", 0, 0, 0, 0},
      {"unknown mode after a clear stays none", 3, 0, 0, 0},
      {"coefficients after none", 1, 113, 3, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.mode == 0)
      clear_table_source(source);
    else
      prepare_table_source(step.mode, results, source);
    EXPECT_EQ(source.dialog_id, step.dialog_id);
    EXPECT_EQ(source.rows(), step.rows);
    EXPECT_EQ(source.columns(), step.columns);
  }
  // The last step left the coefficients selected, so column 4 of row 1 is the total of the first
  // energy.
  EXPECT_EQ(source.value(1, 4), 0.25f);
  EXPECT_EQ(source.value(3, 3), 2.0f);
}

TEST(TableSource, AMeanFreePathCopyHasARowForEachEnergyThatHasAPath) {
  struct Case {
    const char* name;
    std::size_t energies, paths, rows;
  };
  const Case cases[] = {
      {"as many paths as energies", 3, 3, 3},
      {"paths left from a computation with more energies", 2, 3, 2},
      {"paths left from a computation with fewer energies", 3, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultArrays results = three_results();
    compute_mean_free_path(results, 2.0f);
    // Resizing after the computation makes the lengths disagree on purpose; the copy must then
    // take the shorter one, so 3 energies with 2 paths give 2 rows.
    results.energies.resize(c.energies);
    results.coefficients.resize(c.energies);
    results.mean_free_path.resize(c.paths);
    TableSource paths;
    prepare_table_source(2, results, paths);
    // Fatal on a mismatch, because the loop below relies on these rows existing in the source.
    ASSERT_EQ(paths.rows(), static_cast<int>(c.rows));
    for (std::size_t row = 1; row <= c.rows; ++row)
      EXPECT_EQ(paths.value(static_cast<int>(row), 1), results.mean_free_path[row - 1]);
  }
}

TEST(TableSource, AMeanFreePathCopySurvivesARecomputation) {
  ResultArrays results = three_results();
  compute_mean_free_path(results, 2.0f);
  TableSource paths;
  prepare_table_source(2, results, paths);

  // A recomputation replaces every result array.
  results.coefficients = {{9.0f, 9.0f, 9.0f, 27.0f}, {1.0f, 1.0f, 1.0f, 3.0f}, {1.0f, 1.0f, 1.0f, 3.0f}};
  // The first and third paths are now 1/27 and 1/3 in the results, while the copy must still show
  // 2 and 0.125.
  compute_mean_free_path(results, 1.0f);
  EXPECT_EQ(paths.value(1, 1), 2.0f);
  EXPECT_EQ(paths.value(3, 1), 0.125f);
}

TEST(TableSource, ACellOutsideWhatItHoldsThrowsInsteadOfReadingStaleMemory) {
  ResultArrays results = three_results();
  compute_mean_free_path(results, 2.0f);
  TableSource coefficients;
  TableSource paths;
  // Never prepared, so it has no rows or columns and even cell (1, 1) lies outside.
  TableSource cleared;
  prepare_table_source(1, results, coefficients);
  prepare_table_source(2, results, paths);
  struct Cell {
    const TableSource* source;
    int row, column;
  };
  // Each cell is just past one limit: the coefficients span rows 1 to 3 and columns 1 to 4, the
  // paths rows 1 to 3 and column 1.
  const Cell outside[] = {{&coefficients, 0, 1}, {&coefficients, 4, 1}, {&coefficients, 1, 0},
                          {&coefficients, 1, 5}, {&paths, 4, 1},        {&paths, 1, 2},
                          {&cleared, 1, 1}};
  for (const Cell& cell : outside) {
    SCOPED_TRACE(::testing::Message() << "row " << cell.row << " column " << cell.column);
    EXPECT_THROW(cell.source->value(cell.row, cell.column), std::out_of_range);
  }
  EXPECT_EQ(coefficients.value(3, 4), 4.0f);
  EXPECT_EQ(paths.value(3, 1), 0.125f);

  // A recomputation with fewer energies (iron's 27 rows, then hydrogen's 25)
  // shrinks what the view sees before the source is prepared again.
  results.energies.pop_back();
  results.coefficients.pop_back();
  // Cell (3, 4) was readable a moment ago; the limit has to come from the current array, not from
  // the row count at preparation. Row 2 still exists and keeps its value.
  EXPECT_THROW(coefficients.value(3, 4), std::out_of_range);
  EXPECT_EQ(coefficients.value(2, 4), 0.5f);
}

}  // namespace
}  // namespace kavlor
