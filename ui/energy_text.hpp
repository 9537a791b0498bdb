#pragma once
// Reading additional energies from the text of an energies file.
//
// One energy in keV at the start of each line, in free form: an optional
// sign, digits with an optional decimal point, an optional exponent
// ("10", "-2.5", ".5", "1E2", "3.2e-1"). The value ends at a blank, a tab,
// a comma or the end of the line; the rest of the line is ignored. Lines of
// blanks only are skipped. Reading stops at the end of the text or at the
// first line whose first value is not a number:
//
//   "10\n\n20.5\n1E2\n"  -> 10, 20.5, 100
//   "50 60\n"             -> 50
//   "1\n2\nabc\n3\n"      -> 1, 2
//   "5\n0\n-2\n7\n"       -> 5, 7 (two numbers not above 0 left out)

#include <cstddef>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

namespace kavlor {

// The first value of one line (without its line end): nullopt when the line
// is blank, otherwise whether it is a number and which. A number that single
// precision cannot hold (1E50, 1E-50) counts as not a number: it would
// reach the computation as infinity or as a silent zero.
struct LineValue {
  bool is_number = false;
  float value = 0.0f;  //!< keV
};
std::optional<LineValue> read_line_value(std::string_view line);

struct EnergyReading {
  std::vector<float> energies;  //!< keV above 0, in file order, at most the limit asked
  int left_out = 0;             //!< further energies beyond the limit, before the reading stopped
  int not_positive = 0;         //!< numbers of 0 keV or below, left out wherever they stand
};

// Takes one number into `reading`: counted in `not_positive` when it is not
// above 0 (the computation would give NaN for it), kept while fewer than
// `limit` energies are, counted in `left_out` after that. The file and the
// energies grid leave out alike.
void add_energy(EnergyReading& reading, float value, std::size_t limit);

// Reads energies line by line until the end of the stream or the first line
// whose value is not a number (the rest is not read). Lines end in LF or
// CR LF (a lone CR is taken as a line end too). Each number is taken by
// add_energy.
EnergyReading read_energy_stream(std::istream& in, std::size_t limit);

// The same for a file's whole text.
EnergyReading read_energy_text(std::string_view text, std::size_t limit);

}  // namespace kavlor
