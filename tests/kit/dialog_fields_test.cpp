// Putting and getting each kind of field by id: blank padding, limits,
// undefined numbers, radio groups, lists, and the current dialog.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QSpinBox>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "kit/resource_error.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"
#include "kit/testing_qt.hpp"

namespace {

namespace kt = kit::testing;
namespace kd = kit::driver;
using kit::driver::Script;

// WS_GROUP starts a new group, so radio buttons 10 to 12 belong together and 13 stands alone.
// Number fields 4, 5 and 6 are a spin, a real and an integer field, which treat values outside
// their range differently. Control 16 takes its picture's number, 1043, from its text.
constexpr const char* fields_dialog = R"(910 DIALOG 0, 0, 300, 200
STYLE WS_CAPTION | WS_SYSMENU
CAPTION "Fields"
BEGIN
    LTEXT           "label", 1, 5, 5, 60, 10
    EDITTEXT        2, 5, 20, 60, 14
    CONTROL         "fixed", 3, "Edit", ES_READONLY | WS_BORDER, 5, 40, 60, 14
    CONTROL         "1", 4, "INTEGERSPIN", WS_TABSTOP | 0x6, 5, 60, 40, 14
    CONTROL         "0.5000", 5, "REALEDIT", WS_BORDER | WS_TABSTOP, 5, 80, 40, 14
    CONTROL         "", 6, "INTEGEREDIT", WS_BORDER | WS_TABSTOP, 5, 100, 40, 14
    COMBOBOX        7, 80, 5, 60, 50, CBS_DROPDOWNLIST
    CONTROL         "pick one", 8, "ComboBox", CBS_DROPDOWN | WS_TABSTOP, 80, 25, 60, 50
    AUTOCHECKBOX    "check", 9, 80, 45, 60, 12
    AUTORADIOBUTTON "first", 10, 80, 60, 60, 12, WS_GROUP
    AUTORADIOBUTTON "second", 11, 80, 74, 60, 12
    AUTORADIOBUTTON "third", 12, 80, 88, 60, 12
    AUTORADIOBUTTON "alone", 13, 80, 102, 60, 12, WS_GROUP
    GROUPBOX        "group", 14, 150, 5, 100, 100
    PUSHBUTTON      "button", 15, 150, 120, 40, 14, WS_GROUP
    CONTROL         "1043", 16, "Static", SS_BITMAP, 200, 120, 18, 20
END
)";

// A menu line holds the field, the number of items and the selected one counted from 1, with 0 for
// none: "7 3 2" selects green. A range line holds the lowest and highest value, and "2 5" under
// [Lengths] limits typing in field 2 to five characters.
constexpr const char* fields_text = R"([Checks]
9 1
10 1
11 0
12 0
13 0
[Menus]
7 3 2
red
green
blue
8 2 0
one
two
[Ranges]
4 1 92
5 0.0000 1.0000
6 1 10
[Lengths]
2 5
)";

