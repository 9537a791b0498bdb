// Events from real widget interaction, through the scripted driver: push
// buttons, Esc and the close box, check boxes, radio buttons, list choices,
// the focus leaving a field, Enter, and loops nested in other loops.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/messages.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"
#include "kit/testing_qt.hpp"

namespace {

namespace kt = kit::testing;
namespace kd = kit::driver;
using kit::driver::Script;
using Event = kt::QueuedEvent;

// A small dialog with one control of each interactive kind.
constexpr const char* events_dialog = R"(
900 DIALOG 0, 0, 200, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Events"
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT        11, 10, 10, 80, 14
    EDITTEXT        17, 10, 28, 80, 14
    AUTOCHECKBOX    "check", 12, 10, 46, 60, 12
    AUTORADIOBUTTON "one", 13, 10, 62, 40, 12, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "two", 14, 10, 76, 40, 12
    AUTORADIOBUTTON "other group", 18, 10, 90, 60, 12, WS_GROUP
    COMBOBOX        15, 100, 10, 80, 60, CBS_DROPDOWN | WS_VSCROLL
    DEFPUSHBUTTON   "OK", 1, 100, 96, 40, 14
    PUSHBUTTON      "Other", 20, 150, 96, 40, 14
END
)";

// "13 1" starts radio button 13 checked, and "15 3 0" gives list 15 three items with none
// selected, so a later choice there is a change from no item at all.
constexpr const char* events_text = R"(
[Checks]
13 1
[Menus]
15 3 0
alpha
beta
gamma
)";

// The same dialog under a second number, for nested loops.
std::string inner_dialog() {
  std::string text = events_dialog;
  // The first "900" in the text is the dialog's own number, so this changes nothing else. The
  // controls keep their ids, and a press of button 1 in 900 or 901 differs in the message's
  // window, not in its id.
  text.replace(text.find("900"), 3, "901");
  return text;
}

class DialogEvents : public ::testing::Test {
 protected:
  // The overrides must be set before WDialogLoad, which reads them. Showing the dialog can queue
  // events of its own, so these are processed and then cleared; otherwise a test's first
  // next_event could return one of them instead of the script's.
  void SetUp() override {
    kt::set_resource_override("dialogs/900.rc", std::string(events_dialog));
    kt::set_resource_override("dialogs/900.txt", std::string(events_text));
    kit::WDialogLoad(900);
    kit::WDialogShow(-1, -1, 0, kit::Modeless);
    kt::process_events();
    kit::clear_events();
  }

  // Waits for the next event, as a dialog loop does.
  static Event next_event() {
    int type = 0;
    kit::Message message;
    // The script's actions run inside this wait. If the script runs out before an event arrives,
    // the wait reports a test failure and throws DriverExhausted instead of hanging.
    kit::wait_for_message(type, message);
    return {type, message.window(), message.first(), message.second()};
  }
};

TEST_F(DialogEvents, PushButtonEscAndCloseBoxGiveTheButtonIdAndLeaveTheDialogOpen) {
  kd::Run run(Script().click(900, 20).click(900, 1).escape(900).close_box(900));
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 20, 0}));
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 1, 0}));
  // Esc, and the close box after it, report id 2, though the dialog has no control with that
  // number. Neither hides the dialog: closing it is left to the loop that reads the event.
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 2, 0}));
  EXPECT_TRUE(kt::dialog_visible(900));
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 2, 0}));
  EXPECT_TRUE(kt::dialog_visible(900));
  EXPECT_TRUE(run.finished());
}

TEST_F(DialogEvents, FieldChangesArriveOnlyOnceEnabled) {
  // Before enable_message_type the check box's click gives no event: the next
  // one is the push button's.
  kd::Run run(Script().click(900, 12).click(900, 20));
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 20, 0}));
  // The box did change, so the click ran and just its event was held back.
  EXPECT_EQ(kit::WDialogGetCheckBox(12), 1);
}

