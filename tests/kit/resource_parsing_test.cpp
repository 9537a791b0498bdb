// Dialog templates, text resources and menu templates read from text: what
// a well-formed resource gives, and the message (resource and line) of each
// kind of malformed one.

#include <gtest/gtest.h>

#include "kit/dialog_template.hpp"
#include "kit/menu_template.hpp"
#include "kit/resource_error.hpp"
#include "kit/text_resource.hpp"
#include "test_support.hpp"

namespace {

using kit::ControlKind;

// Feeds resource text to three parsers, for dialog templates, text resources and menus, and checks
// the structures they return. A parser gets the text and a resource name; on malformed input it
// throws kit::ResourceError, whose message starts with that name and a line number. Text resources
// pass through two stages: parsing checks the lines by themselves, then check_text_resource
// compares the result with a parsed dialog template. The error tests run tables of small sources
// against exact messages, so a change of wording in a parser must be matched here.
constexpr const char* atomic_number_dialog = R"(108 DIALOG 0, 0, 248, 31
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION ""
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT         "Enter atomic number of the element -->", 1003, 10, 9, 128, 11
    CONTROL       "1", 1016, "INTEGERSPIN", WS_TABSTOP | 0x6, 138, 8, 42, 14
    DEFPUSHBUTTON "OK", 1, 192, 8, 40, 14
END
)";

TEST(DialogTemplate, ReadsSizeStyleFontAndControlsInOrder) {
  // The last argument is the dialog number the caller expects. A template that carries another
  // number is refused, as the case "number of another dialog" shows.
  const kit::DialogTemplate dialog = kit::parse_dialog_template(atomic_number_dialog, "dialogs/108.rc", 108);
  EXPECT_EQ(dialog.id, 108);
  EXPECT_EQ(dialog.width, 248);
  EXPECT_EQ(dialog.height, 31);
  EXPECT_TRUE(dialog.has(kit::style::caption));
  EXPECT_TRUE(dialog.has(kit::style::system_menu));
  EXPECT_EQ(dialog.caption, "");
  EXPECT_EQ(dialog.font_points, 8);
  EXPECT_EQ(dialog.font_face, "MS Sans Serif");
  // ASSERT rather than EXPECT, since the lines below index the controls and must not run on a
  // shorter list.
  ASSERT_EQ(dialog.controls.size(), 3u);

  const kit::ControlTemplate& label = dialog.controls[0];
  EXPECT_EQ(label.kind, ControlKind::StaticText);
  EXPECT_EQ(label.id, 1003);
  EXPECT_EQ(label.text, "Enter atomic number of the element -->");
  // Position and size are kept in the template's own units, with no scaling to pixels at this
  // stage.
  EXPECT_EQ((std::array{label.x, label.y, label.width, label.height}), (std::array{10, 9, 128, 11}));
  EXPECT_EQ(label.line, 6);

  const kit::ControlTemplate& spin = dialog.controls[1];
  EXPECT_EQ(spin.kind, ControlKind::IntegerSpin);
  EXPECT_EQ(spin.text, "1");
  // The low 16 bits hold styles particular to a control class, while WS_TABSTOP lies above them.
  // The mask therefore leaves just the 0x6 from the template.
  EXPECT_EQ(spin.style & 0xFFFFu, 0x6u);  // the kit's own bits are kept
  // The control line names only WS_TABSTOP; the visible bit is added by the parser.
  EXPECT_TRUE(spin.has(kit::style::tab_stop | kit::style::visible));

  EXPECT_EQ(dialog.controls[2].kind, ControlKind::DefaultPushButton);
  EXPECT_EQ(dialog.controls[2].text, "OK");
}

