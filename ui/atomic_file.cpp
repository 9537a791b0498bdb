/*
 * Passes target and contents to the kit and returns its message unchanged.
 */
#include "ui/atomic_file.hpp"

#include "kit/graphics/replace_file.hpp"

namespace kavlor {

std::string write_file_atomically(const std::filesystem::path& target, std::string_view contents) {
  return kit::replace_file(target, contents);
}

}  // namespace kavlor
