// Additional energies by hand (dialog 119: Add, Remove, OK, Esc) and from
// files (Browse), from the main dialog's check box onwards.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/events.hpp"
#include "kit/messages.hpp"
#include "kit/testing.hpp"
#include "program_flow.hpp"
#include "resources/ids/energy_dialog.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/result_dialogs.hpp"

namespace kavlor::testing {
namespace {

using kit::driver::Script;
using namespace result_dialogs;

// Water defined, the energies on, "by hand" (the default), the grid dialog open.
Script& open_grid(Script& script) {
  // Each step is appended to the caller's script and that same script is returned, so a test can
  // go on chaining from the call or ignore the result and use its own variable. The grid opens
  // with one empty row, so a test that needs n rows clicks Add n - 1 times.
  return define_water(script)
      .click(main_panel::dialog, main_panel::custom_energies)
      .click(main_panel::dialog, main_panel::enter_button);
}

// The flow's messages as "title|text".
std::vector<std::string> message_summaries(const FlowResult& result) {
  // The messages stay in the order they were shown, so comparing the whole vector also checks
  // which message came first and that no further one appeared.
  std::vector<std::string> summaries;
  for (const auto& message : result.messages) summaries.push_back(message_summary(message));
  return summaries;
}

// Copies the first `count` entries and ignores whatever the storage holds beyond them; a count of
// 0 gives an empty vector. The copy outlives the list's storage, so it can be compared after the
// run has ended.
std::vector<float> listed_energies(const AdditionalEnergyList& list) {
  return std::vector<float>(list.energies.begin(), list.energies.begin() + list.count);
}

// The list as shut-down leaves it: the count stays, the storage is released;
// tests read it in a check before "Exit".
struct Observed {
  std::vector<float> energies;
  // No list can have this count, so a check that never ran can't pass for an empty list.
  int count = -1;
};

using AdditionalEnergiesFlow = ProgramFlow;

// One way of using the grid dialog and the list it must leave. `in_grid` has to end with the
// dialog gone, because the steps that follow it check for that and then click in the main dialog.
struct GridCase {
  const char* description;
  std::function<void(Script&)> in_grid;  // actions inside dialog 119, ending it
  std::vector<float> expected;
  std::vector<std::string> messages;
};

TEST_F(AdditionalEnergiesFlow, GridDialogAppendsTheTypedEnergies) {
  // In the grid's coordinates column 1 is the ID and column 2 the energy, with rows counted from
  // 1. The arguments after the grid are column, then row: (2, 1) is the energy of the first row.
  const GridCase cases[] = {
      {"one energy",
       [](Script& s) {
         s.cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "15")
             .click(energy_dialog::dialog, kit::OkButton);
       },
       {15.0f},
       {}},
      {"Add above row 1: energies in row order",
       [](Script& s) {
         // Add inserts above the current row, so the current cell is set first. The old row moves
         // down to row 2 and keeps ID 1, while the new row 1 gets ID 2: IDs follow the order of
         // creation, not the position. The list follows the position, hence 10 before 20.
         s.current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
             .click(energy_dialog::dialog, energy_dialog::add_button)
             .check(
                 "a blank row 1 with ID 2 above the old row",
                 [] {
                   EXPECT_EQ(kit::testing::grid_rows(energy_dialog::dialog, energy_dialog::grid), 2);
                   EXPECT_EQ(kit::testing::grid_cell(energy_dialog::dialog, energy_dialog::grid, 1, 1), "2");
                   EXPECT_EQ(kit::testing::grid_cell(energy_dialog::dialog, energy_dialog::grid, 1, 2), "1");
                   EXPECT_EQ(kit::testing::grid_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1), "");
                 })
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "10")
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 2, "20")
             .click(energy_dialog::dialog, kit::OkButton);
       },
       {10.0f, 20.0f},
       {}},
      {"empty cells passed over",
       [](Script& s) {
         // Two Adds make three rows. Row 2 stays blank between 5 and 7.5 and must add nothing,
         // neither a 0 nor an end to the reading. Row 1 is filled because OK is disabled while it
         // is empty.
         s.current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
             .click(energy_dialog::dialog, energy_dialog::add_button)
             .click(energy_dialog::dialog, energy_dialog::add_button)
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "5")
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 3, "7.5")
             .click(energy_dialog::dialog, kit::OkButton);
       },
       {5.0f, 7.5f},
       {}},
      {"Remove the current row",
       [](Script& s) {
         // The rows hold 30 and 40. Row 2 was the last one typed into, so the current cell is put
         // back on row 1 to make it clear which row Remove takes: 30 goes, and 40 moves up to
         // become the one energy appended.
         s.current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
             .click(energy_dialog::dialog, energy_dialog::add_button)
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "30")
             .cell(energy_dialog::dialog, energy_dialog::grid, 2, 2, "40")
             .current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
             .click(energy_dialog::dialog, energy_dialog::remove_button)
             .check("one row left",
                    [] { EXPECT_EQ(kit::testing::grid_rows(energy_dialog::dialog, energy_dialog::grid), 1); })
             .click(energy_dialog::dialog, kit::OkButton);
       },
       {40.0f},
       {}},
      {"Esc appends nothing",
       [](Script& s) {
         s.cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "15").escape(energy_dialog::dialog);
       },
       {},
       {}},
      {"close box appends nothing",
       [](Script& s) {
         s.cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "15").close_box(energy_dialog::dialog);
       },
       {},
       {}},
      {"Esc of the main dialog cancels the grid dialog",
       [](Script& s) {
         // Here Esc goes to the main dialog while the grid is still open. It must end the grid and
         // drop the typed 15, yet leave the main dialog up, since the script still clicks Exit
         // there.
         s.cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "15")
             .click(main_panel::dialog, main_panel::about_button)
             .escape(main_panel::dialog);
       },
       {},
       {}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.description);
    // A new state for each case, so that energies appended by one case can't show up in the list
    // of the next.
    state = std::make_unique<ProgramState>();
    Observed observed;
    Script script;
    open_grid(script);
    c.in_grid(script);
    // The list is read between the end of the grid dialog and Exit, the one stretch in which the
    // appended energies are both complete and still stored.
    script.check("the list",
                 [&] {
                   observed = {listed_energies(state->additional_energies), 0};
                 })
        .check("the grid dialog is gone",
               [] { EXPECT_FALSE(kit::testing::dialog_loaded(energy_dialog::dialog)); })
        .click(main_panel::dialog, main_panel::exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(observed.energies, c.expected);
    // No case here types an energy of 0 or below or brings the list past 100, so no message may
    // appear.
    EXPECT_TRUE(result.messages.empty());
  }
}

