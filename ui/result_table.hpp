#pragma once
// The result dialogs: a prepared table source in a grid beside the substance
// and its composition, with "HARD COPY" writing the table as a text file.

#include "core/result_arrays.hpp"
#include "core/substance.hpp"
#include "core/table_source.hpp"

namespace kavlor {

// Shows dialog table_source.dialog_id (113 coefficients, 106 mean free path)
// and runs it until "OK", Esc or a close box. The grids keep their first 100
// energies and 10 element entries; the text file holds them all.
void show_result_table(const Substance& substance, const TableSource& table_source,
                       const ResultArrays& results);

// Writes the table into the working directory as <name>.TXT or <name>_MFP.TXT
// (NONAME... for a blank name) and reports it in a message box. The file is
// replaced only when the new one is whole: on failure an exclamation message
// names the file and the reason, and an earlier file of that name stays.
void write_result_text_file(const Substance& substance, const TableSource& table_source,
                            const ResultArrays& results);

}  // namespace kavlor
