/*
 * Walks the framed records of a file held in memory and decodes their numeric fields. A cursor
 * moves from one length count to the next and advances only once a record's frame has been checked
 * completely. Counting drives the same cursor to the end of the bytes, so it also checks the
 * framing of the whole file.
 */
#include "core/record_framing.hpp"

#include <bit>
#include <cstring>

#include "core/data_file_error.hpp"

namespace kavlor {

namespace {

// The file format is little-endian whatever the machine.
template <typename Unsigned>
Unsigned little_endian_at(std::span<const std::byte> bytes, std::size_t offset) {
  // Copied with memcpy because a field can start at any offset, aligned or not.
  Unsigned value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  if constexpr (std::endian::native == std::endian::big) {
    Unsigned swapped = 0;
    // The lowest byte of the loaded value becomes the highest: bytes 1E 00 00 00 load as
    // 0x1E000000 and come out as 0x1E, which is 30.
    for (std::size_t i = 0; i < sizeof value; ++i) swapped = (swapped << 8) | ((value >> (8 * i)) & 0xFFu);
    value = swapped;
  }
  return value;
}

std::string bytes_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

}  // namespace

std::int32_t int32_at(std::span<const std::byte> payload, std::size_t offset) {
  return static_cast<std::int32_t>(little_endian_at<std::uint32_t>(payload, offset));
}

double real64_at(std::span<const std::byte> payload, std::size_t offset) {
  return std::bit_cast<double>(little_endian_at<std::uint64_t>(payload, offset));
}

std::span<const std::byte> RecordCursor::next_payload() {
  // Raised before the checks so that their messages name the record that failed.
  ++record_number_;
  // Messages are built only on failure: this runs for every record of every file.
  auto record = [this] { return "record " + std::to_string(record_number_); };
  const std::size_t left = bytes_.size() - offset_;
  if (left < 4) throw read_error(file_name_, record() + " is incomplete: only " + bytes_text(left) + " left");
  const std::int32_t length = int32_at(bytes_, offset_);
  if (length < 0)
    throw read_error(file_name_, record() + " has a negative length count (" + std::to_string(length) + ")");
  const std::size_t payload_bytes = static_cast<std::size_t>(length);
  const std::size_t after_count = left - 4;
  // Compared by subtraction in two steps: the difference is formed only when the payload fits, so
  // it cannot wrap below zero. A 30-byte payload needs 34 bytes after its length count.
  if (payload_bytes > after_count || after_count - payload_bytes < 4)
    throw read_error(file_name_, record() + " claims " + bytes_text(payload_bytes) +
                                     " of payload, but the file has only " + bytes_text(after_count) +
                                     " after its length count");
  const auto payload = bytes_.subspan(offset_ + 4, payload_bytes);
  const std::int32_t trailing = int32_at(bytes_, offset_ + 4 + payload_bytes);
  if (trailing != length)
    throw read_error(file_name_, record() + " has the leading count " + std::to_string(length) +
                                     " but the trailing count " + std::to_string(trailing));
  // Both 4-byte counts plus the payload, so a 30-byte payload moves the cursor by 38.
  offset_ += 8 + payload_bytes;
  return payload;
}

void RecordCursor::require_payload(std::span<const std::byte> payload, std::size_t field_bytes) const {
  if (payload.size() < field_bytes)
    throw read_error(file_name_, "record " + std::to_string(record_number_) + " has " +
                                     bytes_text(payload.size()) + " of payload, fewer than its " +
                                     bytes_text(field_bytes) + " of fields");
}

int count_records(std::span<const std::byte> bytes, std::string_view file_name) {
  RecordCursor cursor(bytes, file_name);
  int count = 0;
  // One to three stray bytes at the end do not count as the end; next_payload() reports them as an
  // incomplete record.
  while (!cursor.at_end()) {
    // The counting pass takes the first 2 bytes of every record.
    cursor.require_payload(cursor.next_payload(), 2);
    ++count;
  }
  return count;
}

}  // namespace kavlor
