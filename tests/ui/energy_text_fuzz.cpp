// libFuzzer target: any bytes as an energies file. The reading must neither
// crash nor keep more than the limit, and every kept value must be finite.
#include "ui/energy_text.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const kavlor::EnergyReading reading = kavlor::read_energy_text(text, 100);
  if (reading.energies.size() > 100 || reading.left_out < 0) std::abort();
  for (float energy : reading.energies)
    if (!std::isfinite(energy)) std::abort();
  return 0;
}
