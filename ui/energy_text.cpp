/*
 * Turns text into energies line by line: read_energy_stream cuts out a line, read_line_value
 * judges its first token, and add_energy keeps or counts the number. A blank line is skipped while
 * a token that is not a number ends the reading, so the two results, nullopt and LineValue{}, must
 * stay distinct. read_energy_text wraps its text in a stream to follow the same path.
 */
#include "ui/energy_text.hpp"

#include <charconv>
#include <sstream>
#include <string>
#include <system_error>

namespace kavlor {
namespace {

bool is_separator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '\r';
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Sign, digits with an optional point (at least one digit), optional exponent
// E or e with an optional sign and at least one digit. Nothing else: no
// "inf", "nan", hexadecimal or digit separators.
bool is_free_form_number(std::string_view token) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < token.size() && is_digit(token[i])) ++i;
    return i - start;
  };
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  // Digits on both sides of the point are counted together, so "1." and ".5" pass while "." alone
  // does not.
  std::size_t mantissa_digits = digits();
  if (i < token.size() && token[i] == '.') {
    ++i;
    mantissa_digits += digits();
  }
  if (mantissa_digits == 0) return false;
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == token.size();
}

}  // namespace

std::optional<LineValue> read_line_value(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size() && (line[start] == ' ' || line[start] == '\t' || line[start] == '\r')) ++start;
  if (start == line.size()) return std::nullopt;

  std::size_t end = start;
  while (end < line.size() && !is_separator(line[end])) ++end;
  std::string_view token = line.substr(start, end - start);
  // A line such as ",5" gives an empty token, which is refused here and so ends the reading. A
  // token that passes has at least one digit, which token.front() below relies on.
  if (!is_free_form_number(token)) return LineValue{};

  // from_chars takes no leading "+"; it reads in the C locale whatever the
  // process locale is.
  if (token.front() == '+') token.remove_prefix(1);
  float value = 0.0f;
  const auto [last, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || last != token.data() + token.size()) return LineValue{};
  return LineValue{true, value};
}

void add_energy(EnergyReading& reading, float value, std::size_t limit) {
  // Written as a negated comparison so that a NaN, for which every comparison is false, is counted
  // here and never stored.
  if (!(value > 0.0f))
    ++reading.not_positive;
  else if (reading.energies.size() < limit)
    reading.energies.push_back(value);
  else
    ++reading.left_out;
}

EnergyReading read_energy_stream(std::istream& in, std::size_t limit) {
  EnergyReading reading;
  std::string line;
  for (;;) {
    line.clear();
    // Stays true only when the very first get() finds the end of the stream. An empty line
    // therefore does not stop the loop, and a last line without a line end is still read.
    bool at_end = true;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
      at_end = false;
      if (c == '\n') break;
      if (c == '\r') {
        if (in.peek() == '\n') in.get();
        break;
      }
      line.push_back(static_cast<char>(c));
    }
    if (at_end) break;
    const std::optional<LineValue> value = read_line_value(line);
    if (!value) continue;
    if (!value->is_number) break;
    add_energy(reading, value->value, limit);
  }
  return reading;
}

EnergyReading read_energy_text(std::string_view text, std::size_t limit) {
  std::istringstream in{std::string(text)};
  return read_energy_stream(in, limit);
}

}  // namespace kavlor
