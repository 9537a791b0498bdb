#pragma once
// The five binary files of param/ from a DataSet.
//
// Every file is a sequence of records framed as the program reads them: a
// 4-byte little-endian payload length n, the n payload bytes, and n again.
// Fields follow one another without gaps: int32 and real64 little-endian,
// text blank-filled. The bytes depend on the data set alone, so building
// twice gives identical files.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/data_set.hpp"

namespace kavlor::data {

struct ParamFile {
  std::string_view name;  //!< "param.bin", ...
  std::string bytes;
};

// param.bin (92 records of 30 bytes: symbol, Z, atomic weight, density,
// conversion factor), quilvane.bin (18 bytes: code, Z, power, coefficient),
// edges.bin (30 bytes: code, Z, energy keV, jump ratio, 0), lines.bin
// (34 bytes: symbol, line name, Z, energy keV, relative intensity, 0) and
// pelsik.bin (108 bytes: Z, a1 b1 a2 b2 a3 b3 a4 b4 c, d1..d4 = 0).
std::array<ParamFile, 5> encode_param_files(const DataSet& set);

// Writes the files into `directory` (created if need be). Throws
// TableError naming the file that cannot be written.
void write_param_files(const std::array<ParamFile, 5>& files, const std::filesystem::path& directory);

}  // namespace kavlor::data
