#include "ui/main_program.hpp"

#include <array>
#include <span>
#include <vector>

#include "core/fixed_text.hpp"
#include "core/utf8_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/program.hpp"
#include "substance/compound_mixture.hpp"
#include "substance/element_mixture.hpp"
#include "substance/single_substance.hpp"
#include "ui/compute_or_end.hpp"
#include "ui/panel_buttons.hpp"
#include "ui/program_banner.hpp"

namespace kavlor {
namespace {

using namespace main_panel;

void set_field_states(std::span<const int> fields, int state) {
  for (int field : fields) kit::WDialogFieldState(field, state);
}

// Disabled at start-up, in this order: both result groups with their buttons,
// the density, and every control of the additional energies.
// clang-format off
constexpr std::array start_disabled = {
    coefficient_group, coefficient_plot,    coefficient_table,    mean_free_path_group, density_label,
    density_field,     mean_free_path_plot, mean_free_path_table, enter_button,         browse_button,
    by_hand,           by_file,             energy_limit_note,    custom_energies};

// Disabled while a kind of substance is being defined, enabled again once the
// definition succeeds: the results, the density and the check box.
constexpr std::array result_controls = {
    coefficient_group, coefficient_plot,    coefficient_table,    mean_free_path_group, density_label,
    density_field,     mean_free_path_plot, mean_free_path_table, custom_energies};
// clang-format on

void start_up(ProgramState& state) {
  kit::initialise_kit(" ");
  kit::WindowStyle frame;  // the kit's frame window, hidden for the whole run
  frame.flags = kit::WindowHidden;
  kit::WindowOpen(frame);
  kit::WDialogLoad(dialog);
  kit::WDialogTitle(program_title);
  kit::enable_message_type(kit::FieldChanged, 1);
  set_field_states(start_disabled, 0);
  state.additional_energies.energies.assign(max_additional_energies, 0.0f);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  state.substance.name = pad("", name_length);  // the field still shows "insert name"
}

[[noreturn]] void shut_down(ProgramState& state) {
  kit::WDialogUnload();
  std::vector<float>().swap(state.additional_energies.energies);
  PlotWindowList& plots = state.plot_windows;
  while (plots.count > 0) {
    kit::WindowCloseChild(plots.handles[static_cast<std::size_t>(plots.count) - 1]);
    --plots.count;
  }
  kit::close_down_kit();
  kit::end_program(0);
}

}  // namespace

void choose_substance_type(ProgramState& state) {
  bool& defined = state.main_panel.substance_defined;
  defined = false;
  set_field_states(result_controls, 0);
  switch (kit::WDialogGetMenu(substance_type)) {
    case 1:
      define_element_by_number(state.substance, defined);
      break;
    case 2:
      define_element_by_symbol(state.substance, defined);
      break;
    case 3:
      define_compound_by_formula(state.substance, defined);
      break;
    case 4:
      define_element_mixture(state.substance, state.mixture_input, defined);
      break;
    case 5:
      define_compound_mixture(state.substance, state.mixture_input, defined);
      break;
    default:
      break;  // no item selected
  }
  if (!defined) return;
  kit::WDialogSelect(dialog);
  set_field_states(result_controls, 1);
  compute_or_end(state);
}

void toggle_custom_energies(ProgramState& state) {
  state.main_panel.custom_energies_on = kit::WDialogGetCheckBox(custom_energies);
  state.additional_energies.count = 0;  // switching either way empties the list
  if (state.main_panel.custom_energies_on == 1) {
    set_field_states(std::array{by_hand, by_file, energy_limit_note}, 1);
    update_energy_input_buttons();
  } else {
    set_field_states(std::array{by_hand, by_file, enter_button, browse_button, energy_limit_note}, 0);
  }
}

void update_energy_input_buttons() {
  switch (kit::WDialogGetRadioButton(by_hand)) {
    case 1:
      kit::WDialogFieldState(enter_button, 1);
      kit::WDialogFieldState(browse_button, 0);
      break;
    case 2:
      kit::WDialogFieldState(enter_button, 0);
      kit::WDialogFieldState(browse_button, 1);
      break;
    default:
      break;
  }
}

void main_program(ProgramState& state) {
  start_up(state);
  for (;;) {
    kit::WDialogSelect(dialog);
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);

    if (type == kit::PushButton) {
      if (message.first() == 2 || message.first() == exit_button) break;  // 2: Esc or the close box
      handle_panel_button(state, message.first());
    } else if (type == kit::FieldChanged) {
      // Equal values: a click or a choice in that field, not the focus moving on.
      if (message.first() == message.second()) {
        switch (message.first()) {
          case substance_type:
            choose_substance_type(state);
            break;
          case custom_energies:
            toggle_custom_energies(state);
            break;
          case by_hand:
          case by_file:
            update_energy_input_buttons();
            break;
          default:
            break;
        }
      }
      // The field's 30 characters may take more than the name's 72 bytes: the
      // name keeps the whole characters that fit, and a blank at its end is
      // none of it.
      if (message.first() == name_field)
        state.substance.name = pad(leading_bytes(kit::WDialogGetText(name_field), name_length), name_length);
    }
  }
  shut_down(state);
}

}  // namespace kavlor
