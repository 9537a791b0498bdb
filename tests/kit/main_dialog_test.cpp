// The main dialog as its resources describe it: ids, texts, kinds, initial
// states and limits, drawn offscreen.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <filesystem>

#include "kit/dialogs.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "kit/testing.hpp"
#include "kit/testing_qt.hpp"
#include "test_support.hpp"

namespace {

using kit::ControlKind;
namespace kt = kit::testing;

// Checks dialog 101 against a table of expected controls and then drives it as a program would.
// The fixture loads the dialog before a test body runs, so tests that skip WDialogShow look at a
// dialog that is loaded but not shown. State is read through the kt helpers or the kit's own
// getters. Tests with input hand a script to a driver Run and then collect the results from
// wait_for_message, for which FieldChanged messages must first be enabled.
struct ExpectedControl {
  int id;
  ControlKind kind;
  // For the edit fields this is the initial content. The combo box 1031 reports its template text
  // here, as no list item is selected yet.
  const char* text;
  bool enabled;
};

// In template order.
constexpr ExpectedControl main_dialog_controls[] = {
    {1045, ControlKind::GroupBox, "Substance", true},
    {1015, ControlKind::Edit, "insert name", true},
    {1031, ControlKind::ComboBox, "type (select one)", true},
    {1032, ControlKind::CheckBox, "Add custom energies", true},
    {1033, ControlKind::RadioButton, "by hand", true},
    {1037, ControlKind::RadioButton, "by file", true},
    {1034, ControlKind::PushButton, "Enter", true},
    {1038, ControlKind::PushButton, "Browse", true},
    {1024, ControlKind::GroupBox, "Mass Attenuation Coefficient", false},
    {1001, ControlKind::PushButton, "PLOT", false},
    {1025, ControlKind::PushButton, "TABLE", false},
    {1013, ControlKind::GroupBox, "Mean Free Path", true},
    {1003, ControlKind::StaticText, "Density [g/cm^3]", true},
    {1018, ControlKind::RealEdit, "0.0000", true},
    {1022, ControlKind::PushButton, "PLOT", false},
    {1028, ControlKind::PushButton, "TABLE", true},
    {1044, ControlKind::PushButton, "About", true},
    {1002, ControlKind::PushButton, "Exit", true},
    {1039, ControlKind::GroupBox, "Additional Energies", true},
    {1009, ControlKind::StaticText, "(Max. number = 100)", true},
};

class MainDialog : public ::testing::Test {
 protected:
  // The getters and setters such as WDialogGetMenu take only a field id, so they rely on a dialog
  // having been loaded first.
  void SetUp() override { kit::WDialogLoad(101); }
};

TEST_F(MainDialog, HasTheControlsOfItsTemplateWithTheirTextsKindsAndStates) {
  std::vector<int> ids;
  for (const auto& c : main_dialog_controls) ids.push_back(c.id);
  // Comparing whole vectors makes a missing, extra or reordered control fail, which the loop
  // below, going by id, would not notice.
  EXPECT_EQ(kt::field_ids(101), ids);
  for (const auto& c : main_dialog_controls) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(kt::field_kind(101, c.id), c.kind);
    EXPECT_EQ(kt::field_text(101, c.id), c.text);
    EXPECT_EQ(kt::field_enabled(101, c.id), c.enabled);
  }
  EXPECT_TRUE(kt::kit_errors().empty());
}