std::string png_bytes() {
  // A new QImage has undefined pixels, hence the fill. The size differs from that of control 16,
  // so a test can tell that the picture itself was loaded.
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// Runs the script's actions until the push button that ends it.
void wait_for_push_button() {
  int type = 0;
  kit::Message message;
  // Other events are read and dropped. A script used with this function must end in a push button
  // click, or the wait runs out of actions and throws.
  do kit::wait_for_message(type, message);
  while (type != kit::PushButton);
}

class DialogFields : public ::testing::Test {
 protected:
  // The picture must be in place before the load, which looks it up and records an error if it is
  // missing. The dialog is loaded but not shown: putting and getting work without a window, and
  // tests that run a script show it themselves.
  void SetUp() override {
    kt::set_resource_override("dialogs/910.rc", std::string(fields_dialog));
    kt::set_resource_override("dialogs/910.txt", std::string(fields_text));
    kt::set_resource_override("bitmaps/1043.png", png_bytes());
    kit::WDialogLoad(910);
  }
};

TEST_F(DialogFields, TextsComeBackBlankPaddedOrCutToTheLengthAsked) {
  // A label, an edit field, a check box, a group box and a push button: the same two calls serve a
  // typed text and a caption.
  for (int field : {1, 2, 9, 14, 15}) {
    SCOPED_TRACE(field);
    kit::WDialogPutString(field, "abc   ");
    EXPECT_EQ(kt::field_text(910, field), "abc");  // trailing blanks not shown
    EXPECT_EQ(kit::WDialogGetString(field, 6), "abc   ");
    EXPECT_EQ(kit::WDialogGetString(field, 2), "ab");
  }
  kit::WDialogPutString(1, "  lead");
  EXPECT_EQ(kit::WDialogGetString(1, 8), "  lead  ");  // leading blanks stay
  EXPECT_EQ(kit::WDialogGetString(3, 7), "fixed  ");
  EXPECT_EQ(kit::WDialogGetString(8, 9), "pick one ");
  EXPECT_EQ(kit::WDialogGetString(7, 5), "green");
  // Never half a character, and never a blank in its place, which would read
  // as no character at all: "Fé" is no "F ".
  kit::WDialogPutString(1, "caf\u00e9s");  // "é" is two bytes
  // Lengths count bytes. "cafés" has six, so a cut at 4 falls inside the "é" and gives "?", a cut
  // at 5 keeps it whole, and 7 adds one blank.
  EXPECT_EQ(kit::WDialogGetString(1, 4), "caf?");
  EXPECT_EQ(kit::WDialogGetString(1, 5), "caf\u00e9");
  EXPECT_EQ(kit::WDialogGetString(1, 7), "caf\u00e9s ");
  kit::WDialogPutString(1, "F\u00e9");
  EXPECT_EQ(kit::WDialogGetString(1, 2), "F?");
  kit::WDialogPutString(1, "a\u6c34");  // three bytes
  EXPECT_EQ(kit::WDialogGetString(1, 2), "a?");
  // Each byte of the cut character that would have fitted becomes a "?", so the result still has
  // the length asked.
  EXPECT_EQ(kit::WDialogGetString(1, 3), "a??");
  EXPECT_EQ(kit::WDialogGetString(1, 4), "a\u6c34");
  // The whole text, for a caller that refuses what is too long.
  kit::WDialogPutString(1, "H2O" + std::string(68, 'H') + "Ca");
  EXPECT_EQ(kit::WDialogGetText(1), "H2O" + std::string(68, 'H') + "Ca");
  // The text is 3 + 68 + 2 = 73 bytes long. Cut to 72 it ends in "C" instead of "Ca", which looks
  // like a valid text, so the cut can't be noticed from the result.
  EXPECT_EQ(kit::WDialogGetString(1, 72), "H2O" + std::string(68, 'H') + "C");
}

TEST_F(DialogFields, TypingKeepsTheFieldsLimitAndSkipsReadOnlyFields) {
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script()
                  .type(910, 2, "abcdefgh")
                  .type(910, 3, "changed")
                  .check("typed",
                         [] {
                           // The field calls act on the current dialog, so the step selects it
                           // rather than rely on what ran before.
                           kit::WDialogSelect(910);
                           EXPECT_EQ(kit::WDialogGetString(2, 8), "abcde   ");
                           EXPECT_EQ(kit::WDialogGetString(3, 5), "fixed");
                         })
                  .click(910, 15));
  wait_for_push_button();
  // The checks inside the script run during the wait; a finished script shows that they were
  // reached.
  EXPECT_TRUE(run.finished());
  EXPECT_NE(run.transcript().find("read-only: nothing happens"), std::string::npos);
}