// Remove needs more than one row, and OK needs a value in row 1; values in lower rows alone do not
// enable it. The four snapshots change one condition at a time, so that each rule is seen both
// ways.
TEST_F(AdditionalEnergiesFlow, RemoveAndOkAreEnabledOnlyWhenTheyApply) {
  struct Enabled {
    bool remove, ok;
  };
  std::vector<Enabled> seen;
  // Runs inside the checks, while the dialog is open, and adds one snapshot per call. `seen` is
  // therefore in script order, and its index is the number of the check.
  const auto look = [&] {
    seen.push_back({kit::testing::field_enabled(energy_dialog::dialog, energy_dialog::remove_button),
                    kit::testing::field_enabled(energy_dialog::dialog, kit::OkButton)});
  };
  Script script;
  // Rows 2 and 3 are filled before row 1 so that the second snapshot can show OK disabled in a
  // grid that is not empty. Afterwards Remove at row 1 takes 10, then 20, and 30 ends up in row 1.
  open_grid(script)
      .check("one empty row", look)
      .current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
      .click(energy_dialog::dialog, energy_dialog::add_button)
      .click(energy_dialog::dialog, energy_dialog::add_button)
      .cell(energy_dialog::dialog, energy_dialog::grid, 2, 2, "20")
      .cell(energy_dialog::dialog, energy_dialog::grid, 2, 3, "30")
      .check("values in rows 2 and 3 only", look)
      .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "10")
      .check("row 1 holds a value", look)
      .current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
      .click(energy_dialog::dialog, energy_dialog::remove_button)
      .click(energy_dialog::dialog, energy_dialog::remove_button)
      .check("back to one row", look)
      .click(energy_dialog::dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  // Stops the test here if a check was missed, since the lines below index all four snapshots.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_FALSE(seen[0].remove);
  EXPECT_FALSE(seen[0].ok);
  // Three rows, so Remove is on; row 1 is still blank, so OK stays off despite 20 and 30 below it.
  EXPECT_TRUE(seen[1].remove);
  EXPECT_FALSE(seen[1].ok);
  EXPECT_TRUE(seen[2].remove);
  EXPECT_TRUE(seen[2].ok);
  // Down to one row again, and the last row can't be removed, even though it holds a value.
  EXPECT_FALSE(seen[3].remove);
  EXPECT_TRUE(seen[3].ok);  // row 1 now holds 30
  // Reading the count after the run is fine because shut-down leaves it; the energies themselves
  // would have to be read in a check.
  EXPECT_EQ(state->additional_energies.count, 1);
}

