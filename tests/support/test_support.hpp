#pragma once
// Small helpers shared by the tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Checks that `statement` throws `exception_type` whose what() is exactly `message`.
#define EXPECT_THROW_MSG(statement, exception_type, message)                  \
  do {                                                                        \
    try {                                                                     \
      statement;                                                              \
      ADD_FAILURE() << "expected " #exception_type " from " #statement;       \
    } catch (const exception_type& thrown_) {                                 \
      EXPECT_EQ(std::string_view(thrown_.what()), std::string_view(message)); \
    } catch (...) {                                                           \
      ADD_FAILURE() << "unexpected exception type from " #statement;          \
    }                                                                         \
  } while (false)

namespace kavlor::testing {

// A fresh, empty directory for one test, made the current directory for its
// lifetime (the program reads param/ and writes its files relative to it).
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
    for (char& c : leaf)
      if (c == '/') c = '_';
    path_ =
        std::filesystem::temp_directory_path() / ("kavlor-test-" + std::to_string(::getpid()) + "-" + leaf);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Whole file as bytes in a string.
inline std::string read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_file_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// `count` copies of `text`, for texts of characters longer than a byte.
inline std::string repeated(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// The repository root, for tests that read the bundled param/ or resources/.
inline std::filesystem::path source_dir() {
  const char* dir = std::getenv("KAVLOR_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(".");
}

}  // namespace kavlor::testing
