/*
 * Checks how text is split into rows of fields and how a field becomes a number only when it is
 * asked for. A table built from a string takes a second argument that serves as its name in error
 * messages. Building succeeds even when fields are malformed; the accessors then throw TableError.
 * Field indices count from 0 in calls but from 1 in messages.
 */
#include "tools/text_table.hpp"

#include <gtest/gtest.h>

#include "test_support.hpp"

namespace kavlor::data {
namespace {

TEST(TextTable, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const TextTable table("# header\n\n82 Pb K 8.63374e+00\r\n  # indented comment\n\t1  H\t.493002  \n",
                        "t.txt");
  ASSERT_EQ(table.rows().size(), 2u);
  EXPECT_EQ(table.rows()[0].line_number, 3);
  EXPECT_EQ(table.rows()[0].fields, (std::vector<std::string>{"82", "Pb", "K", "8.63374e+00"}));
  EXPECT_EQ(table.rows()[1].line_number, 5);
  EXPECT_EQ(table.integer(table.rows()[0], 0), 82);
  EXPECT_EQ(table.number(table.rows()[0], 3), 8.63374);
  EXPECT_EQ(table.number(table.rows()[1], 2), 0.493002);  // no digit before the point, as in cromann.db
}

TEST(TextTable, ReadsTheSourcesNumberForms) {
  const struct {
    const char* token;
    double value;
  } cases[] = {{"0.167400e+01", 1.674}, {"9.274e+01", 92.74},        {"-1.213120e+00", -1.21312},
               {"88006", 88006.0},      {"0.08988e-03", 0.08988e-3}, {"17038.4", 17038.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    const TextTable table(std::string("1 ") + c.token, "t.txt");
    // The comparison is exact, so parsing must give the same double as the compiler does for the
    // literal.
    EXPECT_EQ(table.number(table.rows()[0], 1), c.value);
  }
}

TEST(TextTable, BadFieldsNameTheTableTheLineAndTheToken) {
  // Nine fields, indices 0 to 8: '1,5' is 2, 'nan' is 5 and '+2' is 7.
  const TextTable table("# c\n1 H 1,5 x 7.5 nan 1e999 +2 2.5\n", "data/t.txt");
  const TableRow& row = table.rows()[0];
  // A decimal comma is no number, whatever the locale says.
  EXPECT_THROW_MSG(table.number(row, 2), TableError, "data/t.txt line 2: '1,5' is not a finite number");
  EXPECT_THROW_MSG(table.number(row, 3), TableError, "data/t.txt line 2: 'x' is not a finite number");
  EXPECT_THROW_MSG(table.number(row, 5), TableError, "data/t.txt line 2: 'nan' is not a finite number");
  // 1e999 is well formed but exceeds the range of a double, so it is refused rather than read as
  // infinity.
  EXPECT_THROW_MSG(table.number(row, 6), TableError, "data/t.txt line 2: '1e999' is not a finite number");
  EXPECT_THROW_MSG(table.integer(row, 4), TableError, "data/t.txt line 2: '7.5' is not an integer");
  EXPECT_THROW_MSG(table.integer(row, 7), TableError, "data/t.txt line 2: '+2' is not an integer");
  // Index 9 is one past the last field and is reported as field 10.
  EXPECT_THROW_MSG(table.number(row, 9), TableError, "data/t.txt line 2: field 10 is missing");
  EXPECT_THROW_MSG(table.require_fields(row, 5), TableError,
                   "data/t.txt line 2: 9 fields where 5 are expected");
}

TEST(TextTable, AFileThatCannotBeOpenedIsNamed) {
  const testing::ScratchDirectory scratch;
  // No line has been read yet, so the message carries only the path.
  EXPECT_THROW_MSG(read_text_table("absent.txt"), TableError, "absent.txt: cannot be opened");
}

}  // namespace
}  // namespace kavlor::data
