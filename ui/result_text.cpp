#include "ui/result_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/fixed_text.hpp"
#include "core/utf8_text.hpp"
#include "kit/number_format.hpp"
#include "ui/program_banner.hpp"

namespace kavlor {
namespace {

// One line built by columns: text placed at a column counted from 1, the
// columns between filled with blanks.
class Line {
 public:
  // Columns start at 1, because column 0 would wrap around in the unsigned subtraction. Text
  // already standing at the target is overwritten, not shifted, so fields placed left to right
  // must end before the next one starts.
  Line& at(std::size_t column, std::string_view text) {
    // Padding only grows the line: after "#" at column 1, placing "ELEMENT" at 7 extends it to six
    // characters, and the replace then appends from index 6.
    if (text_.size() < column - 1) text_.resize(column - 1, ' ');
    text_.replace(column - 1, text.size(), text);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string fixed_9_4(float value) {
  return kit::format_fixed(value, 9, 4);
}
std::string fixed_6_3(float value) {
  return kit::format_fixed(value, 6, 3);
}
std::string exponent_12_4(float value) {
  return kit::format_exponent(value, 12, 4);
}

class Text {
 public:
  void add(const std::string& line) { text_ += line + "\r\n"; }
  void add(const Line& line) { add(line.text()); }
  void empty(int count) {
    for (int i = 0; i < count; ++i) add(std::string());
  }
  // Moves the buffer out, so this must be the last call on the object.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// Where a table column stands in the file, counted from 1: its heading, its
// unit and its 12-character values.
struct TextColumn {
  std::size_t heading, unit, value;
};
constexpr std::array<TextColumn, max_result_columns> text_columns{
    {{17, 15, 11}, {29, 32, 27}, {44, 46, 43}, {65, 62, 58}}};

}  // namespace

std::string result_text(const Substance& substance, const TableSource& table_source,
                        const std::vector<float>& energies) {
  const ResultTableShape& shape = table_source.shape();
  Text text;
  text.empty(2);
  text.add("# " + std::string(shape.quantity) + " CALCULATED WITH");
  text.add(Line().at(1, "#").at(2, program_banner()));
  text.empty(1);
  text.add(Line().at(1, "#SUBSTANCE: ").at(13, pad_characters(substance.name, 20)));
  text.empty(2);

  text.add(Line().at(1, "#").at(7, "ELEMENT").at(18, "WEIGHT FRACTION"));
  for (int i = 0; i < substance.element_count; ++i)
    text.add(Line()
                 .at(1, "#")
                 .at(13, pad(substance.symbols[i], symbol_length))
                 .at(25, fixed_6_3(substance.weight_fractions[i])));
  text.empty(2);

  Line headings, units;
  headings.at(1, "#").at(5, "ENERGY");
  units.at(1, "#").at(6, "[keV]");
  for (std::size_t c = 0; c < shape.columns.size(); ++c) {
    headings.at(text_columns[c].heading, shape.columns[c].heading);
    units.at(text_columns[c].unit, shape.columns[c].unit);
  }
  text.add(headings);
  text.add(units);
  text.empty(1);

  const int rows = std::min(table_source.rows(), static_cast<int>(energies.size()));
  for (int row = 1; row <= rows; ++row) {
    Line line;
    line.at(1, fixed_9_4(energies[static_cast<std::size_t>(row) - 1]));
    for (int column = 1; column <= table_source.columns(); ++column)
      line.at(text_columns[column - 1].value, exponent_12_4(table_source.value(row, column)));
    text.add(line);
  }
  return text.take();
}

}  // namespace kavlor
