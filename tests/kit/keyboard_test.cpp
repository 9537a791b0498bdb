// The keyboard, with key presses delivered as the window system delivers
// them: Tab and Shift+Tab through a dialog's controls and out of its grids,
// the arrow keys inside a grid and a radio group, a value typed into a cell
// counting before it is committed, the plot window's menu bar, and the focus
// coming back to the window that opened a modal dialog or a message box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/grids.hpp"
#include "kit/messages.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"

namespace {

namespace kt = kit::testing;
namespace kd = kit::driver;
using kit::driver::Script;
using kt::Focus;

// An edit field, a grid, a radio group of three and two push buttons, in
// this order: the order of the focus chain.
constexpr const char* keys_dialog = R"(950 DIALOG 0, 0, 300, 150
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Keys"
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT        11, 10, 10, 80, 14
    CONTROL         "", 12, "ISSGRID", WS_BORDER | WS_VSCROLL | WS_TABSTOP, 10, 30, 150, 80
    AUTORADIOBUTTON "one", 13, 170, 30, 40, 12, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "two", 14, 170, 44, 40, 12
    AUTORADIOBUTTON "three", 15, 170, 58, 40, 12
    PUSHBUTTON      "Other", 16, 170, 80, 40, 14, WS_GROUP
    DEFPUSHBUTTON   "OK", 1, 170, 100, 40, 14
END
)";
// Radio button 13 starts out chosen. Grid 12 has 2 columns and at most 3 rows; the tests use its
// rows without a call to WGridRows.
constexpr const char* keys_text = "[Checks]\n13 1\n14 0\n15 0\n[Ranges]\n[Grids]\n12 2 3 951\n[Formats]\n";
constexpr const char* keys_columns = R"(951 DIALOG 0, 0, 1000, 16
BEGIN
    CONTROL "NAME", 1006, "Edit", WS_BORDER, 0, 0, 60, 16
    CONTROL "VALUE", 1007, "REALEDIT", WS_BORDER, 60, 0, 60, 16
END
)";
// The upper limit of 100 is what the typed 420 is cut to further down.
constexpr const char* keys_column_text = "[Ranges]\n1007 0.0000 100.00\n";

// Shown modal over dialog 950.
constexpr const char* modal_dialog = R"(952 DIALOG 0, 0, 100, 40
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Modal"
FONT 8, "MS Sans Serif"
BEGIN
    DEFPUSHBUTTON "OK", 1, 30, 20, 40, 14
END
)";

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::set_resource_override("dialogs/950.rc", std::string(keys_dialog));
    kt::set_resource_override("dialogs/950.txt", std::string(keys_text));
    kt::set_resource_override("dialogs/951.rc", std::string(keys_columns));
    kt::set_resource_override("dialogs/951.txt", std::string(keys_column_text));
    // Dialog 952 is merely registered here; the test that needs it loads it while 950 stays open.
    kt::set_resource_override("dialogs/952.rc", std::string(modal_dialog));
    kit::WDialogLoad(950);
    kit::WDialogShow(-1, -1, 0, kit::Modeless);
    // Lets the window system finish showing the dialog, then empties the queue, so that a test
    // does not meet messages left by the opening.
    kt::process_events();
    kit::clear_events();
  }

  // Waits, as a dialog loop does, until push button `id` is pressed.
  static void wait_for_button(int id) {
    int type = 0;
    kit::Message message;
    // The id counts as well as the type, since one test waits for button 16 twice and then for
    // button 1. Other messages taken on the way are dropped.
    do kit::wait_for_message(type, message);
    while (type != kit::PushButton || message.first() != id);
  }

  // Returns a function, because the focus has to be read when the script reaches the check, not
  // while the script is being put together. The expected value is copied into it.
  static std::function<void()> focus_is(Focus expected) {
    return [expected] { EXPECT_EQ(kt::keyboard_focus(), expected); };
  }
};