TEST_F(DialogEvents, ClicksAndChoicesGiveTheirOwnIdTwice) {
  kit::enable_message_type(kit::FieldChanged, 1);
  kd::Run run(Script().click(900, 12).click(900, 14).choose(900, 15, 2));
  // Each click first moves the focus (from the field that had it), then reports the change.
  std::vector<Event> changes;
  while (changes.size() < 3) {
    const Event e = next_event();
    ASSERT_EQ(e.type, kit::FieldChanged);
    // A focus change names two different fields, the one left and the one entered; a changed
    // control names itself twice. Keeping the events with equal ids leaves one for each of the
    // three actions, however many focus moves come between them.
    if (e.first == e.second) changes.push_back(e);
  }
  EXPECT_EQ(changes[0], (Event{kit::FieldChanged, 900, 12, 12}));
  EXPECT_EQ(changes[1], (Event{kit::FieldChanged, 900, 14, 14}));
  EXPECT_EQ(changes[2], (Event{kit::FieldChanged, 900, 15, 15}));
  EXPECT_EQ(kit::WDialogGetCheckBox(12), 1);
  // The answer is the position inside the group, not an id: the group begins at 13, so the checked
  // button 14 is number 2.
  EXPECT_EQ(kit::WDialogGetRadioButton(13), 2);
  EXPECT_EQ(kt::field_checked(900, 18), 0);  // another group: untouched
  EXPECT_EQ(kit::WDialogGetMenu(15), 2);
  EXPECT_EQ(kit::WDialogGetString(15, 6), "beta  ");
}

TEST_F(DialogEvents, FocusLeavingAnEditFieldNamesItAndTheFieldWithTheFocus) {
  kit::enable_message_type(kit::FieldChanged, 1);
  // Typing alone reports no change of field 11; the event comes when the focus goes on from there
  // to field 17.
  kd::Run run(Script().type(900, 11, "hello"));
  Event e = next_event();
  while (e.first != 11) e = next_event();  // the focus arriving in field 11 comes first
  EXPECT_EQ(e, (Event{kit::FieldChanged, 900, 11, 17}));
  EXPECT_EQ(kit::WDialogGetString(11, 8), "hello   ");
}

TEST_F(DialogEvents, EnterAnswersOnlyTheDefaultButton) {
  kd::Run run(Script()
                  .step("press Enter in field 17",
                        [] {
                          QWidget* field = kt::field_widget(900, 17);
                          field->setFocus();
                          // sendEvent handles the key press before it returns and doesn't take
                          // ownership, so an event on the stack is enough. The focus is set first,
                          // because the test is about Enter reaching a field or button that has
                          // it.
                          QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                          QApplication::sendEvent(field, &press);
                        })
                  .step("press Enter on the Other button", [] {
                    QWidget* button = kt::field_widget(900, 20);
                    button->setFocus();
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(button, &press);
                  }));
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 1, 0}));
  // Enter on the focused button 20 still answers with 1, the DEFPUSHBUTTON, and not with 20.
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 1, 0}));
}

TEST_F(DialogEvents, ADisabledButtonGivesNothing) {
  kit::WDialogFieldState(20, 0);
  kd::Run run(Script().click(900, 20).click(900, 1));
  // The click on 20 came first in the script, so getting button 1 here proves that the disabled
  // button queued nothing.
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 1, 0}));
  EXPECT_NE(run.transcript().find("disabled: nothing happens"), std::string::npos);
}

// The inner dialog's loop, as every input dialog runs it: it takes every push
// button, whichever window sent it.
int run_inner_loop() {
  kit::WDialogLoad(901);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  for (;;) {
    // WDialogUnload takes no number and acts on the current dialog, so 901 is selected again on
    // each turn before a button can end the loop.
    kit::WDialogSelect(901);
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);
    // The message's window is not looked at, so a 1 or 2 from dialog 900 ends this loop too. Other
    // ids, such as 20, are dropped and the wait goes on.
    if (type == kit::PushButton && (message.first() == 1 || message.first() == 2)) {
      kit::WDialogUnload();
      return message.first();
    }
  }
}

TEST_F(DialogEvents, ANestedLoopTakesTheOuterDialogsCloseBoxAsItsCancel) {
  kt::set_resource_override("dialogs/901.rc", inner_dialog());
  kd::Run run(Script().click(900, 20).close_box(900).click(900, 20));
  // The outer loop gets button 20 and opens the inner dialog...
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 20, 0}));
  // ... whose own loop takes the outer dialog's close box (2) as its cancel.
  EXPECT_EQ(run_inner_loop(), 2);
  EXPECT_FALSE(kt::dialog_loaded(901));
  EXPECT_TRUE(kt::dialog_visible(900));
  kit::WDialogSelect(900);
  // The script's third action is still waiting after the inner loop has ended, and the outer loop
  // receives it as usual.
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 20, 0}));
  EXPECT_TRUE(run.finished());
}