TEST(DialogTemplate, ShortFormsClassesAndStylesGiveTheirKinds) {
  struct Case {
    const char* control;
    ControlKind kind;
    // A 0 here demands nothing, so such a case checks only kind, text and the bits that must be
    // clear.
    std::uint32_t has;      // style bits that must be set
    std::uint32_t has_not;  // style bits that must be clear
    const char* text;
  };
  // Several rules meet in this table. Short forms bring default styles, which NOT removes again:
  // PUSHBUTTON has the tab stop until NOT WS_TABSTOP is given. Class names match in either case,
  // as "static" and "Static" show. The style can decide the kind: a static control with SS_BITMAP
  // becomes a Picture. An unquoted title such as 1043 is kept as the text "1043". In strings, a
  // doubled quote and a backslash escape both give a single character.
  const Case cases[] = {
      {R"(LTEXT "a", 5, 1, 2, 3, 4)", ControlKind::StaticText, kit::style::visible, 0, "a"},
      {R"(CTEXT "a", 5, 1, 2, 3, 4)", ControlKind::StaticText, 0x1, 0, "a"},
      {R"(GROUPBOX "Box", 5, 1, 2, 3, 4, WS_DISABLED)", ControlKind::GroupBox, kit::style::disabled, 0,
       "Box"},
      {R"(PUSHBUTTON "Go", 5, 1, 2, 3, 4)", ControlKind::PushButton, kit::style::tab_stop, 0, "Go"},
      {R"(PUSHBUTTON "Go", 5, 1, 2, 3, 4, NOT WS_TABSTOP)", ControlKind::PushButton, 0, kit::style::tab_stop,
       "Go"},
      {R"(DEFPUSHBUTTON "OK", 5, 1, 2, 3, 4)", ControlKind::DefaultPushButton, 0, 0, "OK"},
      {R"(AUTOCHECKBOX "c", 5, 1, 2, 3, 4)", ControlKind::CheckBox, kit::style::tab_stop, 0, "c"},
      {R"(AUTORADIOBUTTON "r", 5, 1, 2, 3, 4, WS_GROUP)", ControlKind::RadioButton, kit::style::group, 0,
       "r"},
      {R"(EDITTEXT 5, 1, 2, 3, 4, ES_READONLY)", ControlKind::Edit,
       kit::style::edit_read_only | kit::style::border, 0, ""},
      {R"(COMBOBOX 5, 1, 2, 3, 4, CBS_DROPDOWNLIST)", ControlKind::ComboBox, 0x3, 0, ""},
      {R"(CONTROL "", 5, "static", SS_BITMAP, 1, 2, 3, 4)", ControlKind::Picture, 0xE, 0, ""},
      {R"(CONTROL 1043, 5, "Static", SS_BITMAP | SS_SUNKEN, 1, 2, 3, 4)", ControlKind::Picture, 0x100E, 0,
       "1043"},
      {R"(CONTROL "t", 5, "Button", BS_AUTOCHECKBOX | WS_TABSTOP, 1, 2, 3, 4)", ControlKind::CheckBox, 0x3, 0,
       "t"},
      {R"(CONTROL "t", 5, "Edit", ES_AUTOHSCROLL, 1, 2, 3, 4, 0x200)", ControlKind::Edit, 0x80, 0, "t"},
      {R"(CONTROL "", 5, "ComboBox", CBS_DROPDOWN | WS_VSCROLL, 1, 2, 3, 4)", ControlKind::ComboBox, 0x2, 0,
       ""},
      {R"(CONTROL "0.0", 5, "REALEDIT", WS_BORDER, 1, 2, 3, 4)", ControlKind::RealEdit, kit::style::border, 0,
       "0.0"},
      {R"(CONTROL "", 5, "IntegerEdit", 0, 1, 2, 3, 4)", ControlKind::IntegerEdit, 0, 0, ""},
      {R"(CONTROL "", 5, "ISSGRID", WS_VSCROLL | 0x380, 1, 2, 3, 4)", ControlKind::Grid, 0x380, 0, ""},
      {R"(CONTROL "say ""hi"" \\ \"x\"", 5, "Static", 0, 1, 2, 3, 4)", ControlKind::StaticText, 0, 0,
       R"(say "hi" \ "x")"},
      {R"(CONTROL "", 5, "Static", NOT WS_VISIBLE, 1, 2, 3, 4)", ControlKind::StaticText, 0,
       kit::style::visible, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const std::string source =
        std::string("900 DIALOGEX 0, 0, 10, 10\nBEGIN\n  ") + c.control + " // note\nEND\n";
    const auto dialog = kit::parse_dialog_template(source, "dialogs/900.rc");
    ASSERT_EQ(dialog.controls.size(), 1u);
    const auto& control = dialog.controls[0];
    EXPECT_EQ(control.kind, c.kind);
    // Comparing with the mask itself requires all of its bits: for 0x100E both SS_BITMAP (0xE) and
    // SS_SUNKEN (0x1000) must be present, where a test for nonzero would accept one of them.
    EXPECT_EQ(control.style & c.has, c.has);
    EXPECT_EQ(control.style & c.has_not, 0u);
    EXPECT_EQ(control.text, c.text);
    EXPECT_EQ(control.id, 5);
    EXPECT_EQ(control.line, 3);
  }
}

