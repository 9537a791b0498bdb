#pragma once
// Length-framed records over the bytes of one data file.
//
// A record is a 4-byte little-endian payload length n (signed), n payload
// bytes and n again; the file ends right after the last trailing count.
// Every check names the file and the record (numbered from 1), so a damaged
// file never leads to a read past its end or to an allocation of its claims.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavlor {

class RecordCursor {
 public:
  RecordCursor(std::span<const std::byte> bytes, std::string_view file_name)
      : bytes_(bytes), file_name_(file_name) {}

  bool at_end() const { return offset_ == bytes_.size(); }
  // Number of the record that next_payload() returned last (0 before the first).
  int record_number() const { return record_number_; }
  const std::string& file_name() const { return file_name_; }

  // The payload of the next record. Throws DataFileError (read error) when
  // the file ends inside the record, its length count is negative or larger
  // than the rest of the file, or its trailing count differs.
  std::span<const std::byte> next_payload();

  // Throws a read error for the current record unless its payload holds at
  // least `field_bytes` bytes.
  void require_payload(std::span<const std::byte> payload, std::size_t field_bytes) const;

 private:
  std::span<const std::byte> bytes_;
  std::string file_name_;
  std::size_t offset_ = 0;
  int record_number_ = 0;
};

// The counting pass: the number of records, each of at least 2 payload
// bytes, with nothing left after the last one.
int count_records(std::span<const std::byte> bytes, std::string_view file_name);

// Little-endian fields at a byte offset of a payload that holds them.
std::int32_t int32_at(std::span<const std::byte> payload, std::size_t offset);
double real64_at(std::span<const std::byte> payload, std::size_t offset);
template <std::size_t Width>
std::array<char, Width> text_at(std::span<const std::byte> payload, std::size_t offset) {
  std::array<char, Width> text{};
  for (std::size_t i = 0; i < Width; ++i) text[i] = static_cast<char>(payload[offset + i]);
  return text;
}

}  // namespace kavlor
