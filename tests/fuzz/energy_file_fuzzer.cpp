// Fuzz target: the text of an additional-energies file, any bytes.
//
// Checks on every input:
//  - never more than 100 energies stored (the list's room), every one finite
//    and above 0, and numbers beyond the 100th only counted as left out;
//  - the 100 stored are the first 100 that a reading without a limit finds,
//    and stored plus left out is all of them;
//  - the reading stops at the first line that is no number: a line "abc"
//    and more numbers appended after the text change nothing;
//  - LF and CR LF line ends read alike.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "core/additional_energy_list.hpp"
#include "fuzz_check.hpp"
#include "ui/energy_text.hpp"

namespace {

bool same_bits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool same_reading(const kavlor::EnergyReading& a, const kavlor::EnergyReading& b) {
  return a.left_out == b.left_out && a.not_positive == b.not_positive &&
         a.energies.size() == b.energies.size() &&
         std::equal(a.energies.begin(), a.energies.end(), b.energies.begin(), same_bits);
}

std::string with_crlf(std::string_view text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

std::string describe(const kavlor::EnergyReading& reading) {
  return std::to_string(reading.energies.size()) + " energies, " + std::to_string(reading.left_out) +
         " left out, " + std::to_string(reading.not_positive) + " not above 0";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr auto limit = static_cast<std::size_t>(kavlor::max_additional_energies);

  const kavlor::EnergyReading reading = kavlor::read_energy_text(text, limit);
  FUZZ_CHECK_MSG(reading.energies.size() <= limit, describe(reading));
  FUZZ_CHECK_MSG(reading.left_out >= 0, describe(reading));
  FUZZ_CHECK_MSG(reading.left_out == 0 || reading.energies.size() == limit, describe(reading));
  for (const float energy : reading.energies)
    FUZZ_CHECK_MSG(std::isfinite(energy) && energy > 0.0f, std::to_string(energy));

  const kavlor::EnergyReading unlimited =
      kavlor::read_energy_text(text, std::numeric_limits<std::size_t>::max());
  FUZZ_CHECK_MSG(unlimited.left_out == 0, describe(unlimited));
  FUZZ_CHECK_MSG(unlimited.not_positive == reading.not_positive, describe(unlimited));
  FUZZ_CHECK_MSG(
      reading.energies.size() + static_cast<std::size_t>(reading.left_out) == unlimited.energies.size(),
      describe(reading) + " with the limit, " + describe(unlimited) + " without");
  FUZZ_CHECK(
      std::equal(reading.energies.begin(), reading.energies.end(), unlimited.energies.begin(), same_bits));

  const std::string stopped = std::string(text) + "\nabc\n1\n2\n";
  FUZZ_CHECK_MSG(same_reading(kavlor::read_energy_text(stopped, limit), reading),
                 "a line after the stop was read: " + describe(kavlor::read_energy_text(stopped, limit)) +
                     " instead of " + describe(reading));
  FUZZ_CHECK_MSG(
      same_reading(kavlor::read_energy_text(with_crlf(text), limit), reading),
      "CR LF line ends read differently: " + describe(kavlor::read_energy_text(with_crlf(text), limit)) +
          " instead of " + describe(reading));
  return 0;
}