TEST(DialogTemplate, WithoutFontOrCaptionTakesTheDefaults) {
  // No expected number is passed here, as that argument is optional. The source also has no spaces
  // after its commas and no line break after END, and both are accepted.
  const auto dialog = kit::parse_dialog_template("901 DIALOG 0,0,1000,16\nBEGIN\nEND", "dialogs/901.rc");
  EXPECT_EQ(dialog.font_points, 8);
  EXPECT_EQ(dialog.font_face, "MS Sans Serif");
  EXPECT_EQ(dialog.caption, "");
  EXPECT_TRUE(dialog.controls.empty());
  EXPECT_FALSE(dialog.has(kit::style::system_menu));
}

TEST(DialogTemplate, MalformedTemplatesNameTheResourceAndTheLine) {
  struct Case {
    const char* name;
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"no END", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 1, 2, 3, 4\n",
       "dialogs/900.rc line 3: the dialog has no END"},
      {"unknown class", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  CONTROL \"a\", 5, \"Slider\", 0, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 3: unknown control class \"Slider\" or style for control 5"},
      {"button style outside the list",
       "900 DIALOG 0, 0, 10, 10\nBEGIN\n CONTROL \"a\", 5, \"Button\", 0x5, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 3: unknown control class \"Button\" or style for control 5"},
      {"unknown style", "900 DIALOG 0, 0, 10, 10\nSTYLE WS_FANCY\nBEGIN\nEND",
       "dialogs/900.rc line 2: unknown style name \"WS_FANCY\""},
      {"string left open", "900 DIALOG 0, 0, 10, 10\nCAPTION \"Title\nBEGIN\nEND",
       "dialogs/900.rc line 2: string without its closing quote"},
      {"missing comma", "900 DIALOG 0, 0, 10, 10\nBEGIN\n\n  PUSHBUTTON \"OK\" 1, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 4: expected \",\" before the control id, found \"1\""},
      {"id is no number", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"OK\", OK, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 3: expected a number for the control id, found \"OK\""},
      {"too few numbers", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2, 3\nEND",
       "dialogs/900.rc line 4: expected \",\" before height, found \"END\""},
      {"number of another dialog", "901 DIALOG 0, 0, 10, 10\nBEGIN\nEND",
       "dialogs/900.rc line 1: dialog number 901 in the resource of dialog 900"},
      {"no DIALOG keyword", "900 MENU\nBEGIN\nEND", "dialogs/900.rc line 1: expected DIALOG, found \"MENU\""},
      {"no size", "900 DIALOG 0, 0, 0, 10\nBEGIN\nEND", "dialogs/900.rc line 1: the dialog has no size"},
      {"negative width", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 1, 2, -3, 4\nEND",
       "dialogs/900.rc line 3: negative width"},
      {"same id twice",
       "900 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\", 5, 1, 2, 3, 4\n  LTEXT \"b\", 5, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 4: control id 5 used before on line 3"},
      {"caption twice", "900 DIALOG 0, 0, 10, 10\nCAPTION \"a\"\nCAPTION \"b\"\nBEGIN\nEND",
       "dialogs/900.rc line 3: CAPTION given twice"},
      {"text after END", "900 DIALOG 0, 0, 10, 10\nBEGIN\nEND\nEND",
       "dialogs/900.rc line 4: text after the dialog's END: \"END\""},
      {"stray character", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"a\"; 5\nEND",
       "dialogs/900.rc line 3: unexpected character ';'"},
      {"bad number", "900 DIALOG 0, 0, 10x, 10\nBEGIN\nEND", "dialogs/900.rc line 1: \"10x\" is no number"},
      {"unknown statement", "900 DIALOG 0, 0, 10, 10\nMENU 5\nBEGIN\nEND",
       "dialogs/900.rc line 2: expected STYLE, CAPTION, FONT or BEGIN, found \"MENU\""},
      {"not a control", "900 DIALOG 0, 0, 10, 10\nBEGIN\n  SLIDER 5, 1, 2, 3, 4\nEND",
       "dialogs/900.rc line 3: expected a control or END, found \"SLIDER\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Passing 900 as the expected number matters for the case whose source begins with 901; the
    // other sources carry 900 themselves.
    EXPECT_THROW_MSG(kit::parse_dialog_template(c.source, "dialogs/900.rc", 900), kit::ResourceError,
                     c.message);
  }
}