TEST_F(MainDialog, TextResourceGivesChecksListLimitsAndColours) {
  EXPECT_EQ(kt::field_checked(101, 1032), 0);
  EXPECT_EQ(kt::field_checked(101, 1033), 1);
  EXPECT_EQ(kt::field_checked(101, 1037), 0);
  EXPECT_EQ(kit::WDialogGetRadioButton(1033), 1);
  EXPECT_EQ(kit::WDialogGetRadioButton(1037), 1);  // the group's answer, whichever member is asked

  EXPECT_EQ(kt::list_items(101, 1031),
            (std::vector<std::string>{"Element (atomic number)", "Element (chemical symbol)",
                                      "Chemical formula", "Mixture of elements", "Mixture of compounds"}));
  EXPECT_EQ(kt::list_selection(101, 1031), 0);
  // With nothing selected the list position is 0, but the kit's getter answers undefined_integer,
  // so a caller must not test for 0.
  EXPECT_EQ(kit::WDialogGetMenu(1031), kit::undefined_integer);

  EXPECT_EQ(kt::field_max_length(101, 1015), 30);

  // Both buttons start disabled, so the colour group is named explicitly: asking the palette for
  // its current group would give the disabled colours instead of the resource's.
  for (int button : {1001, 1022}) {
    SCOPED_TRACE(button);
    const QPalette palette = kt::field_widget(101, button)->palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(255, 255, 0));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Button), QColor(0, 0, 128));
    // Disabled, the button must look disabled: the style's grey, not the resource colour.
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::Button), QColor(0, 0, 128));
    EXPECT_NE(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 255, 0));
  }
  EXPECT_EQ(kt::field_widget(101, 1032)->font().weight(), QFont::Normal);
}

TEST_F(MainDialog, OnlyNoButtonIsTheDefault) {
  for (const auto& c : main_dialog_controls)
    if (c.kind == ControlKind::PushButton) {
      SCOPED_TRACE(c.id);
      EXPECT_FALSE(kt::is_default_button(101, c.id));
      // In Qt an autoDefault button becomes the default once it gets the focus, so a check of the
      // default flag alone would miss a button that Enter could press later. The cast relies on
      // the kind test above.
      EXPECT_FALSE(static_cast<QPushButton*>(kt::field_widget(101, c.id))->autoDefault());
    }
}

TEST_F(MainDialog, NameFieldTakesThirtyCharacters) {
  // Enabled before the script runs, because the wait below depends on the message sent when the
  // focus leaves the field.
  kit::enable_message_type(kit::FieldChanged, 1);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  kit::driver::Run run(kit::driver::Script().type(101, 1015, forty));
  int type = 0;
  kit::Message message;
  kit::wait_for_message(type, message);  // the focus leaving the field
  // Of the 40 characters typed 30 stay, and the getter pads to the length asked for: 30 characters
  // and 42 spaces make 72.
  EXPECT_EQ(kit::WDialogGetString(1015, 72), forty.substr(0, 30) + std::string(42, ' '));
  kit::WDialogPutString(1015, forty);  // the program's text keeps to the same limit
  EXPECT_EQ(kt::field_text(101, 1015), forty.substr(0, 30));
}

TEST_F(MainDialog, DensityFieldHoldsZeroToHundred) {
  struct Case {
    const char* typed;
    float value;
  };
  // Values outside the range are pulled to its nearer end: "150" reads as 100 and "-1" as 0.
  // Exponent form is accepted, so "1E1" reads as 10.
  const Case cases[] = {
      {"0.0000", 0.0f}, {"2.7", 2.7f}, {"100.00", 100.0f}, {"150", 100.0f}, {"-1", 0.0f}, {"1E1", 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    kit::WDialogPutString(1018, c.typed);
    EXPECT_EQ(kit::WDialogGetReal(1018), c.value);
  }
  // Text that gives no number is not clamped: an empty field and a decimal comma both read as
  // undefined_real, which differs from a valid 0.
  kit::WDialogPutString(1018, "");
  EXPECT_EQ(kit::WDialogGetReal(1018), kit::undefined_real);
  kit::WDialogPutString(1018, "1,5");
  EXPECT_EQ(kit::WDialogGetReal(1018), kit::undefined_real);
}

// Pixel sizes depend on the font, so the test compares proportions: the name field takes 94/124,
// about 0.758, of the width and starts 16/323, about 0.050, down the height.
TEST_F(MainDialog, SizeFollowsTheFontsDialogUnits) {
  const auto size = kt::dialog_size(101);
  const auto name = kt::field_box(101, 1015);
  // 124 x 323 units; the name field starts at 15,16 and is 94 x 14 units.
  EXPECT_NEAR(static_cast<double>(name.width) / size.width, 94.0 / 124.0, 0.02);
  EXPECT_NEAR(static_cast<double>(name.y) / size.height, 16.0 / 323.0, 0.005);
  EXPECT_GT(size.width, 124);
}

TEST_F(MainDialog, RendersOffscreenToAPictureThatIsNotBlank) {
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  // Declared before the drawing because the relative name "main.png" resolves inside the scratch
  // directory while this object lives.
  kavlor::testing::ScratchDirectory scratch;
  ASSERT_TRUE(kt::render_dialog_png(101, "main.png"));
  QImage image("main.png");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), kt::dialog_size(101).width);
  // Text and frames give many colours; a blank picture has one.
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 10u);
  // The PLOT buttons' navy background shows.
  const auto plot = kt::field_box(101, 1001);
  // The sample is taken halfway across the button and three pixels below its top edge, away from
  // the caption in the middle.
  EXPECT_EQ(QColor(image.pixel(plot.x + plot.width / 2, plot.y + 3)).blue() > 100, true);
}

