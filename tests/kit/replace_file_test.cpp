// Whole-file writes: every export replaces its file this way.
#include "kit/graphics/replace_file.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.hpp"

namespace kit {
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

// The ".partial" files anywhere below `directory`.
std::vector<fs::path> partial_files(const fs::path& directory) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(directory))
    if (entry.path().extension() == ".partial") found.push_back(entry.path());
  return found;
}

unsigned permission_bits(const fs::path& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

TEST(ReplaceFile, CreatesAndReplacesWholeFiles) {
  ScratchDirectory scratch;
  const std::string text = "\r\n\r\nline\r\n";
  EXPECT_EQ(replace_file("water.TXT", text), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), text);

  EXPECT_EQ(replace_file("water.TXT", "shorter"), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), "shorter");

  EXPECT_EQ(replace_file("empty.TXT", ""), "");
  EXPECT_TRUE(fs::exists("empty.TXT"));
  EXPECT_EQ(fs::file_size("empty.TXT"), 0u);
  EXPECT_EQ(entry_count(scratch.path()), 2);
}

TEST(ReplaceFile, ReadOnlyTargetKeepsItsContent) {
  ScratchDirectory scratch;
  write_file_bytes("water.TXT", "old content");
  fs::permissions("water.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  EXPECT_EQ(replace_file("water.TXT", "new content"), "Cannot write water.TXT: the file is read-only");
  EXPECT_EQ(read_file_bytes("water.TXT"), "old content");
  EXPECT_EQ(entry_count(scratch.path()), 1);
  fs::permissions("water.TXT", fs::perms::owner_all);
}

TEST(ReplaceFile, RefusalsNameTheFileAndLeaveNothingBehind) {
  ScratchDirectory scratch;
  fs::create_directory("taken.TXT");
  EXPECT_EQ(replace_file("taken.TXT", "x"), "Cannot write taken.TXT: it is a directory");
  EXPECT_TRUE(fs::is_directory("taken.TXT"));

  const std::string missing_directory = replace_file("no/such/dir.TXT", "x");
  EXPECT_EQ(missing_directory.rfind("Cannot write no/such/dir.TXT: ", 0), 0u) << missing_directory;
  EXPECT_GT(missing_directory.size(), std::string("Cannot write no/such/dir.TXT: ").size());
  EXPECT_EQ(entry_count(scratch.path()), 1);
}

TEST(ReplaceFile, TheReplacedFileKeepsItsPermissionBits) {
  ScratchDirectory scratch;
  const mode_t previous_umask = ::umask(022);
  for (const unsigned mode : {0600u, 0640u, 0660u, 0644u, 0755u, 0200u}) {
    SCOPED_TRACE(mode);
    write_file_bytes("water.TXT", "old");
    ASSERT_EQ(::chmod("water.TXT", mode), 0);
    EXPECT_EQ(replace_file("water.TXT", "new"), "");
    EXPECT_EQ(permission_bits("water.TXT"), mode);
    fs::permissions("water.TXT", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read_file_bytes("water.TXT"), "new");
    fs::remove("water.TXT");
  }
  // A new file gets what the umask leaves of read and write for all.
  EXPECT_EQ(replace_file("new.TXT", "new"), "");
  EXPECT_EQ(permission_bits("new.TXT"), 0644u);
  ::umask(previous_umask);
}

struct LinkCase {
  const char* description;
  std::vector<std::pair<const char*, const char*>> links;  // link name, what it points to
  const char* file;                                        // where the content lands, or nullptr when refused
  const char* refusal;     // the reason after "Cannot write water.TXT: ", or nullptr
  unsigned file_mode = 0;  // not 0: the pointed-to file's mode before the export
};

// A link is followed: the file it points to is replaced (or made) and the
// link stays as it was.
TEST(ReplaceFile, ASymbolicLinkIsFollowedToTheFileItPointsTo) {
  const fs::path absolute_path =
      fs::temp_directory_path() / ("kavlor-link-target-" + std::to_string(::getpid()) + ".TXT");
  const std::string absolute = absolute_path.string();
  const LinkCase cases[] = {
      {"link to a file elsewhere", {{"water.TXT", "store/real.TXT"}}, "store/real.TXT", nullptr},
      {"link to a link",
       {{"water.TXT", "next.TXT"}, {"next.TXT", "store/real.TXT"}},
       "store/real.TXT",
       nullptr},
      {"link relative to its own directory",
       {{"water.TXT", "store/up.TXT"}, {"store/up.TXT", "real.TXT"}},
       "store/real.TXT",
       nullptr},
      {"absolute link", {{"water.TXT", absolute.c_str()}}, absolute.c_str(), nullptr},
      {"dangling link: the file it names is made",
       {{"water.TXT", "store/new.TXT"}},
       "store/new.TXT",
       nullptr},
      {"link to a read-only file", {{"water.TXT", "store/real.TXT"}}, nullptr, "the file is read-only", 0444},
      {"link to a directory", {{"water.TXT", "store"}}, nullptr, "it is a directory"},
      {"links in a loop",
       {{"water.TXT", "other.TXT"}, {"other.TXT", "water.TXT"}},
       nullptr,
       "Too many levels of symbolic links"},
      {"dangling link into no directory",
       {{"water.TXT", "none/new.TXT"}},
       nullptr,
       "No such file or directory"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.description);
    ScratchDirectory scratch;
    fs::create_directory("store");
    write_file_bytes("store/real.TXT", "old");
    write_file_bytes(absolute, "old");
    if (c.file_mode != 0) {
      ASSERT_EQ(::chmod("store/real.TXT", c.file_mode), 0);
    }
    for (const auto& [link, points_to] : c.links) fs::create_symlink(points_to, link);

    const std::string result = replace_file("water.TXT", "new");
    if (c.refusal != nullptr) {
      EXPECT_EQ(result, std::string("Cannot write water.TXT: ") + c.refusal);
      EXPECT_EQ(read_file_bytes("store/real.TXT"), "old");
    } else {
      EXPECT_EQ(result, "");
      EXPECT_EQ(read_file_bytes(c.file), "new");
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.file)));
    }
    for (const auto& [link, points_to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << link;
      EXPECT_EQ(fs::read_symlink(link), points_to) << link;
    }
    EXPECT_EQ(partial_files(scratch.path()), std::vector<fs::path>());
    EXPECT_FALSE(
        fs::exists(absolute_path.parent_path() / ("." + absolute_path.filename().string() + ".partial")));
    fs::remove(absolute);
  }
}