// Holds one section of each kind that the test below reads, with [Formats] left empty. Adding or
// removing a line above [Lengths] shifts the line number which that test expects.
constexpr const char* main_text_resource = R"([Checks]
1032 0
1033 1
[Menus]
1031 3 2
Element (atomic number)
Element (chemical symbol)
Chemical formula

[Ranges]
1018 0.0000 100.00
1007 0.0000 0.10000E+006
[Fonts]
1032 8 MS Sans Serif, 400 0
[Colours]
1001 255 255 000 000 000 128
[Lengths]
1015 30
[Grids]
1005 5 100 114
[Formats]
)";

TEST(TextResource, ReadsEverySection) {
  const kit::TextResource text = kit::parse_text_resource(main_text_resource, "dialogs/101.txt");
  // The at call throws when a field is absent, so a lost entry fails the test instead of being
  // read as a default value.
  EXPECT_EQ(text.checks.at(1032).state, 0);
  EXPECT_EQ(text.checks.at(1033).state, 1);
  const auto& menu = text.menus.at(1031);
  // The list line "1031 3 2" announces three items and selects the second, counted from 1. The
  // items are the three lines after it, taken whole with their spaces and parentheses.
  EXPECT_EQ(menu.items, (std::vector<std::string>{"Element (atomic number)", "Element (chemical symbol)",
                                                  "Chemical formula"}));
  EXPECT_EQ(menu.selected, 2);
  EXPECT_EQ(text.ranges.at(1018).lowest, 0.0);
  EXPECT_EQ(text.ranges.at(1018).highest, 100.0);
  // The upper limit is kept both as a number and as written, so the two decimals of "100.00" are
  // not lost.
  EXPECT_EQ(text.ranges.at(1018).highest_text, "100.00");
  // The file writes 0.10000E+006, which is 0.1 times a million.
  EXPECT_EQ(text.ranges.at(1007).highest, 100000.0);
  // The face name runs up to the comma, which is how it can contain spaces; weight and italic flag
  // follow the comma.
  EXPECT_EQ(text.fonts.at(1032).face, "MS Sans Serif");
  EXPECT_EQ(text.fonts.at(1032).points, 8.0);
  EXPECT_EQ(text.fonts.at(1032).weight, 400);
  EXPECT_FALSE(text.fonts.at(1032).italic);
  // The six numbers are split into text colour and background, three each. Leading zeros do not
  // change a value: "000" reads as 0.
  EXPECT_EQ(text.colours.at(1001).text, (std::array{255, 255, 0}));
  EXPECT_EQ(text.colours.at(1001).background, (std::array{0, 0, 128}));
  EXPECT_EQ(text.lengths.at(1015).characters, 30);
  EXPECT_EQ(text.grids.at(1005).columns, 5);
  EXPECT_EQ(text.grids.at(1005).rows, 100);
  EXPECT_EQ(text.grids.at(1005).column_template, 114);
  EXPECT_TRUE(text.formats.empty());
  EXPECT_EQ(text.lengths.at(1015).line, 18);  // blank lines count
}

TEST(TextResource, EmptyAndSectionOnlyResourcesHoldNothing) {
  // The last source repeats the one before it with CRLF line ends: the carriage return must not
  // become part of a heading, or "[Ranges]" would not be recognised.
  for (const char* source : {"", "\n\n", "[Ranges]\n[Formats]\n", "[Ranges]\r\n[Formats]\r\n"}) {
    SCOPED_TRACE(source);
    const auto text = kit::parse_text_resource(source, "dialogs/900.txt");
    EXPECT_TRUE(text.ranges.empty());
    EXPECT_TRUE(text.formats.empty());
  }
}

