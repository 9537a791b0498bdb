/*
 * Shows a result table in a dialog and saves it as text on request. show_result_table loads the
 * dialog named by the table source, has fill_grids fill its two grids, then handles messages until
 * OK or Cancel. The save button leads to write_result_text_file, which passes the complete text to
 * the kit in one call and reports the outcome; the dialog stays open, so saving can be repeated.
 */
#include "ui/result_table.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/fixed_text.hpp"
#include "kit/dialogs.hpp"
#include "kit/events.hpp"
#include "kit/graphics/replace_file.hpp"
#include "kit/grids.hpp"
#include "kit/messages.hpp"
#include "resources/ids/result_dialogs.hpp"
#include "ui/result_file_name.hpp"
#include "ui/result_text.hpp"

namespace kavlor {
namespace {

using namespace result_dialogs;

void fill_grids(const Substance& substance, const TableSource& table_source, const ResultArrays& results) {
  // Every row is offered; the grid keeps the first 100 and ignores the rest.
  const int rows = std::min(table_source.rows(), static_cast<int>(results.energies.size()));
  kit::WGridRows(value_grid, rows);
  for (int row = 1; row <= rows; ++row) {
    // Grid rows count from 1 and energies from 0: row 1 shows energies[0].
    kit::WGridPutCellReal(value_grid, energy_column, row,
                          results.energies[static_cast<std::size_t>(row) - 1]);
    // Values sit to the right of the energies, so table column 1 goes to grid column energy_column
    // + 1.
    for (int column = 1; column <= table_source.columns(); ++column)
      kit::WGridPutCellReal(value_grid, energy_column + column, row, table_source.value(row, column));
  }
  kit::WGridRows(composition_grid, substance.element_count);
  for (int entry = 1; entry <= substance.element_count; ++entry) {
    const std::size_t index = static_cast<std::size_t>(entry) - 1;
    kit::WGridPutCellString(composition_grid, symbol_column, entry,
                            pad(substance.symbols[index], symbol_length));
    kit::WGridPutCellReal(composition_grid, fraction_column, entry, substance.weight_fractions[index]);
  }
}

}  // namespace

void show_result_table(const Substance& substance, const TableSource& table_source,
                       const ResultArrays& results) {
  kit::WDialogLoad(table_source.dialog_id);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  kit::WDialogPutString(substance_field, substance.name);
  fill_grids(substance, table_source, results);

  for (;;) {
    // Selected anew on each pass, so the loop does not depend on which dialog was current after
    // the last message.
    kit::WDialogSelect(table_source.dialog_id);
    int type = 0;
    kit::Message message;
    kit::wait_for_message(type, message);
    if (type != kit::PushButton) continue;
    if (message.first() == hard_copy_button) write_result_text_file(substance, table_source, results);
    if (message.first() == kit::OkButton || message.first() == kit::CancelButton) break;
  }
  kit::WDialogUnload();
}

void write_result_text_file(const Substance& substance, const TableSource& table_source,
                            const ResultArrays& results) {
  const std::string table_file_name = result_file_name(substance.name, table_source.kind(), ".TXT");
  // Without the trim, the blanks that fill the name to its fixed width would become part of the
  // name on disk.
  const std::string file_name(trim_trailing(table_file_name));

  const std::string failure =
      kit::replace_file(file_name, result_text(substance, table_source, results.energies));
  // An empty text means the file was written; otherwise the text itself is the warning, and the
  // success message is skipped.
  if (!failure.empty()) {
    kit::WMessageBox(kit::OkOnly, kit::ExclamationIcon, 1, failure, "Warning!");
    return;
  }
  kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1,
                   "The ASCII text file [" + file_name + "]\rhas been saved and is ready to print", "");
}

}  // namespace kavlor