TEST_F(DialogEvents, AModalDialogReturnsWhenItsButtonIsPressed) {
  kt::set_resource_override("dialogs/901.rc", inner_dialog());
  kd::Run run(Script().click(901, 1).click(900, 20));
  kit::WDialogLoad(901);
  // A modal show returns when a button ends it, so the script's click on 901 has to run inside
  // this call. The click on 900 is left for the wait below.
  kit::WDialogShow(-1, -1, 0, kit::Modal);
  EXPECT_FALSE(kt::dialog_visible(901));  // closed, still loaded
  EXPECT_TRUE(kt::dialog_loaded(901));
  kit::WDialogUnload();
  EXPECT_EQ(next_event(), (Event{kit::PushButton, 900, 20, 0}));  // the modal button posted nothing
}

TEST_F(DialogEvents, EscEndsAModalDialogAsItsButtonTwo) {
  kt::set_resource_override("dialogs/901.rc", inner_dialog());
  kd::Run run(Script().escape(901));
  run.leaves_loaded(901);  // loaded by the test, which only ends its modal run
  kit::WDialogLoad(901);
  kit::WDialogShow(-1, -1, 0, kit::Modal);
  EXPECT_FALSE(kt::dialog_visible(901));
  EXPECT_TRUE(kt::queued_events().empty());
  EXPECT_TRUE(run.finished());
}

TEST_F(DialogEvents, ADialogWithoutASystemMenuHasNoCloseBoxToClick) {
  std::string no_close_box = inner_dialog();
  // The 13 characters are the whole of " | WS_SYSMENU", leading blank and bar included, so the
  // STYLE line stays well formed.
  no_close_box.replace(no_close_box.find(" | WS_SYSMENU"), 13, "");
  kt::set_resource_override("dialogs/901.rc", no_close_box);
  kit::WDialogLoad(901);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script().close_box(901));
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The driver reports a test failure and then throws. The fake reporter catches that failure,
    // and would also catch one from EXPECT_THROW itself, so the count and the text are checked
    // after its scope has ended, where a failed check counts for this test.
    EXPECT_THROW(next_event(), kd::DriverExhausted);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("dialog 901 has no close box"),
            std::string::npos);
}

TEST_F(DialogEvents, WhileAModalDialogRunsOtherDialogsTakeNoAction) {
  kt::set_resource_override("dialogs/901.rc", inner_dialog());
  kd::Run run(Script().click(900, 20));
  kit::WDialogLoad(901);
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The click on 900 can't be carried out while 901 is modal, and no other action could end the
    // show, so the driver gives up by throwing out of WDialogShow.
    EXPECT_THROW(kit::WDialogShow(-1, -1, 0, kit::Modal), kd::DriverExhausted);
  }
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message())
                .find("click 900/20: dialog 900 is blocked while modal dialog 901 runs"),
            std::string::npos);
  EXPECT_FALSE(kt::dialog_visible(901));  // the failed flow still ends the modal show
}

TEST_F(DialogEvents, AWaitWithNoActionLeftFailsAndEndsTheFlow) {
  bool thrown = false;
  {
    // Braces are needed here: with round ones, "run(Script())" would declare a function and no Run
    // would exist.
    kd::Run run{Script()};
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      try {
        next_event();
      } catch (const kit::driver::DriverExhausted&) {
        thrown = true;
      }
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("no action left"), std::string::npos);
  }
  EXPECT_TRUE(thrown);
}

TEST_F(DialogEvents, MessageBoxesAreRecordedAndAnsweredOk) {
  kd::Run run{Script()};
  // The script is empty, yet the call returns at once with 1: a message box needs no scripted
  // action. The carriage return in the text is recorded unchanged.
  EXPECT_EQ(kit::WMessageBox(0, 1, 1, "two\rlines", "ERROR"), 1);
  ASSERT_EQ(run.messages().size(), 1u);
  EXPECT_EQ(run.messages()[0].text, "two\rlines");
  EXPECT_EQ(run.messages()[0].title, "ERROR");
  EXPECT_EQ(run.messages()[0].icon, 1);
}

TEST_F(DialogEvents, RunEndResetsTheKit) {
  { kd::Run run{Script()}; }
  // SetUp loaded dialog 900 before the Run began, so the end of a Run also unloads dialogs that it
  // did not open itself.
  EXPECT_FALSE(kt::dialog_loaded(900));
  EXPECT_EQ(kt::current_dialog(), 0);
  EXPECT_TRUE(kt::queued_events().empty());
}

}  // namespace