// Checks made in a child process, where gtest's own cannot report: each
// failure is written to standard error and counted for the exit status.
struct ChildChecks {
  void expect(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "%s\n", what.c_str());
    ++failures;
  }
  int failures = 0;
};

// Files that have a write bit but that this user may not write: checked in a
// child process, which first leaves root's rights behind if it has them.
int refusals_as_an_ordinary_user() {
  std::vector<std::string> files;
  if (::geteuid() == 0) {
    // Root's own file, writable by root only, in a directory anyone may write.
    if (::chmod(".", 0777) != 0) return 10;
    write_file_bytes("theirs.TXT", "old");
    if (::chmod("theirs.TXT", 0644) != 0) return 11;
    files.push_back("theirs.TXT");
    constexpr uid_t nobody = 65534;
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) return 12;
  }
  // The user's own file that only others may write.
  write_file_bytes("mine.TXT", "old");
  if (::chmod("mine.TXT", 0466) != 0) return 13;
  files.push_back("mine.TXT");

  ChildChecks checks;
  for (const std::string& file : files) {
    const std::string result = replace_file(file, "new");
    const std::string expected = "Cannot write " + file + ": Permission denied";
    checks.expect(result == expected, file + ": [" + result + "], expected [" + expected + "]");
    checks.expect(read_file_bytes(file) == "old", file + " changed");
  }
  checks.expect(entry_count(".") == static_cast<int>(files.size()), "a file was left beside them");
  return checks.failures;
}

TEST(ReplaceFile, AFileTheUserMayNotWriteIsRefusedThoughItHasAWriteBit) {
  ScratchDirectory scratch;
  EXPECT_EXIT(::_exit(refusals_as_an_ordinary_user()), ::testing::ExitedWithCode(0), "");
}

// A killed export leaves its partial file; the next export of that name
// writes through the same partial name, so the leftover goes.
TEST(ReplaceFile, TheNextExportRemovesThePartialFileOfAKilledOne) {
  ScratchDirectory scratch;
  write_file_bytes("water.TXT", "old");
  write_file_bytes(".water.TXT.partial", std::string(1 << 20, 'x'));
  EXPECT_EQ(replace_file("water.TXT", "new"), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), "new");
  EXPECT_EQ(entry_count(scratch.path()), 1);

  // A leftover that is a link is removed, not written through.
  write_file_bytes("victim.TXT", "kept");
  fs::create_symlink("victim.TXT", ".water.TXT.partial");
  EXPECT_EQ(replace_file("water.TXT", "newer"), "");
  EXPECT_EQ(read_file_bytes("water.TXT"), "newer");
  EXPECT_EQ(read_file_bytes("victim.TXT"), "kept");
  EXPECT_EQ(entry_count(scratch.path()), 2);
}

// Beyond the file-size limit a write fails like any other: reported, with
// the earlier file kept and nothing left beside it, the process still there.
int export_beyond_the_file_size_limit() {
  write_file_bytes("water.TXT", "old");
  const rlimit limit{4096, 4096};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
  const std::string result = replace_file("water.TXT", std::string(1 << 16, 'x'));
  ChildChecks checks;
  checks.expect(result == "Cannot write water.TXT: File too large", "result [" + result + "]");
  checks.expect(read_file_bytes("water.TXT") == "old", "the earlier file changed");
  checks.expect(entry_count(".") == 1, "a partial file stayed");
  return checks.failures;
}

TEST(ReplaceFile, AFileSizeLimitIsReportedAsAWriteFailure) {
  ScratchDirectory scratch;
  EXPECT_EXIT(::_exit(export_beyond_the_file_size_limit()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kit