TEST_F(AdditionalEnergiesFlow, TwoUsesAppendAndTheCheckBoxEmptiesTheList) {
  std::vector<float> after_two_uses;
  int after_switch = -1;
  Script script;
  open_grid(script);
  for (const char* values : {"1 2 3", "4 5 6"}) {
    // The first round finds the grid already opened by open_grid. The second, the one with "4 5
    // 6", has to open it again after the OK of the first.
    if (values[0] == '4') script.click(main_panel::dialog, main_panel::enter_button);
    script.current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1)
        .click(energy_dialog::dialog, energy_dialog::add_button)
        .click(energy_dialog::dialog, energy_dialog::add_button);
    const std::string text(values);
    // The digits stand at offsets 0, 2 and 4 of the text, so "4 5 6" gives "4", "5" and "6" for
    // rows 1 to 3. This works for one-digit values only.
    script.cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, text.substr(0, 1))
        .cell(energy_dialog::dialog, energy_dialog::grid, 2, 2, text.substr(2, 1));
    script.cell(energy_dialog::dialog, energy_dialog::grid, 2, 3, text.substr(4, 1))
        .click(energy_dialog::dialog, kit::OkButton);
  }
  // Both uses have to be in the list before the table is opened. The table then has 31 rows: the
  // 25 that water has without additional energies, plus these six. The second click on
  // custom_energies switches the box off again, which must bring the count to 0.
  script.check("six energies", [&] { after_two_uses = listed_energies(state->additional_energies); })
      .click(main_panel::dialog, main_panel::coefficient_table)
      .check("the table has them",
             [] { EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, value_grid), 31); })
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::custom_energies)
      .check("switched off: empty", [&] { after_switch = state->additional_energies.count; })
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(after_two_uses, (std::vector<float>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(after_switch, 0);
}

// Fills the list from both sources: 98 energies from a file, then three by hand. Two of the three
// fit, and the last is left out with a message. The grid has the same limit of 100 for its rows,
// checked on the way.
TEST_F(AdditionalEnergiesFlow, TheListNeverPassesOneHundred) {
  std::string file;
  for (int i = 1; i <= 98; ++i) file += std::to_string(i) + "\n";
  // The relative name ends up in the scratch directory, where the full path given to file_answer
  // finds it.
  write_file_bytes("98.dat", file);
  Observed observed;
  int rows_after_extra_add = 0;
  Script script;
  define_water(script)
      .click(main_panel::dialog, main_panel::custom_energies)
      .click(main_panel::dialog, main_panel::by_file)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer((scratch.path() / "98.dat").string())
      .click(main_panel::dialog, main_panel::by_hand)
      .click(main_panel::dialog, main_panel::enter_button)
      .current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1);
  // One row at the start plus 99 Adds makes the full 100.
  for (int i = 0; i < 99; ++i) script.click(energy_dialog::dialog, energy_dialog::add_button);
  script
      .check("a full grid",
             [] { EXPECT_EQ(kit::testing::grid_rows(energy_dialog::dialog, energy_dialog::grid), 100); })
      .click(energy_dialog::dialog, energy_dialog::add_button)
      .check("Add on a full grid", [&] {
        rows_after_extra_add = kit::testing::grid_rows(energy_dialog::dialog, energy_dialog::grid);
      });
  // Only rows 1 to 3 get values, 1001 to 1003; the 97 blank rows are passed over and don't count
  // as left out.
  for (int row = 1; row <= 3; ++row)
    script.cell(energy_dialog::dialog, energy_dialog::grid, 2, row, std::to_string(1000 + row));
  script.click(energy_dialog::dialog, kit::OkButton)
      .check("the list",
             [&] {
               observed = {listed_energies(state->additional_energies), state->additional_energies.count};
             })
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(rows_after_extra_add, 100);
  // Guards the indexes below, which reach up to 99.
  ASSERT_EQ(observed.count, 100);
  // Index 97 is the file's last energy, which shows that the typed ones went behind the file's and
  // replaced none. Indexes 98 and 99 take 1001 and 1002; 1003 would have been the 101st.
  EXPECT_EQ(observed.energies[97], 98.0f);
  EXPECT_EQ(observed.energies[98], 1001.0f);
  EXPECT_EQ(observed.energies[99], 1002.0f);
  // One message comes from Browse and one from the grid's OK, in that order.
  ASSERT_EQ(result.messages.size(), 2u);
  EXPECT_EQ(message_summary(result.messages[0]),
            "Information|Reading complete.\\r98\\rnew energies are added");
  EXPECT_EQ(message_summary(result.messages[1]),
            "Information|The list holds at most 100 energies:\\r1 energy was left out");
  EXPECT_EQ(result.messages[1].icon, kit::InformationIcon);
}

