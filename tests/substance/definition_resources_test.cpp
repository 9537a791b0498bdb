// The definition dialogs' resources: what the user reads in them, and the
// limits that the definitions rely on instead of testing the values
// themselves (the ranges of the count and atomic-number fields, the grids'
// ten rows, the lengths of the symbol and formula cells).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kit/dialog_template.hpp"
#include "kit/text_resource.hpp"
#include "test_support.hpp"

namespace kavlor {
namespace {

std::string resource_text(const std::string& name) {
  return testing::read_file_bytes(testing::source_dir() / "resources" / "dialogs" / name);
}

kit::DialogTemplate dialog(int id) {
  const std::string name = std::to_string(id) + ".rc";
  return kit::parse_dialog_template(resource_text(name), "dialogs/" + name, id);
}

// The text resource of `id`, checked against its template.
kit::TextResource text_resource(int id) {
  const std::string name = std::to_string(id) + ".txt";
  const kit::TextResource text = kit::parse_text_resource(resource_text(name), "dialogs/" + name);
  kit::check_text_resource(text, dialog(id), "dialogs/" + name);
  return text;
}

struct ShownText {
  int dialog;
  int control;
  std::string text;
};

TEST(DefinitionResources, ShowTheirTexts) {
  const ShownText cases[] = {
      {108, 1003, "Enter atomic number of the element -->"},
      {108, 1016, "1"},
      {108, 1, "OK"},
      {109, 1003, "Enter chemical symbol for the element -->"},
      {110, 1003, "Enter a chemical formula for the compound -->"},
      {102, 1004, "1"},
      {103, 1003, "Warning! The column [WEIGHT FRACTION] will be normalized!"},
      {104, 1006, "ELEMENT"},
      {104, 1007, "WEIGHT FRACTION"},
      {107, 1003, "Warning! The column [WEIGHT FRACTION]  will be normalized!"},  // two blanks here
      {111, 1006, "COMPOUND"},
      {111, 1007, "WEIGHT FRACTION"},
  };
  for (const ShownText& c : cases) {
    SCOPED_TRACE("dialog " + std::to_string(c.dialog) + ", control " + std::to_string(c.control));
    const kit::DialogTemplate shown = dialog(c.dialog);
    const kit::ControlTemplate* control = shown.find(c.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text, c.text);
  }
  EXPECT_EQ(dialog(103).caption, "Insert substance composition");
  EXPECT_EQ(dialog(107).caption, "Mixture of compounds");
  // Every input dialog has a close box and OK as its default button, and no Cancel button.
  for (const int id : {102, 103, 107, 108, 109, 110}) {
    SCOPED_TRACE("dialog " + std::to_string(id));
    const kit::DialogTemplate shown = dialog(id);
    EXPECT_TRUE(shown.has(kit::style::caption | kit::style::system_menu));
    ASSERT_NE(shown.find(1), nullptr);
    EXPECT_EQ(shown.find(1)->kind, kit::ControlKind::DefaultPushButton);
    EXPECT_EQ(shown.find(2), nullptr);
  }
}

TEST(DefinitionResources, LimitTheFieldsTheDefinitionsRelyOn) {
  const kit::TextResource atomic_number = text_resource(108);
  ASSERT_EQ(atomic_number.ranges.count(1016), 1u);
  EXPECT_EQ(atomic_number.ranges.at(1016).lowest, 1);
  EXPECT_EQ(atomic_number.ranges.at(1016).highest, 92);
  EXPECT_EQ(text_resource(109).lengths.at(1017).characters, 2);
  EXPECT_EQ(text_resource(110).lengths.at(1014).characters, 72);  // a formula's 72 characters
  EXPECT_EQ(text_resource(102).ranges.at(1004).lowest, 1);
  EXPECT_EQ(text_resource(102).ranges.at(1004).highest, 10);

  struct Grid {
    int dialog;
    int column_template;
    int text_length;
  };
  for (const Grid& g : {Grid{103, 104, 2}, Grid{107, 111, 58}}) {
    SCOPED_TRACE("dialog " + std::to_string(g.dialog));
    const kit::TextResource grid = text_resource(g.dialog);
    ASSERT_EQ(grid.grids.count(1005), 1u);
    EXPECT_EQ(grid.grids.at(1005).columns, 2);
    EXPECT_EQ(grid.grids.at(1005).rows, 10);
    EXPECT_EQ(grid.grids.at(1005).column_template, g.column_template);
    const kit::TextResource columns = text_resource(g.column_template);
    EXPECT_EQ(columns.lengths.at(1006).characters, g.text_length);
    EXPECT_EQ(columns.ranges.at(1007).lowest, 0.0);
    EXPECT_EQ(columns.ranges.at(1007).highest, 1.0);
    EXPECT_EQ(dialog(g.column_template).find(1007)->kind, kit::ControlKind::RealEdit);
  }
}

}  // namespace
}  // namespace kavlor
