// Grids: columns from their template, the declared most rows, cells beyond
// the rows ignored, values and their absence, inserting and deleting rows,
// the current cell.

#include "kit/grids.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "kit/resource_error.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"

namespace {

namespace kt = kit::testing;
namespace kd = kit::driver;
using kit::driver::Script;

// Builds a dialog with one grid from resource texts held in this file, then drives the grid in two
// ways: through the WGrid calls a program makes, and through scripted typing as a user does. SetUp
// registers the texts and loads dialog 920, so each test starts from a loaded dialog. Tests with
// user input also show it, create a kd::Run with the steps and then wait for messages, and it is
// during that wait that the steps are carried out. Results are read back both as values and as the
// text a cell shows. Cells are addressed column first, then row, both from 1.
constexpr const char* grid_dialog = R"(920 DIALOG 0, 0, 388, 80
STYLE WS_CAPTION | WS_SYSMENU
CAPTION "Grid"
BEGIN
    CONTROL         "", 1005, "ISSGRID", WS_VSCROLL | 0x380, 20, 20, 154, 40
    DEFPUSHBUTTON   "OK", 1, 324, 48, 40, 14
END
)";
// The grid line gives control id, number of columns, most rows and column template: 1005 has 3
// columns, at most 10 rows, and takes its columns from 921.
constexpr const char* grid_text = "[Ranges]\n[Grids]\n1005 3 10 921\n[Formats]\n";

// The column template: element symbol, weight fraction, a read-only row number.
constexpr const char* column_template = R"(921 DIALOG 0, 0, 1000, 16
BEGIN
    CONTROL "ELEMENT", 1006, "Edit", WS_BORDER, 0, 0, 58, 16
    CONTROL "WEIGHT FRACTION", 1007, "REALEDIT", WS_BORDER | 0x6, 58, 0, 85, 16
    CONTROL "ID", 1008, "INTEGEREDIT", ES_READONLY | WS_BORDER, 143, 0, 40, 16
END
)";
// Column 1 takes two characters, column 2 values from 0 to 1. The tests on typed cells rely on
// both limits.
constexpr const char* column_text = "[Lengths]\n1006 2\n[Ranges]\n1007 0.0000 1.0000\n1008 1 10\n";

class Grids : public ::testing::Test {
 protected:
  // The overrides have to be in place before WDialogLoad, which reads them.
  void SetUp() override {
    kt::set_resource_override("dialogs/920.rc", std::string(grid_dialog));
    kt::set_resource_override("dialogs/920.txt", std::string(grid_text));
    kt::set_resource_override("dialogs/921.rc", std::string(column_template));
    kt::set_resource_override("dialogs/921.txt", std::string(column_text));
    kit::WDialogLoad(920);
  }
  // Messages of other types are dropped on the way. A script has to click OK for this to return; a
  // step that cannot be done comes out of the wait as an exception.
  static void run_until_ok() {
    int type = 0;
    kit::Message message;
    do kit::wait_for_message(type, message);
    while (type != kit::PushButton);
  }
};

TEST_F(Grids, ColumnsComeFromTheTemplateNamedInTheTextResource) {
  EXPECT_EQ(kt::grid_headings(920, 1005), (std::vector<std::string>{"ELEMENT", "WEIGHT FRACTION", "ID"}));
  EXPECT_EQ(kt::grid_max_rows(920, 1005), 10);
  EXPECT_EQ(kt::field_kind(920, 1005), kit::ControlKind::Grid);
}

TEST_F(Grids, RowsAreCutToTheDeclaredMostWithoutAWord) {
  struct Case {
    int asked, rows;
  };
  // 140 rows become 10 and -2 becomes 0; the check after the loop makes sure that no error was
  // recorded for either.
  for (const Case c : {Case{3, 3}, Case{10, 10}, Case{140, 10}, Case{0, 0}, Case{-2, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.asked);
    kit::WGridRows(1005, c.asked);
    EXPECT_EQ(kit::query_grid_info(1005, 3), c.rows);
  }
  EXPECT_TRUE(kt::kit_errors().empty());
}

TEST_F(Grids, CellsBeyondTheRowsAreIgnored) {
  kit::WGridRows(1005, 2);
  kit::WGridPutCellString(1005, 1, 3, "Fe");
  kit::WGridPutCellReal(1005, 2, 3, 0.5f);
  kit::WGridPutCellString(1005, 4, 1, "no column");
  // Row 3 comes into being after the writes to it. Its cells being empty shows that those writes
  // were dropped and not kept for later.
  kit::WGridRows(1005, 3);
  EXPECT_EQ(kit::WInfoGridCell(1005, 1, 3, 1), 0);
  EXPECT_EQ(kit::WInfoGridCell(1005, 2, 3, 1), 0);
  // An empty cell reads as blanks in the length asked for, here 2.
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 3, 2), "  ");
  EXPECT_EQ(kit::WGridGetCellReal(1005, 2, 3), kit::undefined_real);
  EXPECT_TRUE(kt::kit_errors().empty());
}

