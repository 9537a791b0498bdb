#pragma once
// The repository root, for the tests that read the committed data/ and
// param/: KAVLOR_SOURCE_DIR when the test runner sets it, else the source
// directory the test was built from.

#include <cstdlib>
#include <filesystem>

namespace kavlor::testing {

inline std::filesystem::path repository_root() {
  if (const char* dir = std::getenv("KAVLOR_SOURCE_DIR")) return dir;
  return KAVLOR_REPOSITORY_ROOT;
}

}  // namespace kavlor::testing
