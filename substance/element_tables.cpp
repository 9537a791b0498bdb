#include "substance/element_tables.hpp"

#include <stdexcept>

#include "core/fixed_text.hpp"

namespace kavlor {

// An initialiser list one short would leave the last entries empty or zero
// without a word from the compiler.
static_assert(element_tables.element_symbols.back() == "Mt");
static_assert(element_tables.atomic_weights.back() == 257.0951f);

void find_atomic_number(std::string_view symbol, int& atomic_number, int& found) {
  found = 0;
  const std::string field = first_characters(symbol, symbol_length);
  for (int z = 1; z <= element_symbol_count; ++z) {
    if (element_tables.element_symbols[z - 1] == field) {
      atomic_number = z;
      found = 1;
      return;
    }
  }
}

std::string element_symbol(int atomic_number) {
  if (atomic_number < 1 || atomic_number > element_symbol_count)
    throw std::out_of_range("element_symbol: no element with atomic number " + std::to_string(atomic_number));
  return std::string(element_tables.element_symbols[atomic_number - 1]);
}

}  // namespace kavlor
