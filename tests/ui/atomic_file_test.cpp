/*
 * Checks that write_file_atomically either puts the whole new content in place or leaves the
 * target as it was. It reports through its return value, an empty string for success and otherwise
 * a message naming the file. Each test works in its own scratch directory and counts the entries
 * at the end, so a leftover temporary file fails it.
 */
#include "ui/atomic_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.hpp"

namespace kavlor {
namespace {

namespace fs = std::filesystem;
using kavlor::testing::read_file_bytes;
using kavlor::testing::ScratchDirectory;
using kavlor::testing::write_file_bytes;

// Every entry of the scratch directory, so a test sees a temporary file left behind.
int entry_count(const fs::path& directory) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) ++count;
  return count;
}

TEST(WriteFileAtomically, CreatesAndReplacesWholeFiles) {
  ScratchDirectory scratch;
  // Leading blank lines and CR LF ends must arrive byte for byte, with no line end translation.
  const std::string text = "\r\n\r\nline\r\n";
  EXPECT_EQ(write_file_atomically("water.TXT", text), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), text);

  // Shorter than the content before it, so a remainder of the old text would show.
  EXPECT_EQ(write_file_atomically("water.TXT", "shorter"), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), "shorter");

  EXPECT_EQ(write_file_atomically("empty.TXT", ""), "");
  EXPECT_TRUE(fs::exists("empty.TXT"));
  EXPECT_EQ(fs::file_size("empty.TXT"), 0u);
  EXPECT_EQ(entry_count(scratch.path()), 2);
}

TEST(WriteFileAtomically, ReadOnlyTargetKeepsItsContent) {
  ScratchDirectory scratch;
  write_file_bytes("water.TXT", "old content");
  fs::permissions("water.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  EXPECT_EQ(write_file_atomically("water.TXT", "new content"),
            "Cannot write water.TXT: the file is read-only");
  EXPECT_EQ(read_file_bytes("water.TXT"), "old content");
  EXPECT_EQ(entry_count(scratch.path()), 1);
  fs::permissions("water.TXT", fs::perms::owner_all);
}

TEST(WriteFileAtomically, RefusalsNameTheFileAndLeaveNothingBehind) {
  ScratchDirectory scratch;
  fs::create_directory("taken.TXT");
  EXPECT_EQ(write_file_atomically("taken.TXT", "x"), "Cannot write taken.TXT: it is a directory");
  EXPECT_TRUE(fs::is_directory("taken.TXT"));

  const std::string missing_directory = write_file_atomically("no/such/dir.TXT", "x");
  // rfind from position 0 tests for a prefix. The reason after it is not fixed here, so the next
  // check just asks that there is one.
  EXPECT_EQ(missing_directory.rfind("Cannot write no/such/dir.TXT: ", 0), 0u) << missing_directory;
  EXPECT_GT(missing_directory.size(), std::string("Cannot write no/such/dir.TXT: ").size());
  EXPECT_EQ(entry_count(scratch.path()), 1);
}

}  // namespace
}  // namespace kavlor
