/*
 * Lays out a result table as text, with fixed columns and CR LF line ends, and picks the matching
 * file name parts. Each line is built by chained column placements, then appended to a growing
 * buffer that is handed over at the end. A source with one column selects the mean-free-path
 * wording and layout, and any other count selects the coefficient one.
 */
#include "ui/result_text.hpp"

#include <algorithm>
#include <cstddef>

#include "core/fixed_text.hpp"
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

}  // namespace

// The returned views point at string literals and so stay valid for the whole run. The one-column
// test must match the one in result_text, or name and content would disagree.
ResultFileNaming result_file_naming(const TableSource& table_source) {
  if (table_source.columns() == 1) return {"_MFP.TXT", "NONAME_MFP.TXT"};
  return {".TXT", "NONAME.TXT"};
}

std::string result_text(const Substance& substance, const TableSource& table_source,
                        const std::vector<float>& energies) {
  const bool mean_free_path = table_source.columns() == 1;
  Text text;
  text.empty(2);
  text.add(mean_free_path ? "# MEAN FREE PATH CALCULATED WITH"
                          : "# ATTENUATION COEFFICIENTS CALCULATED WITH");
  text.add(Line().at(1, "#").at(2, program_banner()));
  text.empty(1);
  // The label fills columns 1 to 12, so the name begins directly after it.
  text.add(Line().at(1, "#SUBSTANCE: ").at(13, first_characters(substance.name, 20)));
  text.empty(2);

  text.add(Line().at(1, "#").at(7, "ELEMENT").at(18, "WEIGHT FRACTION"));
  for (int i = 0; i < substance.element_count; ++i)
    text.add(Line()
                 .at(1, "#")
                 .at(13, pad(substance.symbols[i], symbol_length))
                 .at(25, fixed_6_3(substance.weight_fractions[i])));
  text.empty(2);

  if (mean_free_path) {
    text.add(Line().at(1, "#").at(5, "ENERGY").at(17, "MEAN FREE PATH"));
    text.add(Line().at(1, "#").at(6, "[keV]").at(15, "[cm]"));
  } else {
    text.add(Line()
                 .at(1, "#")
                 .at(5, "ENERGY")
                 .at(17, "TAU")
                 .at(29, "SIGMA COHER.")
                 .at(44, "SIGMA INCOHER.")
                 .at(65, "MU"));
    text.add(Line()
                 .at(1, "#")
                 .at(6, "[keV]")
                 .at(15, "[cm^2/g]")
                 .at(32, "[cm^2/g]")
                 .at(46, "[cm^2/g]")
                 .at(62, "[cm^2/g]"));
  }
  text.empty(1);

  // Photoelectric, coherent, incoherent, total; or the one mean-free-path column.
  constexpr std::size_t coefficient_columns[] = {11, 27, 43, 58};
  // The shorter input sets the limit: 5 table rows with 3 energies give 3 lines, and an empty
  // input leaves just the header.
  const int rows = std::min(table_source.rows(), static_cast<int>(energies.size()));
  for (int row = 1; row <= rows; ++row) {
    Line line;
    // Table rows count from 1 but the vector from 0, so row 1 pairs with energies[0].
    line.at(1, fixed_9_4(energies[static_cast<std::size_t>(row) - 1]));
    const int columns = mean_free_path ? 1 : 4;
    for (int column = 1; column <= columns; ++column)
      line.at(coefficient_columns[column - 1], exponent_12_4(table_source.value(row, column)));
    text.add(line);
  }
  return text.take();
}

}  // namespace kavlor