TEST(TextResource, MalformedLinesNameTheResourceAndTheLine) {
  struct Case {
    const char* name;
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"line before a section", "1032 0\n[Checks]",
       "dialogs/900.txt line 1: a line before the first section"},
      {"unknown section", "[Checks]\n[Sizes]", "dialogs/900.txt line 2: unknown section [Sizes]"},
      {"section twice", "[Checks]\n[Ranges]\n[Checks]",
       "dialogs/900.txt line 3: section [Checks] given twice"},
      {"heading not closed", "[Checks", "dialogs/900.txt line 1: a section heading ends with ']'"},
      {"state 2", "[Checks]\n1032 2", "dialogs/900.txt line 2: the state 2 is outside 0 to 1"},
      {"field is no number", "[Lengths]\nname 30",
       "dialogs/900.txt line 2: expected a whole number for the field, found \"name\""},
      {"too few numbers", "[Ranges]\n1018 0.0",
       "dialogs/900.txt line 2: a [Ranges] line holds 3 numbers, found 2"},
      {"too many numbers", "[Checks]\n1032 0 1",
       "dialogs/900.txt line 2: a [Checks] line holds 2 numbers, found 3"},
      {"range upside down", "[Ranges]\n1018 100 0",
       "dialogs/900.txt line 2: the lowest value is above the highest"},
      {"range in another locale", "[Ranges]\n1018 0,0 1,0",
       "dialogs/900.txt line 2: expected a number for the lowest value, found \"0,0\""},
      {"colour 300", "[Colours]\n1001 300 0 0 0 0 0",
       "dialogs/900.txt line 2: a colour 300 is outside 0 to 256"},
      {"length 0", "[Lengths]\n1015 0", "dialogs/900.txt line 2: the length 0 is outside 1 to 32767"},
      {"too few items", "[Menus]\n1031 3 0\none\ntwo\n[Ranges]",
       "dialogs/900.txt line 2: the list holds 2 of its 3 items"},
      {"too few items at the end", "[Menus]\n1031 3 0\none",
       "dialogs/900.txt line 2: the list holds 1 of its 3 items"},
      {"selection beyond the items", "[Menus]\n1031 2 3\na\nb",
       "dialogs/900.txt line 2: the selected item 3 is outside 0 to 2"},
      {"field twice", "[Lengths]\n1015 30\n1015 20",
       "dialogs/900.txt line 3: field 1015 given twice in [Lengths] (first on line 2)"},
      {"font without comma", "[Fonts]\n1032 8 MS Sans Serif 400 0",
       "dialogs/900.txt line 2: a [Fonts] line reads: field, points, face name, a comma, weight and italic"},
      {"font weight missing", "[Fonts]\n1032 8 Arial, 400",
       "dialogs/900.txt line 2: after the face name come the weight and the italic flag"},
      {"grid without template", "[Grids]\n1005 2 10",
       "dialogs/900.txt line 2: a [Grids] line holds 4 numbers, found 3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THROW_MSG(kit::parse_text_resource(c.source, "dialogs/900.txt"), kit::ResourceError, c.message);
  }
}

