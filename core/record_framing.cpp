/*
 * Words and throws the read errors of RecordCursor, one function for each check that can fail.
 * None of them returns, and the cursor relies on that: its code after each call takes the check as
 * passed.
 */
#include "core/record_framing.hpp"

#include "core/data_file_error.hpp"

namespace kavlor::framing_detail {

namespace {

std::string bytes_text(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

}  // namespace

void refuse_incomplete(std::string_view file_name, int record_number, std::size_t left) {
  throw record_error(file_name, record_number, "is incomplete: only " + bytes_text(left) + " left");
}

// Takes the signed length, as the cursor has not yet converted it to std::size_t, where -1 would
// become a huge size.
void refuse_negative_length(std::string_view file_name, int record_number, std::int32_t length) {
  throw record_error(file_name, record_number,
                     "has a negative length count (" + std::to_string(length) + ")");
}

// `after_count` still includes the 4 bytes of the trailing count, so a payload smaller than it can
// be refused: 10 bytes of payload with 12 left need 14.
void refuse_overlong(std::string_view file_name, int record_number, std::size_t payload_bytes,
                     std::size_t after_count) {
  throw record_error(file_name, record_number,
                     "claims " + bytes_text(payload_bytes) + " of payload, but the file has only " +
                         bytes_text(after_count) + " after its length count");
}

void refuse_trailing_count(std::string_view file_name, int record_number, std::int32_t length,
                           std::int32_t trailing) {
  throw record_error(file_name, record_number,
                     "has the leading count " + std::to_string(length) + " but the trailing count " +
                         std::to_string(trailing));
}

void refuse_short_payload(std::string_view file_name, int record_number, std::size_t payload_bytes,
                          std::size_t field_bytes) {
  throw record_error(file_name, record_number,
                     "has " + bytes_text(payload_bytes) + " of payload, fewer than its " +
                         bytes_text(field_bytes) + " of fields");
}

}  // namespace kavlor::framing_detail
