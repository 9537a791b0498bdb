/*
 * Splits a text into rows of fields once, in the TextTable constructor, and converts a field to a
 * number only when a caller asks for it. The numeric readers fetch their token through text(),
 * which checks the column first. Every refusal of a row or field goes through fail(), so its
 * message carries the table's name and the row's line number. read_text_table passes the file's
 * path as that name.
 */
#include "tools/text_table.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace kavlor::data {

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::vector<std::string> split_fields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_space(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !is_space(line[i])) ++i;
    if (i > start) fields.emplace_back(line.substr(start, i - start));
  }
  return fields;
}

}  // namespace

TextTable::TextTable(std::string_view text, std::string name) : name_(std::move(name)) {
  int line_number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank and comment lines are dropped, so that messages match the file: "#
    // a\n\n5" gives one row with line_number 3.
    ++line_number;
    std::vector<std::string> fields = split_fields(line);
    // The empty test must come first, since front() needs an element. Only a '#' that starts the
    // first field marks a comment; "5 #x" is a row of two fields.
    if (fields.empty() || fields.front().front() == '#') continue;
    rows_.push_back(TableRow{line_number, std::move(fields)});
  }
}

void TextTable::fail(const TableRow& row, std::string_view what) const {
  std::ostringstream message;
  message << name_ << " line " << row.line_number << ": " << what;
  throw TableError(message.str());
}

void TextTable::require_fields(const TableRow& row, std::size_t count) const {
  if (row.fields.size() != count) {
    fail(row, std::to_string(row.fields.size()) + " fields where " + std::to_string(count) + " are expected");
  }
}

const std::string& TextTable::text(const TableRow& row, std::size_t column) const {
  if (column >= row.fields.size()) fail(row, "field " + std::to_string(column + 1) + " is missing");
  return row.fields[column];
}

double TextTable::number(const TableRow& row, std::size_t column) const {
  const std::string& token = text(row, column);
  double value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end test is what refuses
  // "1.5x". It also accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) {
    fail(row, "'" + token + "' is not a finite number");
  }
  return value;
}

int TextTable::integer(const TableRow& row, std::size_t column) const {
  const std::string& token = text(row, column);
  int value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // "3.0" is refused: parsing stops at the point, before the token's end.
  if (error != std::errc() || end != token.data() + token.size()) {
    fail(row, "'" + token + "' is not an integer");
  }
  return value;
}

TextTable read_text_table(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw TableError(path.string() + ": cannot be opened");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw TableError(path.string() + ": read error");
  return TextTable(text, path.string());
}

std::string shortest_text(double value) {
  char buffer[32];
  // The longest results, such as "-2.2250738585072014e-308", take 24 characters and fit the
  // buffer. to_chars writes no terminating zero, so the length comes from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace kavlor::data
