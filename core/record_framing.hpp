#pragma once
// Length-framed records over the bytes of one data file.
//
// A record is a 4-byte little-endian payload length n (signed), n payload
// bytes and n again; the file ends right after the last trailing count.
// Every check names the file and the record (numbered from 1), so a damaged
// file never leads to a read past its end or to an allocation of its claims.
//
// Framing and field decoding run for every record of every file in every
// computation, so they are inline here; the messages of a failure are built
// out of line, in cold functions, only when one happens.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace kavlor {

namespace framing_detail {

// The file format is little-endian whatever the machine.
template <typename Unsigned>
Unsigned little_endian_at(const std::byte* bytes) {
  Unsigned value;
  std::memcpy(&value, bytes, sizeof value);
  if constexpr (std::endian::native == std::endian::big) {
    Unsigned swapped = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFFu);
    value = swapped;
  }
  return value;
}

// Each throws the read error for record `record_number` of `file_name`.
[[noreturn, gnu::cold, gnu::noinline]] void refuse_incomplete(std::string_view file_name, int record_number,
                                                              std::size_t left);
[[noreturn, gnu::cold, gnu::noinline]] void refuse_negative_length(std::string_view file_name,
                                                                   int record_number, std::int32_t length);
[[noreturn, gnu::cold, gnu::noinline]] void refuse_overlong(std::string_view file_name, int record_number,
                                                            std::size_t payload_bytes,
                                                            std::size_t after_count);
[[noreturn, gnu::cold, gnu::noinline]] void refuse_trailing_count(std::string_view file_name,
                                                                  int record_number, std::int32_t length,
                                                                  std::int32_t trailing);
[[noreturn, gnu::cold, gnu::noinline]] void refuse_short_payload(std::string_view file_name,
                                                                 int record_number, std::size_t payload_bytes,
                                                                 std::size_t field_bytes);

}  // namespace framing_detail

class RecordCursor {
 public:
  RecordCursor(std::span<const std::byte> bytes, std::string_view file_name)
      : bytes_(bytes), file_name_(file_name) {}

  bool at_end() const { return offset_ == bytes_.size(); }
  // Number of the record that next_payload() returned last (0 before the first).
  int record_number() const { return record_number_; }
  std::string_view file_name() const { return file_name_; }

  // The payload of the next record. Throws DataFileError (read error) when
  // the file ends inside the record, its length count is negative or larger
  // than the rest of the file, or its trailing count differs.
  std::span<const std::byte> next_payload() {
    using namespace framing_detail;
    ++record_number_;
    const std::size_t left = bytes_.size() - offset_;
    if (left < 4) [[unlikely]]
      refuse_incomplete(file_name_, record_number_, left);
    const std::byte* record = bytes_.data() + offset_;
    const auto length = static_cast<std::int32_t>(little_endian_at<std::uint32_t>(record));
    if (length < 0) [[unlikely]]
      refuse_negative_length(file_name_, record_number_, length);
    const auto payload_bytes = static_cast<std::size_t>(length);
    const std::size_t after_count = left - 4;
    if (payload_bytes > after_count || after_count - payload_bytes < 4) [[unlikely]]
      refuse_overlong(file_name_, record_number_, payload_bytes, after_count);
    const auto trailing =
        static_cast<std::int32_t>(little_endian_at<std::uint32_t>(record + 4 + payload_bytes));
    if (trailing != length) [[unlikely]]
      refuse_trailing_count(file_name_, record_number_, length, trailing);
    offset_ += 8 + payload_bytes;
    return {record + 4, payload_bytes};
  }

  // Throws a read error for the current record unless its payload holds at
  // least `field_bytes` bytes.
  void require_payload(std::span<const std::byte> payload, std::size_t field_bytes) const {
    if (payload.size() < field_bytes) [[unlikely]]
      framing_detail::refuse_short_payload(file_name_, record_number_, payload.size(), field_bytes);
  }

 private:
  std::span<const std::byte> bytes_;
  std::string_view file_name_;  //!< a path constant or the caller's, alive while the cursor is
  std::size_t offset_ = 0;
  int record_number_ = 0;
};

// The counting pass: the number of records, each of at least 2 payload
// bytes, with nothing left after the last one.
inline int count_records(std::span<const std::byte> bytes, std::string_view file_name) {
  RecordCursor cursor(bytes, file_name);
  int count = 0;
  while (!cursor.at_end()) {
    // The counting pass takes the first 2 bytes of every record.
    cursor.require_payload(cursor.next_payload(), 2);
    ++count;
  }
  return count;
}

// Little-endian fields at a byte offset of a payload that holds them.
inline std::int32_t int32_at(std::span<const std::byte> payload, std::size_t offset) {
  return static_cast<std::int32_t>(framing_detail::little_endian_at<std::uint32_t>(payload.data() + offset));
}
inline double real64_at(std::span<const std::byte> payload, std::size_t offset) {
  return std::bit_cast<double>(framing_detail::little_endian_at<std::uint64_t>(payload.data() + offset));
}
template <std::size_t Width>
std::array<char, Width> text_at(std::span<const std::byte> payload, std::size_t offset) {
  std::array<char, Width> text;
  std::memcpy(text.data(), payload.data() + offset, Width);
  return text;
}

}  // namespace kavlor
