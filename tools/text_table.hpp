#pragma once
// Whitespace-separated text tables of data/: one row a line, '#' starts a
// comment line, blank lines are skipped. Numbers are parsed with
// std::from_chars, so the C locale holds whatever the environment says.
//
//   # Z, symbol, fit, a0, a1, a2, a3
//   82 Pb K 8.633740e+00 3.694000e+00 -1.213120e+00 7.746010e-02

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavlor::data {

// A table that cannot be read or holds a bad row; the message names the
// file, the line and the token.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TableRow {
  int line_number = 0;  //!< from 1, as an editor shows it
  std::vector<std::string> fields;
};

class TextTable {
 public:
  // `name` names the table in messages ("data/elam_edges.txt").
  TextTable(std::string_view text, std::string name);

  const std::string& name() const { return name_; }
  const std::vector<TableRow>& rows() const { return rows_; }

  // Throws unless `row` has exactly `count` fields.
  void require_fields(const TableRow& row, std::size_t count) const;
  double number(const TableRow& row, std::size_t column) const;  //!< column from 0
  int integer(const TableRow& row, std::size_t column) const;
  const std::string& text(const TableRow& row, std::size_t column) const;

  // "data/x.txt line 7: <what>"
  [[noreturn]] void fail(const TableRow& row, std::string_view what) const;

 private:
  std::string name_;
  std::vector<TableRow> rows_;
};

// The shortest text that reads back as exactly `value` ("1.16", "2.5e-05").
std::string shortest_text(double value);

// Reads the whole file; throws TableError when it cannot be opened.
TextTable read_text_table(const std::filesystem::path& path);

}  // namespace kavlor::data
