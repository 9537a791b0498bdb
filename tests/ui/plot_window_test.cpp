// A plot window from the program's side: opening it (and the limit of 20),
// its loop under the scripted driver, and the EPS export with its names and
// messages.
#include "ui/plot/plot_window.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "core/fixed_text.hpp"
#include "kit/driver.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/eps_writer.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/messages.hpp"
#include "kit/testing.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "test_support.hpp"
#include "tests/ui/plot_test_substance.hpp"

namespace kavlor {
namespace {

namespace fs = std::filesystem;
using kit::driver::RecordedMessage;
using kit::driver::Script;
using testing::read_file_bytes;
using testing::write_file_bytes;
namespace probe = kit::testing;

// The order in a row is photoelectric, coherent, incoherent, total, and the mean free path is one
// divided by the total. At 1 keV that is 4000 + 1 + about 0.2, so about 4001.2 and 0.00025. The
// photoelectric part falls with the cube of the energy, which spreads the curves over many
// decades.
ResultArrays sample_results() {
  ResultArrays results;
  results.energies = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
  for (float energy : results.energies) {
    const float photo = 4000 / (energy * energy * energy);
    const float coherent = 1.0f / energy, incoherent = 0.2f / (1 + energy / 500);
    results.coefficients.push_back({photo, coherent, incoherent, photo + coherent + incoherent});
    results.mean_free_path.push_back(1 / (photo + coherent + incoherent));
  }
  return results;
}

using testing::water;

// What is left of a run after the driver is gone. With finished false, the transcript shows how
// far the script came.
struct Outcome {
  bool opened = false;
  bool finished = false;
  std::vector<RecordedMessage> messages;
  std::string transcript;
};

constexpr int coefficients = coefficients_mode, mean_free_paths = mean_free_path_mode;

// Scripts are built before the window exists and played while its loop runs, so their steps reach
// the window through the members here. GoogleTest makes a new fixture for each test, but the cases
// inside one test share it and reset what they need.
class PlotWindowFlow : public ::testing::Test {
 protected:
  // Opens a plot window and runs it on the table source of `mode` while the
  // driver plays `script`, as a PLOT button does.
  Outcome run(int mode, Script script) {
    Outcome outcome;
    {
      // The driver lives only in this block, so its results are copied out before the block ends.
      kit::driver::Run run(std::move(script));
      // A script that runs out throws out of the window's loop. The exception is caught here so
      // that the outcome is still collected and the test can report it.
      try {
        // Opening comes first, because it can be refused at the limit; the table source is then
        // left alone. run_plot_window returns only after the window is closed.
        outcome.opened = open_plot_window(list, handle);
        if (outcome.opened) {
          clear_table_source(table);
          prepare_table_source(mode, results, table);
          run_plot_window(list, handle, table, results, substance);
        }
      } catch (const kit::driver::DriverExhausted&) {
      }
      outcome.finished = run.finished();
      outcome.messages = run.messages();
      outcome.transcript = run.transcript();
    }
    return outcome;
  }

  // A user action on the window that the flow opened.
  std::function<void()> menu(int command) {
    // The handle is read when the step is played. Read here, it would be 0 or that of an earlier
    // window.
    return [this, command] { probe::choose_window_menu(handle, command); };
  }

