#pragma once
// The records of the five data files in param/, as read.
//
// Every file is a sequence of length-framed records: a 4-byte little-endian
// payload length n, n payload bytes, and n again. Payload fields follow one
// another without gaps: int32 and real64 little-endian, text blank-filled.

#include <array>
#include <cstdint>
#include <vector>

namespace kavlor {

// Room in the stored records; a file with more records has its surplus skipped.
inline constexpr int max_param_records = 92;
inline constexpr int max_coefficient_records = 2116;
inline constexpr int max_edge_records = 1104;
inline constexpr int max_line_records = 2116;
inline constexpr int max_scattering_atomic_number = 92;

using Code = std::array<char, 2>;  //!< a 2-character code or symbol, blank-filled ("K ", "SC", "Fe")

// "param/param.bin": one record per element, record i for atomic number i.
// Its fifth field, the conversion factor, is stored in CrossSectionTables.
struct ParamRecord {
  Code symbol{};
  std::int32_t atomic_number = 0;
  double value_1 = 0;
  double value_2 = 0;
  static constexpr int size = 30;  //!< bytes of fields, the conversion factor included
};

// "param/quilvane.bin": one fit coefficient.
struct CoefficientRecord {
  Code code{};  //!< "K ", "L ", "M ", "N ", "SC" or "SI"
  std::int32_t atomic_number = 0;
  std::int32_t power = 0;  //!< k of the term a_k (ln E)^k
  double value = 0;
  static constexpr int size = 18;
};

// "param/edges.bin": one absorption edge.
struct EdgeRecord {
  Code code{};  //!< "K ", "L1".."L3", "M1".."M5", "N1".."N3"
  std::int32_t atomic_number = 0;
  double energy = 0;  //!< keV
  double jump_ratio = 0;
  double third_value = 0;
  static constexpr int size = 30;
};

// "param/lines.bin": an emission line; kept, never used.
struct LineRecord {
  Code symbol{};
  std::array<char, 4> name{};
  std::int32_t atomic_number = 0;
  double value_1 = 0;
  double value_2 = 0;
  double value_3 = 0;
  static constexpr int size = 34;
};

// "param/pelsik.bin": 13 scattering-factor values of one atomic number; kept, never used.
struct ScatteringRecord {
  std::int32_t atomic_number = 0;
  std::array<double, 13> values{};  //!< a1 b1 a2 b2 a3 b3 a4 b4 c d1 d2 d3 d4
  static constexpr int size = 108;
};

// Slot i (from 1) is index i-1; the scattering values are indexed by atomic
// number. A read overwrites slots 1 to its count and leaves the others as an
// earlier read left them.
struct DataFileRecords {
  std::vector<ParamRecord> param_records = std::vector<ParamRecord>(max_param_records);
  std::vector<CoefficientRecord> coefficient_records =
      std::vector<CoefficientRecord>(max_coefficient_records);
  std::vector<EdgeRecord> edge_records = std::vector<EdgeRecord>(max_edge_records);
  std::vector<LineRecord> line_records = std::vector<LineRecord>(max_line_records);
  std::vector<std::array<double, 13>> scattering_records =
      std::vector<std::array<double, 13>>(max_scattering_atomic_number);
};

}  // namespace kavlor
