#pragma once
// Everything the core keeps between computations, in one place so that the
// program owns one instance and a test can build its own.

#include "core/cross_section_tables.hpp"
#include "core/data_file_buffer.hpp"
#include "core/data_file_records.hpp"
#include "core/energy_grid.hpp"
#include "core/result_arrays.hpp"

namespace kavlor {

struct CoreState {
  DataFileBuffer data_file_buffer;  //!< reused by every opening of a data file
  DataFileRecords data_file_records;
  CrossSectionTables cross_section_tables;
  EnergyGrid energy_grid;
  ResultArrays result_arrays;
};

}  // namespace kavlor
