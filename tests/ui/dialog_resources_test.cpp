// The program's own dialogs as the kit loads them: ids, kinds, texts and the
// grids' column templates, so a slip in a template shows here and not as a
// dialog that quietly lacks a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/dialog_template.hpp"
#include "kit/resource_store.hpp"

namespace {

using kit::ControlKind;

// `text` is the caption of a button or label. It is empty for grids and edit fields, and for the
// picture it is the resource number as text.
struct ControlCase {
  int id;
  ControlKind kind;
  std::string text;
};

// A dialog as its template must describe it. `close_box` is compared with the system menu style,
// and the controls are matched by position, so a changed order fails even when all ids are
// present.
struct DialogCase {
  int id;
  std::string caption;
  int width, height;
  bool close_box;
  std::vector<ControlCase> controls;  // in template order
};

TEST(DialogResources, ControlsInTemplateOrder) {
  const DialogCase cases[] = {
      {119,
       "Additional Energies",
       210,
       150,
       true,
       {{1005, ControlKind::Grid, ""},
        {1, ControlKind::DefaultPushButton, "OK"},
        {1046, ControlKind::PushButton, "Add"},
        {1047, ControlKind::PushButton, "Remove"}}},
      {113,
       "Results",
       564,
       331,
       true,
       {{1005, ControlKind::Grid, ""},
        {1, ControlKind::DefaultPushButton, "OK"},
        {1003, ControlKind::StaticText, "Substance:"},
        {1023, ControlKind::Edit, ""},
        {1035, ControlKind::PushButton, "HARD COPY"},
        {1036, ControlKind::Grid, ""},
        {1024, ControlKind::GroupBox, ""}}},
      {106,
       "Mean Free Path",
       349,
       326,
       true,
       {{1005, ControlKind::Grid, ""},
        {1, ControlKind::DefaultPushButton, "OK"},
        {1003, ControlKind::StaticText, "Substance:"},
        {1023, ControlKind::Edit, ""},
        {1035, ControlKind::PushButton, "HARD COPY"},
        {1036, ControlKind::Grid, ""},
        {1024, ControlKind::GroupBox, ""}}},
      {122,
       "",
       276,
       212,
       false,
       {{1008, ControlKind::StaticText, ""},
        {1009, ControlKind::StaticText, ""},
        {1011, ControlKind::StaticText, ""},
        {1012, ControlKind::StaticText, ""},
        {1010, ControlKind::StaticText, ""},
        {1040, ControlKind::StaticText, ""},
        {1, ControlKind::DefaultPushButton, "OK"},
        {1043, ControlKind::Picture, "1043"}}},
  };
  for (const DialogCase& c : cases) {
    SCOPED_TRACE("dialog " + std::to_string(c.id));
    const kit::DialogResources resources = kit::load_dialog_resources(c.id);
    // Refers into `resources`, which therefore has to stay alive for the rest of the loop body.
    const kit::DialogTemplate& dialog = resources.dialog;
    EXPECT_EQ(dialog.caption, c.caption);
    EXPECT_EQ(dialog.width, c.width);
    EXPECT_EQ(dialog.height, c.height);
    EXPECT_EQ(dialog.has(kit::style::system_menu), c.close_box);
    EXPECT_EQ(dialog.font_points, 8);
    EXPECT_EQ(dialog.font_face, "MS Sans Serif");
    // Ends the test on a different number of controls, because the loop below indexes both lists
    // with the same `i`.
    ASSERT_EQ(dialog.controls.size(), c.controls.size());
    for (std::size_t i = 0; i < c.controls.size(); ++i) {
      SCOPED_TRACE("control " + std::to_string(c.controls[i].id));
      EXPECT_EQ(dialog.controls[i].id, c.controls[i].id);
      EXPECT_EQ(dialog.controls[i].kind, c.controls[i].kind);
      // The About texts are checked by their content below.
      if (c.id != 122 || c.controls[i].id == 1 || c.controls[i].id == 1043) {
        // In dialog 122 this compares just the OK button and the picture. The empty texts listed
        // for its labels are placeholders in the table, not expectations.
        EXPECT_EQ(dialog.controls[i].text, c.controls[i].text);
      }
    }
  }
}

// Looks for fragments instead of whole texts, so the wording around them may change while the
// source, the listed numbers and the support notice must stay.
TEST(DialogResources, AboutTextsNameTheDataSource) {
  // Holds the dialog as an object of its own, so the controls that find() points to outlive the
  // temporary resources.
  const kit::DialogTemplate about = kit::load_dialog_resources(122).dialog;
  const std::string source = about.find(1040)->text;
  for (const char* part : {"1969", "UCRL-50174", "Sect. 2", "Rev. 1", "xraylib", "84, 85, 87, 88, 89, 91"})
    EXPECT_NE(source.find(part), std::string::npos) << part;
  EXPECT_NE(about.find(1009)->text.find("No support is offered"), std::string::npos);
  EXPECT_NE(about.find(1011)->text.find("new versions"), std::string::npos);
}

// What the text resource says about one grid. `column_template` is the id of another dialog
// resource, whose controls describe the columns.
struct GridCase {
  int dialog, grid, columns, rows, column_template;
};

// One column, stored as a control of the column template: its text is the heading and its width
// the column width.
struct ColumnCase {
  int id;
  ControlKind kind;
  std::string heading;
  int width;
  bool read_only;
  // Limits are compared as text, not as numbers, so "10000." and "10000.0" would count as
  // different.
  std::string lowest, highest;  // as written; empty: no range
};

struct TemplateCase {
  int id;
  std::vector<ColumnCase> columns;
};

// Follows the link in two steps: first each grid must name its column template, then the templates
// 105, 114, 116, 117 and 118 are loaded and their columns checked.
TEST(DialogResources, GridsAndTheirColumns) {
  const GridCase grids[] = {
      {119, 1005, 2, 100, 105}, {113, 1005, 5, 100, 114}, {113, 1036, 2, 10, 116},
      {106, 1005, 2, 100, 117}, {106, 1036, 2, 10, 118},
  };
  for (const GridCase& g : grids) {
    SCOPED_TRACE("dialog " + std::to_string(g.dialog) + " grid " + std::to_string(g.grid));
    const kit::TextResource text = kit::load_dialog_resources(g.dialog).text;
    // The grid must be present before at() is used on it below, since at() throws for a missing
    // key.
    ASSERT_EQ(text.grids.count(g.grid), 1u);
    EXPECT_EQ(text.grids.at(g.grid).columns, g.columns);
    EXPECT_EQ(text.grids.at(g.grid).rows, g.rows);
    EXPECT_EQ(text.grids.at(g.grid).column_template, g.column_template);
  }

  // Shared by templates 116 and 118, so the composition grids of dialogs 113 and 106 are held to
  // the same two columns.
  const ColumnCase composition[] = {
      {1006, ControlKind::Edit, "ELEMENT", 60, true, "", ""},
      {1007, ControlKind::RealEdit, "WEIGHT FRACTION", 90, true, "0.0000", "1.0000"},
  };
  const TemplateCase templates[] = {
      {105,
       {{1006, ControlKind::IntegerEdit, "ID", 40, true, "1", "10"},
        {1007, ControlKind::RealEdit, "Energy [keV]", 80, false, "0.0000", "10000."}}},
      {114,
       {{1006, ControlKind::RealEdit, "ENERGY (keV)", 70, false, "0.0000", "1000.0"},
        {1007, ControlKind::RealEdit, "TAU [cm^2/g]", 70, false, "0.0000", "0.10000E+006"},
        {1019, ControlKind::RealEdit, "SIG COH [cm^/g]", 70, false, "0.0000", "0.10000E+006"},
        {1020, ControlKind::RealEdit, "SIG INC [cm^2/g]", 70, false, "0.0000", "0.10000E+006"},
        {1021, ControlKind::RealEdit, "MU [cm^2/g]", 70, false, "0.0000", "0.10000E+006"}}},
      {117,
       {{1006, ControlKind::RealEdit, "ENERGY (keV)", 70, false, "0.0000", "1000.0"},
        {1007, ControlKind::RealEdit, "MFP [cm]", 70, false, "0.0000", "0.10000E+006"}}},
      {116, {composition[0], composition[1]}},
      {118, {composition[0], composition[1]}},
  };
  for (const TemplateCase& t : templates) {
    SCOPED_TRACE("column template " + std::to_string(t.id));
    // Column templates load through the same function as real dialogs, with one control per column
    // from left to right.
    const kit::DialogResources resources = kit::load_dialog_resources(t.id);
    EXPECT_EQ(resources.dialog.width, 1000);
    EXPECT_EQ(resources.dialog.height, 16);
    ASSERT_EQ(resources.dialog.controls.size(), t.columns.size());
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
      const ColumnCase& column = t.columns[i];
      const kit::ControlTemplate& control = resources.dialog.controls[i];
      SCOPED_TRACE("column " + std::to_string(i + 1));
      EXPECT_EQ(control.id, column.id);
      EXPECT_EQ(control.kind, column.kind);
      EXPECT_EQ(control.text, column.heading);
      EXPECT_EQ(control.width, column.width);
      // Read-only is set per column: in template 105 the ID cannot be edited while the energy
      // beside it can.
      EXPECT_EQ(control.has(kit::style::edit_read_only), column.read_only);
      EXPECT_TRUE(control.has(kit::style::border));
      // A column without limits must have no range entry at all. An entry with empty limits would
      // fail here, as for the ELEMENT column.
      if (column.lowest.empty()) {
        EXPECT_EQ(resources.text.ranges.count(column.id), 0u);
      } else {
        ASSERT_EQ(resources.text.ranges.count(column.id), 1u);
        EXPECT_EQ(resources.text.ranges.at(column.id).lowest_text, column.lowest);
        EXPECT_EQ(resources.text.ranges.at(column.id).highest_text, column.highest);
      }
    }
  }
}

