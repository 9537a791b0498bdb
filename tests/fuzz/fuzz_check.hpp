#pragma once
// What every fuzz target shares: the libFuzzer entry point it defines, and
// checks that stop the run with a message when a property fails, so that the
// fuzzer keeps the input and the input runner names it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kavlor::fuzz {

[[noreturn]] inline void fail(const char* file, int line, const char* condition, const std::string& detail) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, condition);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", detail.c_str());
  std::abort();
}

}  // namespace kavlor::fuzz

#define FUZZ_CHECK(condition)                                                   \
  do {                                                                          \
    if (!(condition)) ::kavlor::fuzz::fail(__FILE__, __LINE__, #condition, {}); \
  } while (false)

// `detail` (a std::string expression) is built only when the check fails.
#define FUZZ_CHECK_MSG(condition, detail)                                           \
  do {                                                                              \
    if (!(condition)) ::kavlor::fuzz::fail(__FILE__, __LINE__, #condition, detail); \
  } while (false)