TEST_F(Grids, RealsShowFiveSignificantDigits) {
  struct Case {
    float value;
    const char* shown;
  };
  // Leading zeros do not count as digits: 0.0012345 keeps all five, while 1234.56 is rounded to
  // 1234.6. Trailing zeros are left off, so 1.0 shows as 1.
  const Case cases[] = {{0.5f, "0.5"},        {1.0f, "1"},          {0.0012345f, "0.0012345"},
                        {1234.56f, "1234.6"}, {12.3981f, "12.398"}, {0.0f, "0"}};
  kit::WGridRows(1005, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    kit::WGridPutCellReal(1005, 2, 1, c.value);
    EXPECT_EQ(kt::grid_cell(920, 1005, 2, 1), c.shown);
  }
  kit::WGridPutCellInteger(1005, 3, 1, 7);
  EXPECT_EQ(kt::grid_cell(920, 1005, 3, 1), "7");
}

TEST_F(Grids, TypedCellsHoldAValueOnlyWhenTheyHoldOne) {
  kit::WGridRows(1005, 3);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script()
                  .cell(920, 1005, 1, 1, "Fee")  // two characters at most
                  .cell(920, 1005, 2, 1, "0.25")
                  .cell(920, 1005, 1, 2, "C")
                  .cell(920, 1005, 2, 2, "1.5")  // brought to the column's highest value
                  .cell(920, 1005, 1, 3, "  ")
                  .cell(920, 1005, 2, 3, "abc")
                  .cell(920, 1005, 3, 3, "5")  // read-only: nothing happens
                  .click(920, 1));
  run_until_ok();
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 1, 2), "Fe");
  EXPECT_EQ(kit::WGridGetCellReal(1005, 2, 1), 0.25f);
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 2, 2), "C ");
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 2, 72), "C" + std::string(71, ' '));
  EXPECT_EQ(kit::WGridGetCellReal(1005, 2, 2), 1.0f);
  // A typed value brought into the range shows with the decimals of the limit in the resource
  // text, unlike a 1.0 put there by the program, which shows as 1.
  EXPECT_EQ(kt::grid_cell(920, 1005, 2, 2), "1.0000");
  // One line per row. Row 3 holds nothing at all: blanks are no text, abc is no number, and the 5
  // went to a read-only column.
  const int held[3][3] = {{1, 1, 0}, {1, 1, 0}, {0, 0, 0}};
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      EXPECT_EQ(kit::WInfoGridCell(1005, column, row, 1), held[row - 1][column - 1]);
    }
  EXPECT_EQ(kit::WGridGetCellReal(1005, 2, 3), kit::undefined_real);
}

// A character that does not fit the length asked whole leaves '?', never the
// blank of a one-letter symbol: "Fé" is no "F ". The whole text is there too.
TEST_F(Grids, FixedLengthReadsNeverTurnACharacterIntoABlank) {
  kit::WGridRows(1005, 2);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script().cell(920, 1005, 1, 1, "F\u00e9").cell(920, 1005, 1, 2, "H\u00e4").click(920, 1));
  run_until_ok();
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 1, 2), "F?");
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 2, 2), "H?");
  // The length counts UTF-8 bytes: F takes one and é two, so a length of 4 leaves one blank, while
  // a length of 2 would cut é in half and gives the question mark instead. The column's own limit
  // of 2 counts characters, so the whole symbol could be typed.
  EXPECT_EQ(kit::WGridGetCellString(1005, 1, 1, 4), "F\u00e9 ");
  EXPECT_EQ(kit::WGridGetCellText(1005, 1, 1), "F\u00e9");
  EXPECT_EQ(kit::WGridGetCellText(1005, 1, 2), "H\u00e4");
}