// The chain has five stops: 11, 12, 13, 16 and 1. Six Tabs go once round and back to 11, then five
// Shift+Tabs go round the other way, so both directions pass over the ends.
TEST_F(Keyboard, TabAndShiftTabVisitTheControlsInTemplateOrderAndLeaveAGrid) {
  struct Step {
    const char* key;
    Focus focus;
  };
  // Only the first radio button of a group is a tab stop; the others are
  // reached with the arrow keys.
  const Step steps[] = {
      {"Tab", {950, 11}},       {"Tab", {950, 12}},       {"Tab", {950, 13}},       {"Tab", {950, 16}},
      {"Tab", {950, 1}},        {"Tab", {950, 11}},       {"Shift+Tab", {950, 1}},  {"Shift+Tab", {950, 16}},
      {"Shift+Tab", {950, 13}}, {"Shift+Tab", {950, 12}}, {"Shift+Tab", {950, 11}},
  };
  Script script;
  for (const Step& step : steps)
    script.key(950, step.key).check(std::string("the focus after ") + step.key, focus_is(step.focus));
  // The click ends the wait below; without it the test would have no button press to wait for.
  script.click(950, 1);
  kd::Run run(std::move(script));
  wait_for_button(1);
  // The checks run as steps of the script, so a script that stopped halfway would have left some
  // of them out. The transcript tells how far it came.
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(Keyboard, ArrowKeysMoveBetweenTheCellsOfAGrid) {
  // The second Tab reaches the grid with cell (1, 1) current; Down and Right then lead to row 2,
  // column 2.
  kd::Run run(Script()
                  .key(950, "Tab")
                  .key(950, "Tab")
                  .key(950, "Down")
                  .key(950, "Right")
                  .check("the cell below and to the right, the focus still in the grid",
                         [] {
                           EXPECT_EQ(kt::grid_current_row(950, 12), 2);
                           EXPECT_EQ(kt::grid_current_column(950, 12), 2);
                           EXPECT_EQ(kt::keyboard_focus(), (Focus{950, 12}));
                         })
                  .click(950, 1));
  wait_for_button(1);
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(Keyboard, TabInAnOpenCellEditorKeepsTheTextAndLeavesTheGrid) {
  // A cell is given as column, then row, so (1, 2) is the name in the second row. Tab has to do
  // two things here: keep Fe and move on to 13 without going to the next cell. Shift+Tab from the
  // second editor does the same towards 11.
  kd::Run run(Script()
                  .current_cell(950, 12, 1, 2)
                  .keys(950, "Fe")
                  .key(950, "Tab")
                  .check("the next control has the focus and the cell the text",
                         [] {
                           EXPECT_EQ(kt::keyboard_focus(), (Focus{950, 13}));
                           EXPECT_EQ(kt::grid_cell(950, 12, 1, 2), "Fe");
                           EXPECT_EQ(kt::grid_current_row(950, 12), 2);
                           EXPECT_EQ(kt::grid_current_column(950, 12), 1);
                         })
                  .current_cell(950, 12, 2, 1)
                  .keys(950, "7.5")
                  .key(950, "Shift+Tab")
                  .check("the control before the grid has the focus",
                         [] {
                           EXPECT_EQ(kt::keyboard_focus(), (Focus{950, 11}));
                           EXPECT_EQ(kt::grid_cell(950, 12, 2, 1), "7.5");
                         })
                  .click(950, 1));
  wait_for_button(1);
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(Keyboard, ArrowKeysChooseWithinARadioGroupAndSkipADisabledButton) {
  // Makes a check that the button has the focus and that it alone of the three is chosen, since
  // moving with the arrows chooses as well.
  auto chosen = [](int id) {
    return [id] {
      EXPECT_EQ(kt::keyboard_focus(), (Focus{950, id}));
      for (int radio : {13, 14, 15}) EXPECT_EQ(kt::field_checked(950, radio), radio == id ? 1 : 0) << radio;
    };
  };
  // Starting at 13, the keys lead to 14, 15, round to 13 and back to 15. With 14 disabled, Left
  // from 15 lands on 13. Tab then goes to 16 and not to another button of the group.
  kd::Run run(Script()
                  .click(950, 13)
                  .key(950, "Down")
                  .check("two", chosen(14))
                  .key(950, "Right")
                  .check("three", chosen(15))
                  .key(950, "Down")
                  .check("round to one", chosen(13))
                  .key(950, "Up")
                  .check("back to three", chosen(15))
                  .step("disable two", [] { kit::WDialogFieldState(14, 0); })
                  .key(950, "Left")
                  .check("two is passed over", chosen(13))
                  .key(950, "Tab")
                  .check("Tab leaves the group", focus_is({950, 16}))
                  .click(950, 1));
  wait_for_button(1);
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(Keyboard, AValueTypedIntoACellCountsBeforeItIsCommitted) {
  // The loop below hears of typing through FieldChanged messages, so the type is switched on
  // before the script starts.
  kit::enable_message_type(kit::FieldChanged, 1);
  std::vector<kt::QueuedEvent> received;  // what the dialog loop below took
  // A change in a grid carries the grid's id as both values; the cell is not named.
  const kt::QueuedEvent grid_changed{kit::FieldChanged, 950, 12, 12};
  // The content of one cell over time: 42 while its editor is open, 420 cut to 100 after one more
  // digit, nothing after Esc, and 7 at the end. The checks use received and grid_changed by
  // reference, so both are declared before the run and outlive it.
  kd::Run run(Script()
                  .current_cell(950, 12, 2, 1)
                  .keys(950, "42")
                  .check("the editor is open, the cell holds 42 and the loop has heard of it",
                         [&] {
                           EXPECT_EQ(kit::WInfoGridCell(12, 2, 1, 1), 1);
                           EXPECT_EQ(kit::WGridGetCellReal(12, 2, 1), 42.0f);
                           EXPECT_EQ(kt::grid_cell(950, 12, 2, 1), "42");
                           // back() on an empty vector is undefined, hence an ASSERT before it. It
                           // leaves this check, not the whole test.
                           ASSERT_FALSE(received.empty());
                           EXPECT_EQ(received.back(), grid_changed);
                           // Drops what typing 42 brought, so later checks look at later messages.
                           received.clear();
                         })
                  .keys(950, "0")
                  .check("420 is beyond the column's range: the cell holds its top",
                         [] { EXPECT_EQ(kit::WGridGetCellReal(12, 2, 1), 100.0f); })
                  .key(950, "Esc")
                  .check("Esc throws the typing away, and the loop hears of that too",
                         [&] {
                           // Esc brings back what the cell held before the editor opened, which
                           // was nothing.
                           EXPECT_EQ(kit::WInfoGridCell(12, 2, 1, 1), 0);
                           ASSERT_FALSE(received.empty());
                           EXPECT_EQ(received.back(), grid_changed);
                         })
                  .current_cell(950, 12, 2, 1)
                  .keys(950, "7")
                  .click(950, 1));
  int type = 0;
  kit::Message message;
  // Written out instead of calling wait_for_button, because each message has to be kept for the
  // checks in the script.
  do {
    kit::wait_for_message(type, message);
    received.push_back({type, message.window(), message.first(), message.second()});
  } while (type != kit::PushButton || message.first() != 1);
  // The editor was still open on the 7 when OK was clicked, and the value is there all the same.
  EXPECT_EQ(kit::WGridGetCellReal(12, 2, 1), 7.0f);
  EXPECT_EQ(kt::grid_cell(950, 12, 2, 1), "7");
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(Keyboard, TheFocusComesBackToTheOpenerOfAModalDialogAndOfAMessageBox) {
  std::vector<std::string> focus_windows;  // the window of each widget that got the focus
  // Ends the connection when the test is left, even by an exception. The application object
  // outlives the test, and a later focus change would otherwise write into a vector that is gone.
  struct Watch {
    QMetaObject::Connection connection;
    ~Watch() { QObject::disconnect(connection); }
  } watch{QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
    // Qt passes null when no widget has the focus, for instance between two windows.
    if (now == nullptr) return;
    // The message box is opened with an empty title, so it is recognised by its class and given a
    // name of its own.
    const bool box = qobject_cast<QMessageBox*>(now->window()) != nullptr;
    focus_windows.push_back(box ? "message box" : now->window()->windowTitle().toStdString());
  })};
  // The script and the code after it take turns. A click on 16 ends a wait, the code opens a
  // window, and the script goes on while that window or the next wait handles events.
  kd::Run run(
      Script()
          .click(950, 16)
          .check("the modal dialog has the focus", [] { EXPECT_EQ(kt::keyboard_focus().dialog, 952); })
          .click(952, 1)
          .check("back on the button that opened it", focus_is({950, 16}))
          .click(950, 16)
          .check("back on that button after the message box",
                 [&] {
                   EXPECT_EQ(kt::keyboard_focus(), (Focus{950, 16}));
                   EXPECT_EQ(focus_windows, (std::vector<std::string>{"message box", "Keys"}));
                 })
          .click(950, 1));
  // Pressing the button does not open the dialog by itself; the program does so on hearing of it,
  // as the next lines do.
  wait_for_button(16);
  kit::WDialogLoad(952);
  // Returns once the script has pressed OK in 952, so the dialog can be unloaded right after.
  kit::WDialogShow(-1, -1, 0, kit::Modal);
  kit::WDialogUnload();
  kit::WDialogSelect(950);
  wait_for_button(16);
  // Forgets the focus changes of the modal dialog. The check expects exactly two entries
  // afterwards: the message box, then the dialog titled Keys.
  focus_windows.clear();
  kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1, "Done", "");
  wait_for_button(1);
  EXPECT_TRUE(run.finished()) << run.transcript();
}

// The plot window's menu bar from the keyboard. Its commands keep their texts.
class PlotMenuKeys : public ::testing::Test {
 protected:
  // The handle is filled in before the test body runs, so the scripts built there already get the
  // right number.
  void SetUp() override { kit::WindowOpenChild(handle, 3, 400, 200, 30001, "Plot"); }
  ~PlotMenuKeys() override { kit::close_all_child_windows(); }

  // The next menu command, as the plot window's loop waits for it.
  static int next_command() {
    int type = 0;
    kit::Message message;
    // Takes and drops other messages, such as the expose from opening the window.
    do kit::wait_for_message(type, message);
    while (type != kit::MenuSelect);
    return message.first();
  }
  // An empty text stands for no highlight, in which case the menu bar must not have the focus
  // either. The function reads the handle through this, so it must not outlive the fixture.
  std::function<void()> highlight_is(std::string text) const {
    return [this, text] {
      EXPECT_EQ(kt::window_menu_highlight(handle), text);
      EXPECT_EQ(kt::window_menu_has_focus(handle), !text.empty());
    };
  }

  int handle = 0;
};

// The ids that a MenuSelect message carries as its first value.
constexpr int hard_copy = 1027, exit_command = 1026;

TEST_F(PlotMenuKeys, AltOrF10HighlightsTheFirstCommandTheArrowsMoveAndEnterRunsIt) {
  // Three commands come out of this script: Alt, Right, Return gives Exit; F10, Return gives
  // HardCopy; Alt, Left, Return gives Exit again. The F10 followed by Esc gives none, so a command
  // from it would upset the order expected below.
  kd::Run run(
      Script()
          .window_key(handle, "Alt")
          .check("Alt highlights HardCopy", highlight_is("HardCopy"))
          .window_key(handle, "Right")
          .check("Right moves to Exit", highlight_is("Exit"))
          .window_key(handle, "Return")
          .window_key(handle, "F10")
          .check("F10 highlights HardCopy", highlight_is("HardCopy"))
          .window_key(handle, "Return")
          .window_key(handle, "F10")
          .window_key(handle, "Esc")
          .check("Esc leaves the menu bar", [this] { EXPECT_EQ(kt::window_menu_highlight(handle), ""); })
          .window_key(handle, "Alt")
          .window_key(handle, "Left")
          .window_key(handle, "Return"));
  EXPECT_EQ(next_command(), exit_command);
  EXPECT_EQ(next_command(), hard_copy);
  EXPECT_EQ(next_command(), exit_command);  // Left from the first command goes round to the last
  EXPECT_TRUE(run.finished()) << run.transcript();
}

TEST_F(PlotMenuKeys, AltWithACommandsLetterRunsItAndTheTextsStayAsTheyAre) {
  // The texts contain no ampersand, Qt's usual mark for a shortcut letter, and yet Alt with the
  // first letter has to work.
  EXPECT_EQ(kt::window_menu_texts(handle), (std::vector<std::string>{"HardCopy", "Exit"}));
  // No Alt or F10 comes first: the combination runs the command directly, without Return.
  kd::Run run(Script().window_key(handle, "Alt+H").window_key(handle, "Alt+E"));
  EXPECT_EQ(next_command(), hard_copy);
  EXPECT_EQ(next_command(), exit_command);
  EXPECT_TRUE(run.finished()) << run.transcript();
}

}  // namespace
