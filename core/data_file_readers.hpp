#pragma once
// The reading pass over the bytes of each data file: records 1..count into
// their slots. `file_name` names the file in messages ("param/edges.bin").
//
// Each reader returns how many records it stored. Records beyond the room of
// their slots are skipped, and so are scattering records whose atomic number
// lies outside 1..92; each skip writes one line to standard error. A record
// shorter than its fields, or a file that ends before `count` records, throws
// DataFileError (read error).

#include <cstddef>
#include <span>
#include <string_view>

#include "core/cross_section_tables.hpp"
#include "core/data_file_records.hpp"

namespace kavlor {

// Record i goes to slot i and its conversion factor to atomic number i.
int read_param_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                       DataFileRecords& records, CrossSectionTables& tables);
int read_coefficient_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                             DataFileRecords& records);
int read_edge_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                      DataFileRecords& records);
int read_line_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                      DataFileRecords& records);
// A record's atomic number selects the entry; a later record for it wins.
int read_scattering_records(std::span<const std::byte> bytes, std::string_view file_name, int count,
                            DataFileRecords& records);

}  // namespace kavlor