TEST_F(Grids, InsertingPutsABlankRowAtThePositionUpToTheMost) {
  kit::WGridRows(1005, 1);
  kit::WGridPutCellInteger(1005, 3, 1, 1);
  kit::WGridInsertRows(1005, 1, 1);
  EXPECT_EQ(kit::query_grid_info(1005, 3), 2);
  EXPECT_EQ(kit::WInfoGridCell(1005, 3, 1, 1), 0);
  EXPECT_EQ(kt::grid_cell(920, 1005, 3, 2), "1");
  kit::WGridInsertRows(1005, 3, 1);  // after the last row
  EXPECT_EQ(kit::query_grid_info(1005, 3), 3);
  // Of the 20 rows asked for, 7 fit on top of the 3 there. The value 1 moves from row 2 to row 9,
  // and the next insertion into the full grid leaves it there.
  kit::WGridInsertRows(1005, 1, 20);  // no more than the most
  EXPECT_EQ(kit::query_grid_info(1005, 3), 10);
  kit::WGridInsertRows(1005, 1, 1);
  EXPECT_EQ(kit::query_grid_info(1005, 3), 10);
  EXPECT_EQ(kt::grid_cell(920, 1005, 3, 9), "1");  // nothing pushed out
}

TEST_F(Grids, DeletingClosesTheGap) {
  kit::WGridRows(1005, 3);
  for (int row = 1; row <= 3; ++row) kit::WGridPutCellInteger(1005, 3, row, row);
  kit::WGridDeleteRows(1005, 2, 1);
  EXPECT_EQ(kit::query_grid_info(1005, 3), 2);
  EXPECT_EQ(kt::grid_cell(920, 1005, 3, 1), "1");
  EXPECT_EQ(kt::grid_cell(920, 1005, 3, 2), "3");
  kit::WGridDeleteRows(1005, 5, 1);  // no such row
  // Asks for 9 rows from row 2 on, where just one is left; the count is cut to what exists.
  kit::WGridDeleteRows(1005, 2, 9);  // to the end
  EXPECT_EQ(kit::query_grid_info(1005, 3), 1);
  kit::WGridDeleteRows(1005, 1, 1);
  EXPECT_EQ(kit::query_grid_info(1005, 3), 0);
  // A grid without rows reports 0 as its current row.
  EXPECT_EQ(kit::query_grid_info(1005, 5), 0);
}

TEST_F(Grids, TheCurrentRowFollowsTheUser) {
  kit::WGridRows(1005, 4);
  EXPECT_EQ(kit::query_grid_info(1005, 5), 1);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script()
                  .current_cell(920, 1005, 2, 3)
                  .check("row 3", [] { EXPECT_EQ(kit::query_grid_info(1005, 5), 3); })
                  .cell(920, 1005, 1, 2, "H")
                  .check("row 2", [] { EXPECT_EQ(kit::query_grid_info(1005, 5), 2); })
                  .click(920, 1));
  run_until_ok();
  EXPECT_TRUE(run.finished());
  // Typing into a cell makes it the current one, so the column is that of the last cell typed
  // into, not the 2 set first.
  EXPECT_EQ(kt::grid_current_column(920, 1005), 1);
}

TEST_F(Grids, ACellOutsideTheGridFailsTheScript) {
  kit::WGridRows(1005, 2);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script().cell(920, 1005, 1, 3, "H"));
  ::testing::TestPartResultArray failures;
  bool thrown = false;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    try {
      run_until_ok();
    } catch (const kd::DriverExhausted& e) {
      thrown = true;
      // Still inside the reporter's scope: a wrong text here adds a second failure, which the
      // count of 1 below then exposes.
      EXPECT_EQ(std::string(e.what()),
                "type \"H\" into cell (1, 3) of 920/1005: grid 1005 has no cell (1, 3): 2 rows");
    }
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(failures.size(), 1);
}

TEST_F(Grids, AGridNeedsAsManyTemplateControlsAsItsColumns) {
  // Replaces the text from SetUp, and the load below reads it anew. The grid stands on its second
  // line, the one the message names.
  kt::set_resource_override("dialogs/920.txt", "[Grids]\n1005 4 10 921\n");
  // The inner try checks the message and throws again, so that EXPECT_THROW can check the type.
  EXPECT_THROW(
      {
        try {
          kit::WDialogLoad(920);
        } catch (const kit::ResourceError& error) {
          EXPECT_STREQ(error.what(),
                       "dialogs/920.txt line 2: grid 1005 has 4 columns but template 921 only 3 controls");
          throw;
        }
      },
      kit::ResourceError);
}

}  // namespace
