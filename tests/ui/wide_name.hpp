#pragma once
// Names of characters longer than a byte, for the tests that count a name's
// characters (file names, the substance line, the plot title).

#include <string>

#include "test_support.hpp"  // repeated

namespace kavlor::testing {

// 24 characters in 72 bytes: the whole name field, which a cut by bytes would
// fill before any suffix.
inline const std::string wide_name = repeated("水", 24);

}  // namespace kavlor::testing