TEST_F(DialogFields, NumericFieldsGiveTheirValueOrTheUndefinedOne) {
  struct Case {
    int field;
    const char* text;
    int integer;
    float real;
  };
  // Field 4 returns 93 although its range ends at 92, while field 6 turns 12 into 10 and 0 into 1.
  // Text that is no number gives the undefined values. An integer field refuses "2.5" even when
  // asked for a real, whereas the plain edit field 2 accepts it, leading blank included.
  const Case cases[] = {
      {4, "1", 1, 1.0f},
      {4, "93", 93, 93.0f},  // a spin field reads what was typed; the program checks it
      {4, "", kit::undefined_integer, kit::undefined_real},
      {4, "x", kit::undefined_integer, kit::undefined_real},
      {6, "7", 7, 7.0f},
      {6, "12", 10, 10.0f},  // brought into the range 1..10
      {6, "0", 1, 1.0f},
      {6, "", kit::undefined_integer, kit::undefined_real},
      {6, "2.5", kit::undefined_integer, kit::undefined_real},
      {2, "26", 26, 26.0f},
      {2, " 2.5", kit::undefined_integer, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " \"" + c.text + "\"");
    kit::WDialogPutString(c.field, c.text);
    EXPECT_EQ(kit::WDialogGetInteger(c.field), c.integer);
    // The comparison is exact, which works because these values have exact float forms.
    // undefined_real must be an ordinary number for this: a NaN would not equal itself.
    EXPECT_EQ(kit::WDialogGetReal(c.field), c.real);
  }
  EXPECT_EQ(kit::WDialogGetReal(5), 0.5f);
  kit::WDialogPutString(5, "");
  EXPECT_EQ(kit::WDialogGetReal(5), kit::undefined_real);
}

TEST_F(DialogFields, LeavingARealFieldShowsTheLimitATypedNumberWasBroughtTo) {
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  // Moving on to the next control is what corrects the text: 1.5 goes down to the upper limit
  // 1.0000, written with four decimals as in the range, and -4 goes up to 1.
  kd::Run run(Script().type(910, 5, "1.5").type(910, 6, "-4").click(910, 15));
  wait_for_push_button();
  EXPECT_EQ(kt::field_text(910, 5), "1.0000");
  EXPECT_EQ(kit::WDialogGetReal(5), 1.0f);
  EXPECT_EQ(kt::field_text(910, 6), "1");
}

TEST_F(DialogFields, SpinArrowsStayInsideTheRange) {
  auto* spin = static_cast<QSpinBox*>(kt::field_widget(910, 4));
  spin->stepDown();
  EXPECT_EQ(kit::WDialogGetInteger(4), 1);
  // One step from 91 reaches the limit 92 and the second changes nothing; there is no wrap round
  // to 1.
  kit::WDialogPutString(4, "91");
  spin->stepUp();
  spin->stepUp();
  EXPECT_EQ(kit::WDialogGetInteger(4), 92);
}

TEST_F(DialogFields, ListsGiveTheSelectedItemOrUndefined) {
  EXPECT_EQ(kit::WDialogGetMenu(7), 2);  // "[Menus]" selects green
  // The field shows "pick one", but that is its text and not one of its items, so nothing counts
  // as selected.
  EXPECT_EQ(kit::WDialogGetMenu(8), kit::undefined_integer);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script().choose(910, 8, 2).type(910, 8, "three").click(910, 15));
  wait_for_push_button();
  EXPECT_EQ(kit::WDialogGetMenu(8), kit::undefined_integer);  // typed over the choice: no item
  EXPECT_EQ(kit::WDialogGetString(8, 5), "three");
}

TEST_F(DialogFields, RadioButtonsExcludeEachOtherWithinTheirGroupOnly) {
  // Any button of a group can be asked. The answer is the position of the checked one, here button
  // 10 as number 1, or 0 if none is checked, as for 13.
  EXPECT_EQ(kit::WDialogGetRadioButton(11), 1);
  EXPECT_EQ(kit::WDialogGetRadioButton(13), 0);
  EXPECT_EQ(kit::WDialogGetCheckBox(9), 1);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kd::Run run(Script().click(910, 12).click(910, 13).click(910, 9).click(910, 15));
  wait_for_push_button();
  EXPECT_EQ(kit::WDialogGetRadioButton(10), 3);
  EXPECT_EQ(kt::field_checked(910, 10), 0);
  // Clicking 13 after 12 checks it without clearing 12, since they are in different groups.
  EXPECT_EQ(kit::WDialogGetRadioButton(13), 1);
  EXPECT_EQ(kit::WDialogGetCheckBox(9), 0);
}

