#include "ui/additional_energies.hpp"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/grids.hpp"
#include "kit/messages.hpp"
#include "resources/ids/energy_dialog.hpp"
#include "ui/energy_text.hpp"

namespace kavlor {
namespace {

// The list's storage always has room for every energy it may hold.
void ensure_storage(AdditionalEnergyList& list) {
  if (list.energies.size() < static_cast<std::size_t>(max_additional_energies))
    list.energies.resize(max_additional_energies, 0.0f);
}

// "<why>:" CR "<n> energies were left out" (one energy: "1 energy was left
// out"); nothing when none was.
void report_left_out(const std::string& why, int left_out) {
  if (left_out <= 0) return;
  kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1,
                   why + ":\r" + std::to_string(left_out) +
                       (left_out == 1 ? " energy was" : " energies were") + " left out",
                   "Information");
}

// What a reading left out: the energies of 0 keV or below, which have no
// cross-sections (they would give NaN in every table, file and plot that
// holds them), then those beyond the list's limit.
void report_left_out(const EnergyReading& reading) {
  report_left_out("Energies must be above 0 keV", reading.not_positive);
  report_left_out("The list holds at most " + std::to_string(max_additional_energies) + " energies",
                  reading.left_out);
}

// The row of the grid's current cell; row 1 when the grid names none.
int row_of_current_cell() {
  return std::max(1, kit::query_grid_info(energy_dialog::grid, kit::GridCurrentRow));
}

// Appends the energy cells of rows 1..rows that hold a value above 0, in row
// order, up to the list's limit; the numbers of values left out are shown.
void append_grid_energies(AdditionalEnergyList& list, int rows) {
  ensure_storage(list);
  EnergyReading reading;
  const auto room = static_cast<std::size_t>(std::max(0, max_additional_energies - list.count));
  for (int row = 1; row <= rows; ++row) {
    if (kit::WInfoGridCell(energy_dialog::grid, energy_dialog::energy_column, row, kit::CellHoldsValue) != 1)
      continue;
    // 0 typed, or a negative brought to the column's lowest value, 0.
    add_energy(reading, kit::WGridGetCellReal(energy_dialog::grid, energy_dialog::energy_column, row), room);
  }
  std::copy(reading.energies.begin(), reading.energies.end(),
            list.energies.begin() + static_cast<std::ptrdiff_t>(list.count));
  list.count += static_cast<int>(reading.energies.size());
  report_left_out(reading);
}

}  // namespace

void enter_additional_energies(AdditionalEnergyList& list) {
  kit::WDialogLoad(energy_dialog::dialog);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  int row_counter = 1;
  kit::WGridRows(energy_dialog::grid, 1);
  kit::WGridPutCellInteger(energy_dialog::grid, energy_dialog::id_column, 1, 1);

  for (;;) {
    kit::WDialogFieldState(energy_dialog::remove_button,
                           kit::query_grid_info(energy_dialog::grid, kit::GridRowsInUse) > 1 ? 1 : 0);
    kit::WDialogFieldState(
        kit::OkButton,
        kit::WInfoGridCell(energy_dialog::grid, energy_dialog::energy_column, 1, kit::CellHoldsValue) == 1
            ? 1
            : 0);
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);
    if (type != kit::PushButton) continue;

    switch (message.first()) {
      case kit::OkButton:
        append_grid_energies(list, row_counter);
        kit::WDialogUnload();
        return;
      case 2:  // Esc or a close box: nothing is appended
        kit::WDialogUnload();
        return;
      case energy_dialog::add_button: {
        // A full grid takes no further row.
        if (kit::query_grid_info(energy_dialog::grid, kit::GridRowsInUse) >= energy_dialog::grid_rows) break;
        const int row = row_of_current_cell();
        kit::WGridInsertRows(energy_dialog::grid, row, 1);
        ++row_counter;
        // The ID labels the row with the number of rows after the insertion;
        // no other ID is renumbered.
        kit::WGridPutCellInteger(energy_dialog::grid, energy_dialog::id_column, row, row_counter);
        break;
      }
      case energy_dialog::remove_button:
        // "Remove" is disabled on a single row; the check keeps the last row
        // whatever sends the button's event.
        if (kit::query_grid_info(energy_dialog::grid, kit::GridRowsInUse) <= 1) break;
        kit::WGridDeleteRows(energy_dialog::grid, row_of_current_cell(), 1);
        if (row_counter > 1) --row_counter;
        break;
      default:
        break;
    }
  }
}

void load_additional_energies(AdditionalEnergyList& list, std::string& energy_file_name) {
  kit::WSelectFile("Additional energies|*.dat;*.txt|", 0, energy_file_name, "Load additional energies");
  if (kit::query_dialog_info(4) != 1) return;  // cancelled: the earlier list stays

  const std::string name(trim_trailing(energy_file_name));
  std::ifstream file;
  std::error_code ignored;
  if (!std::filesystem::is_directory(name, ignored)) file.open(name, std::ios::binary);
  if (!file.is_open()) {
    kit::WMessageBox(kit::OkOnly, kit::ExclamationIcon, 1,
                     "Warning!\rProblem in opening file: \r" + name + "\r", "Warning!");
    return;
  }

  const EnergyReading reading = read_energy_stream(file, max_additional_energies);
  ensure_storage(list);
  std::fill(list.energies.begin(), list.energies.end(), 0.0f);
  std::copy(reading.energies.begin(), reading.energies.end(), list.energies.begin());
  list.count = static_cast<int>(reading.energies.size());

  kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1,
                   "Reading complete.\r" + std::to_string(list.count) + "\rnew energies are added",
                   "Information");
  report_left_out(reading);
}

}  // namespace kavlor