// Colours come from the text resource and the read-only style from the dialog template, so both
// halves of a loaded resource are checked for control 1023.
TEST(DialogResources, SubstanceFieldIsRedAndReadOnly) {
  for (int id : {113, 106}) {
    SCOPED_TRACE("dialog " + std::to_string(id));
    const kit::DialogResources resources = kit::load_dialog_resources(id);
    EXPECT_TRUE(resources.dialog.find(1023)->has(kit::style::edit_read_only));
    ASSERT_EQ(resources.text.colours.count(1023), 1u);
    EXPECT_EQ(resources.text.colours.at(1023).text, (std::array<int, 3>{255, 0, 0}));
    // 256 lies outside the 0 to 255 of a colour byte, so loading has to keep the number as written
    // and must not clamp or narrow it.
    EXPECT_EQ(resources.text.colours.at(1023).background, (std::array<int, 3>{256, 256, 256}));
  }
  // The composition grid of dialog 106 has a colour entry of its own, with white as its
  // background.
  const kit::TextResource mean_free_path = kit::load_dialog_resources(106).text;
  ASSERT_EQ(mean_free_path.colours.count(1036), 1u);
  EXPECT_EQ(mean_free_path.colours.at(1036).background, (std::array<int, 3>{255, 255, 255}));
}

}  // namespace