TEST(TextResource, EntriesMustFitTheDialogsControls) {
  // Offers one control of each kind the cases need: edit field 10, integer spin field 11, check
  // box 12 and grid 13. It is parsed once, since the cases vary only the text resource.
  const auto dialog = kit::parse_dialog_template(R"(900 DIALOG 0, 0, 100, 100
BEGIN
  EDITTEXT 10, 1, 1, 10, 10
  CONTROL "", 11, "INTEGERSPIN", 0, 1, 1, 10, 10
  AUTOCHECKBOX "c", 12, 1, 1, 10, 10
  CONTROL "", 13, "ISSGRID", 0, 1, 1, 10, 10
END)",
                                                 "dialogs/900.rc");
  struct Case {
    const char* name;
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"no such field", "[Grids]\n13 1 1 901\n[Lengths]\n99 5",
       "dialogs/900.txt line 4: field 99 is no control of dialog 900"},
      {"range on an edit field", "[Grids]\n13 1 1 901\n[Ranges]\n10 0 1",
       "dialogs/900.txt line 4: [Ranges] does not apply to field 10, a edit field"},
      {"check on an edit field", "[Grids]\n13 1 1 901\n[Checks]\n10 1",
       "dialogs/900.txt line 4: [Checks] does not apply to field 10, a edit field"},
      {"items for a check box", "[Grids]\n13 1 1 901\n[Menus]\n12 1 0\nx",
       "dialogs/900.txt line 4: [Menus] does not apply to field 12, a check box"},
      {"integer field with a fraction", "[Grids]\n13 1 1 901\n[Ranges]\n11 0.5 10",
       "dialogs/900.txt line 4: the range of integer field 11 needs whole numbers"},
      {"grid line on a spin field", "[Grids]\n13 1 1 901\n11 1 1 901",
       "dialogs/900.txt line 3: [Grids] does not apply to field 11, a integer spin field"},
      {"grid without its line", "[Ranges]\n11 1 10",
       "dialogs/900.rc line 6: grid 13 has no [Grids] line in dialogs/900.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Parsing stands outside the expected throw because these sources are well formed by
    // themselves. A range of 0.5 to 10, for example, becomes wrong only once field 11 is known to
    // hold integers.
    const auto text = kit::parse_text_resource(c.source, "dialogs/900.txt");
    EXPECT_THROW_MSG(kit::check_text_resource(text, dialog, "dialogs/900.txt"), kit::ResourceError,
                     c.message);
  }
}

TEST(MenuTemplate, ReadsNestedPopupsItemsAndSeparators) {
  const auto menu = kit::parse_menu_template(R"(30001 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Save", 40001
        MENUITEM SEPARATOR
        POPUP "More"
        BEGIN
            MENUITEM "Deep", 40003
        END
    END
    MENUITEM "&Close", 40002
END
)",
                                             "menus/30001.rc", 30001);
  EXPECT_EQ(menu.id, 30001);
  // Only the top level is counted here: the File pop-up and the Close item. Deeper entries belong
  // to the items of their pop-up.
  ASSERT_EQ(menu.items.size(), 2u);
  const auto& file = menu.items[0];
  EXPECT_TRUE(file.is_popup());
  EXPECT_EQ(file.text, "&File");
  // A separator takes a place in the list like any other entry, so the nested pop-up after it has
  // index 2.
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].id, 40001);
  EXPECT_TRUE(file.items[1].separator);
  // Index 2 is a pop-up itself; at(0) throws if it came out empty, where plain indexing would be
  // undefined behaviour.
  EXPECT_EQ(file.items[2].items.at(0).id, 40003);
  EXPECT_EQ(menu.items[1].id, 40002);
}

TEST(MenuTemplate, MalformedMenusNameTheLine) {
  // Number 0 is the boundary case: it is a valid number to read, but is refused as a command.
  EXPECT_THROW_MSG(kit::parse_menu_template("30001 MENU\nBEGIN\n  MENUITEM \"a\", 0\nEND", "menus/30001.rc"),
                   kit::ResourceError, "menus/30001.rc line 3: a command number must be positive");
  EXPECT_THROW_MSG(kit::parse_menu_template("30001 MENU\nBEGIN\n  ITEM \"a\", 5\nEND", "menus/30001.rc"),
                   kit::ResourceError,
                   "menus/30001.rc line 3: expected POPUP, MENUITEM or END, found \"ITEM\"");
  EXPECT_THROW_MSG(kit::parse_menu_template("30001 MENU\nBEGIN\n POPUP \"a\"\n BEGIN\nEND", "menus/30001.rc"),
                   kit::ResourceError, "menus/30001.rc line 5: the menu has no END");

  // Deep nesting is refused at the first pop-up too deep, not by running out of stack.
  std::string deep = "30001 MENU\n";
  for (int level = 0; level < 10000; ++level) deep += "BEGIN POPUP \"p\"\n";
  EXPECT_THROW_MSG(kit::parse_menu_template(deep, "menus/30001.rc"), kit::ResourceError,
                   "menus/30001.rc line 17: pop-up menus nest more than 16 deep");
}

}  // namespace