// An energy of 0 keV or below has no cross-sections; in the list it would
// give NaN rows in the table and the file and an empty plot. The grid's OK
// leaves such energies out and says how many.
TEST_F(AdditionalEnergiesFlow, GridEnergiesOfZeroOrBelowAreLeftOut) {
  struct Case {
    const char* description;
    std::vector<std::string> typed;  // rows 1.. of the energy column
    std::vector<float> expected;
    std::vector<std::string> messages;
  };
  // In the second case -5 and 0 both fall out, so the message counts 2 and uses the plural, while
  // 15 and 20 keep their order. The first case has the singular form and leaves the list empty.
  const Case cases[] = {
      {"0 typed", {"0"}, {}, {"Information|Energies must be above 0 keV:\\r1 energy was left out"}},
      {"a negative brought to 0, and 0, among energies",
       {"-5", "15", "0", "20"},
       {15.0f, 20.0f},
       {"Information|Energies must be above 0 keV:\\r2 energies were left out"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    state = std::make_unique<ProgramState>();
    Observed observed;
    Script script;
    open_grid(script).current_cell(energy_dialog::dialog, energy_dialog::grid, 2, 1);
    // Starts at 1 because the grid already has its first row: four typed values need three Adds.
    for (std::size_t i = 1; i < c.typed.size(); ++i)
      script.click(energy_dialog::dialog, energy_dialog::add_button);
    for (std::size_t i = 0; i < c.typed.size(); ++i)
      script.cell(energy_dialog::dialog, energy_dialog::grid, 2, static_cast<int>(i) + 1, c.typed[i]);
    script.click(energy_dialog::dialog, kit::OkButton)
        .check("the list",
               [&] {
                 observed = {listed_energies(state->additional_energies), 0};
               })
        .click(main_panel::dialog, main_panel::coefficient_table)
        .check("the table has no more rows than the energies",
               [&] {
                 // With no energy kept the table has water's own 25 rows, with 15 and 20 kept it
                 // has 27. An energy left out must not leave a row behind.
                 EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, value_grid),
                           25 + static_cast<int>(c.expected.size()));
               })
        .click(coefficient_dialog, kit::OkButton)
        .click(main_panel::dialog, main_panel::exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(observed.energies, c.expected);
    EXPECT_EQ(message_summaries(result), c.messages);
    for (const auto& message : result.messages) EXPECT_EQ(message.icon, kit::InformationIcon);
  }
}

// `text` is written to the file byte for byte, line ends included, and `messages` is compared in
// the order shown.
struct FileCase {
  const char* description;
  std::string text;
  std::vector<float> expected;
  std::vector<std::string> messages;
};

// Gives "1.5\n2.5\n" for a count of 2; numbered_energies builds the values that such a text must
// be read as.
std::string numbered_lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(i) + ".5\n";
  return text;
}

// Halves of this size are exact in a float, so the lists can be compared with == and need no
// tolerance.
std::vector<float> numbered_energies(int count) {
  std::vector<float> energies;
  for (int i = 1; i <= count; ++i) energies.push_back(static_cast<float>(i) + 0.5f);
  return energies;
}

// `count` is the number of energies that entered the list, not of lines read: 2 for the five-line
// file with three values of 0 or below, 100 for the file of 130. The doubled backslash puts a
// backslash and an r into the text, as message_summary returns a line break.
std::string reading_complete(int count) {
  return "Information|Reading complete.\\r" + std::to_string(count) + "\\rnew energies are added";
}

