/*
 * Turns the assembled data set into five in-memory binary images and then writes them to disk.
 * Encoding walks the elements in order; a payload collects its fields in call order, and framing
 * appends it to the image of its file. Record counts are checked before the images are returned,
 * so a data set that is too large throws before the caller has anything to write. Byte order is
 * set by shifts, not by the host, so the same set gives the same bytes.
 */
#include "tools/param_files.hpp"

#include <bit>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "core/data_file_records.hpp"
#include "tools/text_table.hpp"

namespace kavlor::data {

namespace {

// One record's payload, field after field.
class Payload {
 public:
  // Cuts a longer value and blank-fills a shorter one, so the field is exactly `width` bytes: "H"
  // at width 2 becomes "H ".
  Payload& text(std::string_view value, std::size_t width) {
    std::string field(value.substr(0, width));
    field.resize(width, ' ');
    bytes_ += field;
    return *this;
  }
  Payload& int32(std::int32_t value) { return little_endian(static_cast<std::uint32_t>(value), 4); }
  Payload& real64(double value) { return little_endian(std::bit_cast<std::uint64_t>(value), 8); }

  // Appends the framed record to `file`.
  void frame_into(std::string& file) const {
    // The payload's byte count goes both before and after it, as 4 little-endian bytes. An element
    // record of param.bin holds 2 + 4 + 3 * 8 = 30 bytes, so 1e 00 00 00 stands at both ends and
    // the record takes 38 bytes.
    std::string count;
    const auto n = static_cast<std::uint32_t>(bytes_.size());
    for (int i = 0; i < 4; ++i) count.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
    file += count;
    file += bytes_;
    file += count;
  }

 private:
  // Lowest byte first: int32(92) appends 5c 00 00 00.
  Payload& little_endian(std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) bytes_.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return *this;
  }
  std::string bytes_;
};

void check_capacity(std::string_view file, std::size_t records, int capacity) {
  if (records > static_cast<std::size_t>(capacity)) {
    throw TableError(std::string(file) + ": " + std::to_string(records) +
                     " records exceed the program's room for " + std::to_string(capacity));
  }
}

}  // namespace

std::array<ParamFile, 5> encode_param_files(const DataSet& set) {
  // The order matters: the code below picks each file by its index here.
  std::array<ParamFile, 5> files = {ParamFile{"param.bin", {}}, ParamFile{"quilvane.bin", {}},
                                    ParamFile{"edges.bin", {}}, ParamFile{"lines.bin", {}},
                                    ParamFile{"pelsik.bin", {}}};
  std::size_t coefficients = 0;
  std::size_t edges = 0;
  std::size_t lines = 0;
  for (const ElementData& element : set.elements) {
    const std::int32_t z = element.atomic_number;
    Payload()
        .text(element.symbol, 2)
        .int32(z)
        .real64(element.atomic_weight)
        .real64(element.density)
        .real64(element.conversion_factor)
        .frame_into(files[0].bytes);
    for (int fit = 0; fit < fit_count; ++fit) {
      for (int power = 0; power < fit_term_counts[fit]; ++power) {
        Payload()
            .text(fit_codes[fit], 2)
            .int32(z)
            .int32(power)
            .real64(element.fits[fit][power])
            .frame_into(files[1].bytes);
        ++coefficients;
      }
    }
    // Slots without an edge are written too, with energy and jump ratio 0, so each element adds
    // edge_count records.
    for (int edge = 0; edge < edge_count; ++edge) {
      Payload()
          .text(edge_codes[edge], 2)
          .int32(z)
          .real64(element.edge_energies_kev[edge])
          .real64(element.jump_ratios[edge])
          .real64(0)
          .frame_into(files[2].bytes);
      ++edges;
    }
    for (const EmissionLine& line : element.lines) {
      Payload()
          .text(element.symbol, 2)
          .text(line.name, 4)
          .int32(z)
          .real64(line.energy_kev)
          .real64(line.relative_intensity)
          .real64(0)
          .frame_into(files[3].bytes);
      ++lines;
    }
    Payload scattering;
    scattering.int32(z);
    for (double value : element.cromer_mann) scattering.real64(value);
    // Four zeros follow the nine coefficients, making the payload 4 + 13 * 8 = 108 bytes.
    for (int d = 0; d < 4; ++d) scattering.real64(0);
    scattering.frame_into(files[4].bytes);
  }
  // The program has room for this many records of each file.
  check_capacity("quilvane.bin", coefficients, kavlor::max_coefficient_records);
  check_capacity("edges.bin", edges, kavlor::max_edge_records);
  check_capacity("lines.bin", lines, kavlor::max_line_records);
  return files;
}

void write_param_files(const std::array<ParamFile, 5>& files, const std::filesystem::path& directory) {
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  if (error) throw TableError(directory.string() + ": cannot be created: " + error.message());
  for (const ParamFile& file : files) {
    const std::filesystem::path path = directory / file.name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes buffered bytes, so the test after it catches a failed open, write or flush
    // alike.
    out.close();
    if (!out) throw TableError(path.string() + ": cannot be written");
  }
}

}  // namespace kavlor::data