TEST_F(DialogFields, StateTitleAndPicture) {
  kit::WDialogFieldState(15, 0);
  EXPECT_FALSE(kt::field_enabled(910, 15));
  kit::WDialogFieldState(15, 1);
  EXPECT_TRUE(kt::field_enabled(910, 15));
  kit::WDialogTitle("Main window");
  EXPECT_EQ(kt::dialog_title(910), "Main window");
  const auto* picture = static_cast<QLabel*>(kt::field_widget(910, 16));
  EXPECT_EQ(picture->pixmap().size(), QSize(4, 4));
  EXPECT_TRUE(kt::kit_errors().empty());
}

TEST_F(DialogFields, AMissingPictureIsRecordedNotFatal) {
  kt::set_resource_override("bitmaps/1043.png", std::nullopt);
  // SetUp has already loaded the dialog with its picture, so it takes a second load to meet the
  // missing one. The load still succeeds and the error is just recorded.
  kit::WDialogLoad(910);
  ASSERT_EQ(kt::kit_errors().size(), 1u);
  EXPECT_EQ(kt::kit_errors()[0], "dialog 910: no picture bitmaps/1043.png for control 16");
}

TEST_F(DialogFields, UnknownFieldsAndWrongKindsAreRecordedAndDoNothing) {
  // An unknown field still gives a text of the length asked, all blanks, so a caller can use the
  // result without a check.
  EXPECT_EQ(kit::WDialogGetString(99, 3), "   ");
  EXPECT_EQ(kit::WDialogGetInteger(5), kit::undefined_integer);
  EXPECT_EQ(kit::WDialogGetMenu(2), kit::undefined_integer);
  kit::WDialogFieldState(99, 0);
  // The whole list is compared, so the order of the calls and the exact wording count, and an
  // extra error would fail the test too.
  EXPECT_EQ(kt::kit_errors(), (std::vector<std::string>{"WDialogGetString: no field 99 in dialog 910",
                                                        "WDialogGetInteger: field 5 is a real edit field",
                                                        "WDialogGetMenu: field 2 is a edit field",
                                                        "WDialogFieldState: no field 99 in dialog 910"}));
}

TEST_F(DialogFields, TheCurrentDialogIsTheOneLastLoadedOrSelected) {
  kt::set_resource_override("dialogs/911.rc",
                            "911 DIALOG 0, 0, 50, 50\nBEGIN\n EDITTEXT 2, 1, 1, 20, 10\nEND");
  kit::WDialogLoad(911);
  EXPECT_EQ(kt::current_dialog(), 911);
  // Both dialogs have a field 2; the current dialog alone decides which one is meant. The text put
  // here must not show up in 910.
  kit::WDialogPutString(2, "in 911");
  kit::WDialogSelect(910);
  EXPECT_EQ(kit::WDialogGetString(2, 6), "      ");
  kit::WDialogSelect(911);
  kit::WDialogUnload();
  EXPECT_FALSE(kt::dialog_loaded(911));
  EXPECT_EQ(kt::current_dialog(), 910);  // the one loaded before it
  kit::WDialogSelect(911);
  EXPECT_EQ(kt::kit_errors(), (std::vector<std::string>{"WDialogSelect: dialog 911 is not loaded"}));
}

TEST_F(DialogFields, AMissingOrMalformedResourceIsAnErrorNamingIt) {
  kt::set_resource_override("dialogs/912.rc", "912 DIALOG 0, 0, 50, 50\nBEGIN\n EDITTEXT 2, 1, 1, 20\nEND");
  EXPECT_THROW(
      {
        try {
          kit::WDialogLoad(912);
        } catch (const kit::ResourceError& error) {
          EXPECT_STREQ(error.what(), "dialogs/912.rc line 4: expected \",\" before height, found \"END\"");
          // Thrown on so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      kit::ResourceError);
  EXPECT_THROW(kit::WDialogLoad(913), kit::ResourceError);
  // Neither failed load became the current dialog, so field calls still reach 910.
  EXPECT_EQ(kt::current_dialog(), 910);
}

}  // namespace