TEST_F(AdditionalEnergiesFlow, BrowseReplacesTheListWithTheFilesEnergies) {
  // A blank line is skipped without counting as a 0, which would bring the left-out message. Text
  // that is no number ends the reading, so the 30 after "abc" is not read, and no message tells of
  // it. Where energies are left out, that message follows the reading's own: 0, -2 and -0.5 make
  // 3, and 130 - 100 makes 30.
  const FileCase cases[] = {
      {"blank line skipped, exponent read",
       "10\n\n20.5\n1E2\n",
       {10.0f, 20.5f, 100.0f},
       {reading_complete(3)}},
      {"empty file", "", {}, {reading_complete(0)}},
      {"abc on the third line ends the reading", "10\n20\nabc\n30\n", {10.0f, 20.0f}, {reading_complete(2)}},
      {"two values on a line: the first", "50 60\n", {50.0f}, {reading_complete(1)}},
      {"CR LF line ends", "7\r\n8\r\n", {7.0f, 8.0f}, {reading_complete(2)}},
      {"twelve energies", numbered_lines(12), numbered_energies(12), {reading_complete(12)}},
      {"0 and negatives left out",
       "5\n0\n-2\n7\n-0.5\n",
       {5.0f, 7.0f},
       {reading_complete(2), "Information|Energies must be above 0 keV:\\r3 energies were left out"}},
      {"130 energies: the first 100 kept",
       numbered_lines(130),
       numbered_energies(100),
       {reading_complete(100),
        "Information|The list holds at most 100 energies:\\r30 energies were left out"}},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.description);
    state = std::make_unique<ProgramState>();
    // Each case overwrites the same file. The bytes are written in binary mode, so the CR LF case
    // reaches the reader unchanged.
    write_file_bytes("energies.txt", c.text);
    Observed observed;
    Script script;
    // The 999 typed by hand is in the list before Browse. As no case expects it, each one also
    // shows that the list was replaced, and the empty file that it is emptied even when nothing
    // new comes in.
    define_water(script)
        .click(main_panel::dialog, main_panel::custom_energies)
        // Energies typed before are replaced by the file's.
        .click(main_panel::dialog, main_panel::enter_button)
        .cell(energy_dialog::dialog, energy_dialog::grid, 2, 1, "999")
        .click(energy_dialog::dialog, kit::OkButton)
        .click(main_panel::dialog, main_panel::by_file)
        .click(main_panel::dialog, main_panel::browse_button)
        .file_answer((scratch.path() / "energies.txt").string())
        .check("the list",
               [&] {
                 observed = {listed_energies(state->additional_energies), state->additional_energies.count};
                 // The stored name is compared without its trailing characters, so that only the
                 // path itself counts.
                 EXPECT_EQ(trim_trailing(state->energy_file_name),
                           (scratch.path() / "energies.txt").string());
               })
        .click(main_panel::dialog, main_panel::exit_button);
    const FlowResult result = run(std::move(script));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(observed.energies, c.expected);
    EXPECT_EQ(message_summaries(result), c.messages);
  }
}

// One good file is followed by three attempts that bring no energies: a cancel, a missing file and
// a directory. After each, the list must still be 3 and 4, so a failed opening may not clear it
// beforehand.
TEST_F(AdditionalEnergiesFlow, CancelledOrFailedBrowseKeepsTheEarlierList) {
  write_file_bytes("two.dat", "3\n4\n");
  const std::string missing = (scratch.path() / "missing.dat").string();
  std::vector<std::vector<float>> seen;
  // Called after the good file and after each of the three attempts, so `seen` holds four copies
  // in that order.
  const auto look = [&] { seen.push_back(listed_energies(state->additional_energies)); };
  Script script;
  // The table at the end checks the computation as well as the list: 25 rows of water plus the two
  // energies kept make 27.
  define_water(script)
      .click(main_panel::dialog, main_panel::custom_energies)
      .click(main_panel::dialog, main_panel::by_file)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer((scratch.path() / "two.dat").string())
      .check("two energies", look)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer(std::nullopt)
      .check("after a cancel", look)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer(missing)
      .check("after a missing file", look)
      .click(main_panel::dialog, main_panel::browse_button)
      .file_answer(scratch.path().string())
      .check("after a directory", look)
      .click(main_panel::dialog, main_panel::coefficient_table)
      .check("the computation has them",
             [] { EXPECT_EQ(kit::testing::grid_rows(coefficient_dialog, value_grid), 27); })
      .click(coefficient_dialog, kit::OkButton)
      .click(main_panel::dialog, main_panel::exit_button);
  const FlowResult result = run(std::move(script));
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& list : seen) EXPECT_EQ(list, (std::vector<float>{3.0f, 4.0f}));
  // The cancel is silent, so four uses of Browse give three messages: the completed reading, then
  // one warning each for the missing file and the directory.
  ASSERT_EQ(result.messages.size(), 3u);
  EXPECT_EQ(message_summary(result.messages[0]), reading_complete(2));
  EXPECT_EQ(message_summary(result.messages[1]),
            "Warning!|Warning!\\rProblem in opening file: \\r" + missing + "\\r");
  EXPECT_EQ(result.messages[1].icon, kit::ExclamationIcon);
  // A directory exists but can't be read as a file of energies, and it gets the same warning as a
  // missing file, with its own path.
  EXPECT_EQ(message_summary(result.messages[2]),
            "Warning!|Warning!\\rProblem in opening file: \\r" + scratch.path().string() + "\\r");
}

}  // namespace
}  // namespace kavlor::testing