TEST_F(MainDialog, ShownWithoutAFocusFieldNoFieldHasTheFocus) {
  kit::enable_message_type(kit::FieldChanged, 1);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  // Focus changes reach widgets through the event loop, so pending events are handled before the
  // focus is looked at.
  kt::process_events();
  for (int id : kt::field_ids(101)) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(kt::field_has_focus(101, id));
  }
  // So choosing a type first reports the list alone, never the name field as left.
  kit::driver::Run run(kit::driver::Script().choose(101, 1031, 2));
  int type = 0;
  kit::Message message;
  kit::wait_for_message(type, message);
  EXPECT_EQ(type, kit::FieldChanged);
  // Equal first and second values mark a change within one field. A move of the focus would name
  // two different fields.
  EXPECT_EQ(message.first(), 1031);
  EXPECT_EQ(message.second(), 1031);
  EXPECT_TRUE(kt::queued_events().empty());
}

TEST_F(MainDialog, ShownWithAFocusFieldThatFieldHasIt) {
  kit::WDialogShow(-1, -1, 1018, kit::Modeless);
  kt::process_events();
  EXPECT_TRUE(kt::field_has_focus(101, 1018));
}

TEST_F(MainDialog, IsDrivenAsItsLoopExpects) {
  kit::WDialogTitle("Main window");
  kit::enable_message_type(kit::FieldChanged, 1);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kit::driver::Run run(kit::driver::Script()
                           .type(101, 1015, "water")
                           .choose(101, 1031, 3)
                           .click(101, 1032)
                           .click(101, 1037)
                           .close_box(101)
                           .escape(101));
  std::vector<kt::QueuedEvent> same_field_changes;
  std::string name_when_left;
  int cancels = 0;
  // The close box and Esc each arrive as a PushButton message with number 2, so two of them mean
  // that the script's last two steps have come through. ASSERT_EQ on the window leaves the test at
  // once if a message comes from elsewhere.
  while (cancels < 2) {
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);
    ASSERT_EQ(message.window(), 101);
    if (type == kit::PushButton) {
      EXPECT_EQ(message.first(), 2);
      ++cancels;
    } else if (type == kit::FieldChanged) {
      if (message.first() == 1015) name_when_left = kit::WDialogGetString(1015, 72);
      // Focus moves between fields also arrive as FieldChanged. Keeping only messages with equal
      // numbers leaves the three real changes: the list, the check box and the radio button.
      if (message.first() == message.second())
        same_field_changes.push_back({type, message.window(), message.first(), message.second()});
    }
  }
  EXPECT_EQ(name_when_left, "water" + std::string(67, ' '));
  ASSERT_EQ(same_field_changes.size(), 3u);
  EXPECT_EQ(same_field_changes[0].first, 1031);
  EXPECT_EQ(same_field_changes[1].first, 1032);
  EXPECT_EQ(same_field_changes[2].first, 1037);
  EXPECT_EQ(kit::WDialogGetMenu(1031), 3);
  EXPECT_EQ(kit::WDialogGetCheckBox(1032), 1);
  // The answer is the position in the group, counted from 1: 1037 is the second member, so asking
  // through 1033 gives 2.
  EXPECT_EQ(kit::WDialogGetRadioButton(1033), 2);
  EXPECT_TRUE(kt::dialog_visible(101));  // Esc and the close box leave it to the program
  EXPECT_EQ(kt::dialog_title(101), "Main window");
  EXPECT_TRUE(run.finished());
}

}  // namespace
