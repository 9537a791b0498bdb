#pragma once
// What a computation checks around the evaluation, so that no table, plot or
// file shows a value built from data that is not there. An empty data file,
// or one cut at a record boundary, reads well; the element that needed its
// records is refused here with a DataFileError (missing data) that names the
// file and, in its problem, the element and what is missing:
//   "param/param.bin: holds no record for Z 47 (Ag)"

#include "core/cross_section_tables.hpp"
#include "core/data_files.hpp"
#include "core/result_arrays.hpp"
#include "core/substance.hpp"

namespace kavlor {

// For every element entry of `substance`: param.bin gave it a record with a
// finite, positive conversion factor; quilvane.bin a coherent, an incoherent
// and a K-region photoelectric fit, and every fit term it gave is finite;
// edges.bin a K edge of finite, positive energy (without one every energy
// would fall in the K region), and every edge energy and jump ratio finite.
void check_substance_data(const Substance& substance, const CrossSectionTables& tables,
                          const DataFileCounts& counts);

// Every coefficient of `results` at an energy above 0 is finite and
// positive (at 0 or less the fits meet ln 0, whatever the data); otherwise the error
// names the first element entry whose own coefficient is not (or, when each
// is, the one with the largest term), the energy and the column.
void check_coefficients(const Substance& substance, const CrossSectionTables& tables,
                        const ResultArrays& results);

}  // namespace kavlor
