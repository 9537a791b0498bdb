// The names of resources/ids/ against the templates: each named id is the
// control its name says, in the dialog its name says, so that a slip in a
// header shows here and not as a call that reaches another control.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "kit/dialog_template.hpp"
#include "kit/events.hpp"
#include "kit/resource_store.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "resources/ids/energy_dialog.hpp"
#include "resources/ids/main_panel.hpp"
#include "resources/ids/plot_menu.hpp"
#include "resources/ids/result_dialogs.hpp"

namespace kavlor {
namespace {

using kit::ControlKind;

// One expected control: dialog and id say where to look, kind and text what the template must hold
// there. The name goes into the failure trace and is not compared with anything.
struct NamedControl {
  const char* name;
  int dialog;
  int id;
  ControlKind kind;
  std::string text;  //!< the template's text; the prompts' texts are the definition tests'
};

// Collects the expectations in one list, then loads the template of each row's dialog and looks
// the id up in it. Ids are looked up per dialog, which is why kit::OkButton can stand in many
// rows.
TEST(ResourceIds, EachNamedIdIsTheControlItsNameSays) {
  namespace mp = main_panel;
  namespace dd = definition_dialogs;
  namespace ed = energy_dialog;
  namespace rd = result_dialogs;
  // Each row sets a header's constant beside a literal kind and text. Swapping by_hand and
  // by_file, for example, keeps the kind RadioButton but shows in the text, "by file" where "by
  // hand" is expected. A control added to a header needs its own row here to be checked.
  const NamedControl controls[] = {
      {"substance_group", mp::dialog, mp::substance_group, ControlKind::GroupBox, "Substance"},
      {"name_field", mp::dialog, mp::name_field, ControlKind::Edit, "insert name"},
      {"substance_type", mp::dialog, mp::substance_type, ControlKind::ComboBox, "type (select one)"},
      {"energy_group", mp::dialog, mp::energy_group, ControlKind::GroupBox, "Additional Energies"},
      {"custom_energies", mp::dialog, mp::custom_energies, ControlKind::CheckBox, "Add custom energies"},
      {"by_hand", mp::dialog, mp::by_hand, ControlKind::RadioButton, "by hand"},
      {"by_file", mp::dialog, mp::by_file, ControlKind::RadioButton, "by file"},
      {"enter_button", mp::dialog, mp::enter_button, ControlKind::PushButton, "Enter"},
      {"browse_button", mp::dialog, mp::browse_button, ControlKind::PushButton, "Browse"},
      {"energy_limit_note", mp::dialog, mp::energy_limit_note, ControlKind::StaticText,
       "(Max. number = 100)"},
      {"coefficient_group", mp::dialog, mp::coefficient_group, ControlKind::GroupBox,
       "Mass Attenuation Coefficient"},
      {"coefficient_plot", mp::dialog, mp::coefficient_plot, ControlKind::PushButton, "PLOT"},
      {"coefficient_table", mp::dialog, mp::coefficient_table, ControlKind::PushButton, "TABLE"},
      {"mean_free_path_group", mp::dialog, mp::mean_free_path_group, ControlKind::GroupBox, "Mean Free Path"},
      {"density_label", mp::dialog, mp::density_label, ControlKind::StaticText, "Density [g/cm^3]"},
      {"density_field", mp::dialog, mp::density_field, ControlKind::RealEdit, "0.0000"},
      {"mean_free_path_plot", mp::dialog, mp::mean_free_path_plot, ControlKind::PushButton, "PLOT"},
      {"mean_free_path_table", mp::dialog, mp::mean_free_path_table, ControlKind::PushButton, "TABLE"},
      {"about_button", mp::dialog, mp::about_button, ControlKind::PushButton, "About"},
      {"exit_button", mp::dialog, mp::exit_button, ControlKind::PushButton, "Exit"},
      {"about OK", about_dialog::dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"banner_field", about_dialog::dialog, about_dialog::banner_field, ControlKind::StaticText, ""},

      {"atomic_number_field", dd::atomic_number_dialog, dd::atomic_number_field, ControlKind::IntegerSpin,
       "1"},
      {"atomic-number prompt", dd::atomic_number_dialog, dd::prompt_label, ControlKind::StaticText,
       "Enter atomic number of the element -->"},
      {"atomic-number OK", dd::atomic_number_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"symbol_field", dd::symbol_dialog, dd::symbol_field, ControlKind::Edit, ""},
      {"symbol OK", dd::symbol_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"formula_field", dd::formula_dialog, dd::formula_field, ControlKind::Edit, ""},
      {"formula OK", dd::formula_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"count_field", dd::count_dialog, dd::count_field, ControlKind::IntegerSpin, "1"},
      {"count prompt", dd::count_dialog, dd::prompt_label, ControlKind::StaticText, ""},
      {"count OK", dd::count_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"element grid", dd::element_mixture_dialog, dd::composition_grid, ControlKind::Grid, ""},
      {"element OK", dd::element_mixture_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"compound grid", dd::compound_mixture_dialog, dd::composition_grid, ControlKind::Grid, ""},
      {"compound OK", dd::compound_mixture_dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},

      {"energy grid", ed::dialog, ed::grid, ControlKind::Grid, ""},
      {"energy OK", ed::dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"},
      {"add_button", ed::dialog, ed::add_button, ControlKind::PushButton, "Add"},
      {"remove_button", ed::dialog, ed::remove_button, ControlKind::PushButton, "Remove"},
  };
  // A vector takes over from the array because the rows of the two result dialogs are appended in
  // a loop.
  std::vector<NamedControl> all(std::begin(controls), std::end(controls));
  // Both result dialogs have the same controls.
  for (const int dialog : {rd::coefficient_dialog, rd::mean_free_path_dialog}) {
    // Five rows for each of the two dialogs, ten in all. The names repeat, so the trace below adds
    // the dialog number to tell a coefficient row from a mean-free-path row.
    all.push_back({"value_grid", dialog, rd::value_grid, ControlKind::Grid, ""});
    all.push_back({"substance_field", dialog, rd::substance_field, ControlKind::Edit, ""});
    all.push_back({"hard_copy_button", dialog, rd::hard_copy_button, ControlKind::PushButton, "HARD COPY"});
    all.push_back({"result composition_grid", dialog, rd::composition_grid, ControlKind::Grid, ""});
    all.push_back({"result OK", dialog, kit::OkButton, ControlKind::DefaultPushButton, "OK"});
  }
  for (const NamedControl& c : all) {
    SCOPED_TRACE(std::string(c.name) + " in dialog " + std::to_string(c.dialog));
    // The local keeps the template alive while control, found through it, is read below.
    const kit::DialogTemplate dialog = kit::load_dialog_resources(c.dialog).dialog;
    const kit::ControlTemplate* control = dialog.find(c.id);
    // Fatal because control is dereferenced next. It leaves the whole test, so rows after a
    // missing id are not checked in that run, whereas a wrong kind or text lets the loop go on.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, c.kind);
    EXPECT_EQ(control->text, c.text);
  }
}

// A named grid column is the column template's control at that place.
TEST(ResourceIds, NamedGridColumnsHeadTheirColumns) {
  // One expected heading. The dialog and grid ids lead to the grid's text resource, and column is
  // the position in the grid's column template, counted from 1.
  struct Column {
    const char* name;
    int dialog, grid, column;
    std::string heading;
  };
  namespace dd = definition_dialogs;
  namespace rd = result_dialogs;
  // The two mixture dialogs share text_column and fraction_column but head the first differently,
  // ELEMENT and COMPOUND, so each has its own rows. The result dialogs share their column
  // constants too, and the composition columns are split between them: symbol through the
  // coefficient dialog, fraction through the mean-free-path dialog.
  const Column columns[] = {
      {"energy id", energy_dialog::dialog, energy_dialog::grid, energy_dialog::id_column, "ID"},
      {"energy", energy_dialog::dialog, energy_dialog::grid, energy_dialog::energy_column, "Energy [keV]"},
      {"element symbol", dd::element_mixture_dialog, dd::composition_grid, dd::text_column, "ELEMENT"},
      {"element fraction", dd::element_mixture_dialog, dd::composition_grid, dd::fraction_column,
       "WEIGHT FRACTION"},
      {"compound formula", dd::compound_mixture_dialog, dd::composition_grid, dd::text_column, "COMPOUND"},
      {"compound fraction", dd::compound_mixture_dialog, dd::composition_grid, dd::fraction_column,
       "WEIGHT FRACTION"},
      {"coefficient energy", rd::coefficient_dialog, rd::value_grid, rd::energy_column, "ENERGY (keV)"},
      {"mean-free-path energy", rd::mean_free_path_dialog, rd::value_grid, rd::energy_column, "ENERGY (keV)"},
      {"result symbol", rd::coefficient_dialog, rd::composition_grid, rd::symbol_column, "ELEMENT"},
      {"result fraction", rd::mean_free_path_dialog, rd::composition_grid, rd::fraction_column,
       "WEIGHT FRACTION"},
  };
  // The way to a heading has two loads: the dialog's text resource gives the grid's entry, and
  // that entry's column_template is itself the id of a dialog resource, whose controls stand in
  // column order.
  for (const Column& c : columns) {
    SCOPED_TRACE(c.name);
    const kit::TextResource text = kit::load_dialog_resources(c.dialog).text;
    // Guards the at() below, which would throw for a grid that has no entry.
    ASSERT_EQ(text.grids.count(c.grid), 1u);
    const kit::DialogTemplate column_template =
        kit::load_dialog_resources(text.grids.at(c.grid).column_template).dialog;
    // Guards the index below. Column numbers start at 1, so column 2 needs a template of at least
    // two controls and is read at index 1.
    ASSERT_LE(static_cast<std::size_t>(c.column), column_template.controls.size());
    EXPECT_EQ(column_template.controls[static_cast<std::size_t>(c.column) - 1].text, c.heading);
  }
  // grid_rows is a count and not an id, so it is compared with the rows that the energy dialog's
  // text resource gives for its grid.
  EXPECT_EQ(kit::load_dialog_resources(energy_dialog::dialog).text.grids.at(energy_dialog::grid).rows,
            energy_dialog::grid_rows);
}

// The order of the items counts as well as their ids: HardCopy comes first and Exit second.
TEST(ResourceIds, PlotMenuCommands) {
  const kit::MenuTemplate menu = kit::load_menu_template(plot_menu);
  // Fatal, since the checks below index two items; it also fails when the menu gains an item.
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].text, "HardCopy");
  EXPECT_EQ(menu.items[0].id, hard_copy_command);
  EXPECT_EQ(menu.items[1].text, "Exit");
  EXPECT_EQ(menu.items[1].id, exit_command);
}

}  // namespace
}  // namespace kavlor