  // Exports go to names without a directory, and one test counts the files in the working
  // directory, so it has to be empty at the start.
  testing::ScratchDirectory scratch;
  PlotWindowList list;
  ResultArrays results = sample_results();
  TableSource table;
  Substance substance = water("Water");
  int handle = 0;
};

// The \r parts the two lines of the message, and the title is empty. The text is matched letter
// for letter.
RecordedMessage saved_message(const std::string& file_name) {
  return {kit::OkOnly, kit::InformationIcon, 1,
          "The Encapsulated Postcript file [" + file_name + "]\rhas been saved", ""};
}

// Compared field by field, so that a failure names the part that differs.
void expect_message(const RecordedMessage& actual, const RecordedMessage& expected) {
  EXPECT_EQ(actual.buttons, expected.buttons);
  EXPECT_EQ(actual.icon, expected.icon);
  EXPECT_EQ(actual.default_button, expected.default_button);
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.title, expected.title);
}

// Fractions are dropped, not rounded: 1024 gives 819.2 by 409.6 and so 819 by 409.
TEST(PlotWindowSize, EightyByFortyPercentOfTheScreenWidthTruncated) {
  struct Case {
    int screen_width, width, height;
  };
  for (const Case& c :
       {Case{1920, 1536, 768}, Case{1024, 819, 409}, Case{800, 640, 320}, Case{1366, 1092, 546}}) {
    SCOPED_TRACE(c.screen_width);
    const PlotWindowSize size = plot_window_size(c.screen_width);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}

TEST(PlotEpsFileName, FromTheSubstanceNameAndTheTableKind) {
  struct Case {
    const char* name;
    ResultTableKind kind;
    const char* file;
  };
  constexpr auto coefficients = ResultTableKind::coefficients,
                 mean_free_path = ResultTableKind::mean_free_path;
  const Case cases[] = {
      {"Water", coefficients, "Water.EPS"},
      {"Water", mean_free_path, "Water_MFP.EPS"},
      {"", coefficients, "NONAME.EPS"},
      {"", mean_free_path, "NONAME_MFP.EPS"},
      {"  lead glass  ", coefficients, "  lead glass.EPS"},
      {"a/b", coefficients, "a_b.EPS"},  // never a path outside the working directory
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Substance substance;
    substance.name = pad(c.name, name_length);
    EXPECT_EQ(plot_eps_file_name(substance, c.kind), pad(c.file, name_length));
  }
}

// The new window goes behind the entry already listed, and Exit must take out only its own: 77
// stays in place although no such window was opened here.
TEST_F(PlotWindowFlow, OpensAPlotWindowOfTheScreenWidthsProportionsAndListsIt) {
  list.count = 1;
  list.handles[0] = 77;  // a window opened before
  Script script;
  script.check("the window as opened", [this] {
    EXPECT_EQ(probe::window_title(handle), "Plot");
    // Taken from the screen the test runs on, so the check holds at any width.
    const PlotWindowSize size = plot_window_size(kit::query_screen_info(1));
    EXPECT_EQ(probe::window_client_size(handle), (probe::ClientSize{size.width, size.height}));
    EXPECT_EQ(probe::window_menu_texts(handle), (std::vector<std::string>{"HardCopy", "Exit"}));
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.handles[1], handle);
    // The picture is there before the first user action; opening and entering the loop draw it
    // without an event from the script.
    EXPECT_FALSE(probe::window_scene(handle).items.empty());
  });
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
  EXPECT_EQ(list.count, 1);
  EXPECT_EQ(list.handles[0], 77);
}

// The menu command and the close box arrive in different ways but must end alike: window closed,
// entry removed, loop left, no message. A third run then shows that a new window can be opened
// afterwards.
TEST_F(PlotWindowFlow, ExitAndTheCloseBoxBothCloseTheWindowAndShortenTheList) {
  struct Case {
    const char* name;
    bool close_box;
  };
  for (const Case& c : {Case{"Exit", false}, Case{"close box", true}}) {
    SCOPED_TRACE(c.name);
    list = PlotWindowList{};
    Script script;
    if (c.close_box)
      script.step("close box", [this] { probe::press_window_close_box(handle); });
    else
      script.step("Exit", menu(exit_command));
    const Outcome outcome = run(coefficients, std::move(script));
    EXPECT_TRUE(outcome.finished) << outcome.transcript;
    EXPECT_EQ(list.count, 0);
    // The handle keeps its number after the window is gone, so it can still be asked about.
    EXPECT_FALSE(probe::window_open(handle));
    EXPECT_TRUE(outcome.messages.empty());
  }
  // The next PLOT opens a new window.
  Script again;
  again.step("Exit", menu(exit_command));
  EXPECT_TRUE(run(mean_free_paths, std::move(again)).finished);
  EXPECT_EQ(list.count, 0);
}

// The second export goes to the same name, without a question to the user, and leaves the window
// open.
TEST_F(PlotWindowFlow, HardCopyTwiceWritesTheWindowsPictureAndReplacesTheFirstFile) {
  std::string first;
  Script script;
  script.step("HardCopy", menu(hard_copy_command));
  script.check("the first file", [&] {
    // Kept outside the steps, because the second check compares the new file with it.
    first = read_file_bytes("Water.EPS");
    EXPECT_EQ(first.rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
    EXPECT_NE(first.find("%%BoundingBox: 0 0 720 360"), std::string::npos);
    // Without showpage the picture does not put out the page of a document that embeds it.
    EXPECT_EQ(first.find("showpage"), std::string::npos);
    // The file must equal the window's recorded scene written as EPS, so the export cannot drift
    // from what is shown.
    EXPECT_EQ(first, kit::write_eps(probe::window_scene(handle)));  // the picture on the screen
  });
  script.step("HardCopy", menu(hard_copy_command));
  script.check("the second file replaced the first", [&] {
    EXPECT_EQ(read_file_bytes("Water.EPS"), first);
    EXPECT_TRUE(probe::window_open(handle));
  });
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
  ASSERT_EQ(outcome.messages.size(), 2u);
  for (const RecordedMessage& message : outcome.messages) expect_message(message, saved_message("Water.EPS"));
  // A single entry means that the second export left neither a numbered copy nor a temporary file
  // behind.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++files;
  EXPECT_EQ(files, 1);
}

// The name follows the table source handed to the loop: the mode decides its columns, and the
// columns decide the suffix.
TEST_F(PlotWindowFlow, ExportNamesFollowTheColumnsAndABlankName) {
  struct Case {
    const char* name;
    int mode;
    const char* file;
  };
  const Case cases[] = {{"Water", mean_free_paths, "Water_MFP.EPS"},
                        {"", coefficients, "NONAME.EPS"},
                        {"", mean_free_paths, "NONAME_MFP.EPS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    substance = water(c.name);
    Script script;
    script.step("HardCopy", menu(hard_copy_command));
    script.step("Exit", menu(exit_command));
    const Outcome outcome = run(c.mode, std::move(script));
    EXPECT_TRUE(outcome.finished) << outcome.transcript;
    ASSERT_EQ(outcome.messages.size(), 1u);
    expect_message(outcome.messages[0], saved_message(c.file));
    EXPECT_TRUE(fs::is_regular_file(c.file));
  }
}

TEST_F(PlotWindowFlow, AFailedExportIsReportedAndTheWindowStaysOpen) {
  // A directory under the export's name makes the writing fail without depending on file
  // permissions. It must still be there afterwards.
  fs::create_directory("Water.EPS");
  Script script;
  script.step("HardCopy", menu(hard_copy_command));
  script.check("still open", [this] { EXPECT_TRUE(probe::window_open(handle)); });
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
  ASSERT_EQ(outcome.messages.size(), 1u);
  expect_message(outcome.messages[0], {kit::OkOnly, kit::ExclamationIcon, 1,
                                       "Cannot write Water.EPS: it is a directory", "Hard Copy Error"});
  EXPECT_TRUE(fs::is_directory("Water.EPS"));
}

// The EPS export replaces files as the text export does: through a link, to
// the file it points to, which keeps its permission bits.
TEST_F(PlotWindowFlow, HardCopyThroughALinkReplacesTheLinkedFileAndKeepsItsMode) {
  fs::create_directory("plots");
  write_file_bytes("plots/water.eps", "old");
  fs::permissions("plots/water.eps", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("plots/water.eps", "Water.EPS");
  Script script;
  script.step("HardCopy", menu(hard_copy_command));
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
  ASSERT_EQ(outcome.messages.size(), 1u);
  expect_message(outcome.messages[0], saved_message("Water.EPS"));
  EXPECT_EQ(fs::read_symlink("Water.EPS"), "plots/water.eps");
  EXPECT_EQ(read_file_bytes("plots/water.eps").rfind("%!PS-Adobe-3.0 EPSF-3.0\n", 0), 0u);
  EXPECT_EQ(fs::status("plots/water.eps").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(std::distance(fs::directory_iterator("plots"), fs::directory_iterator()), 1);
}

// A repaint shows the recorded picture again, while a resize needs a new one. The counter is
// compared with its value after opening, so the test does not depend on how many drawings that
// took.
TEST_F(PlotWindowFlow, AResizeRedrawsTheWholePictureAtTheNewSizeAndARepaintDoesNot) {
  int pictures = 0;
  Script script;
  script.check("drawn", [&] { pictures = probe::window_picture_count(handle); });
  script.step("repaint", [this] { probe::repaint_window(handle); });
  script.check("no redraw for a repaint", [&] { EXPECT_EQ(probe::window_picture_count(handle), pictures); });
  script.step("resize", [this] { probe::resize_window_client(handle, 700, 300); });
  script.check("redrawn", [&] {
    EXPECT_EQ(probe::window_picture_count(handle), pictures + 1);
    EXPECT_EQ(probe::window_client_size(handle), (probe::ClientSize{700, 300}));
    EXPECT_FALSE(probe::window_scene(handle).items.empty());
  });
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
}

TEST_F(PlotWindowFlow, TheMainDialogsEventsAreDiscardedWhileTheWindowRuns) {
  Script script;
  script.step("the main dialog's Esc, both PLOT buttons and a field change", [] {
    kit::post_event(kit::PushButton, main_panel::dialog, kit::CancelButton, 0);
    kit::post_event(kit::PushButton, main_panel::dialog, main_panel::coefficient_plot, 0);
    kit::post_event(kit::PushButton, main_panel::dialog, main_panel::mean_free_path_plot, 0);
    kit::post_event(kit::FieldChanged, main_panel::dialog, main_panel::coefficient_plot,
                    main_panel::exit_button);
    kit::post_event(kit::MenuSelect, 0, 4242, 0);  // a menu command the window does not have
  });
  script.check("still running", [this] {
    EXPECT_TRUE(probe::window_open(handle));
    EXPECT_TRUE(probe::queued_events().empty());  // taken and dropped, not served later
  });
  script.step("Exit", menu(exit_command));
  const Outcome outcome = run(coefficients, std::move(script));
  EXPECT_TRUE(outcome.finished) << outcome.transcript;
  EXPECT_EQ(list.count, 0);
}

TEST_F(PlotWindowFlow, WithTwentyWindowsListedTheLimitMessageIsShownAndNothingOpens) {
  // The limit goes by the count alone, so invented handles from 100 upwards will do and no windows
  // need to exist.
  list.count = max_plot_windows;
  for (int i = 0; i < max_plot_windows; ++i) list.handles[i] = 100 + i;
  // A value that no call here would set, to show that a refused opening leaves the caller's handle
  // as it was.
  handle = -5;
  // The empty script is enough, because the loop is not entered when nothing opens.
  const Outcome outcome = run(coefficients, Script{});
  EXPECT_FALSE(outcome.opened);
  EXPECT_EQ(handle, -5);
  EXPECT_EQ(list.count, max_plot_windows);
  ASSERT_EQ(outcome.messages.size(), 1u);
  expect_message(outcome.messages[0],
                 {kit::OkOnly, kit::StopIcon, 1,
                  "Maximum of child windows created.\rPlease close one and try again.", "Window Error"});
  // 33 characters, the \r and 31 more: the text has no padding behind it.
  EXPECT_EQ(outcome.messages[0].text.size(), 65u);
}

}  // namespace
}  // namespace kavlor
