/*
 * Replaces a file in stages, each ending the call with a message if it fails: check the target,
 * create a temporary file, write and close it, then rename. The target is first touched by the
 * rename.
 */
#include "kit/graphics/replace_file.hpp"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace kit {
namespace {

namespace fs = std::filesystem;

std::string failure(const fs::path& target, std::string_view reason) {
  return "Cannot write " + target.string() + ": " + std::string(reason);
}

// "wbx" refuses an existing name, so a temporary file is never one that
// someone else has; a few random names are tried.
std::FILE* create_temporary(const fs::path& target, fs::path& temporary, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Staying in the target's directory keeps the rename within one file system.
    temporary = target;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    errno = 0;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    error = errno;
    // Only a taken name is worth another try; other errors would recur.
    if (error != EEXIST) break;
  }
  return nullptr;
}

}  // namespace

std::string replace_file(const fs::path& target, std::string_view contents) {
  std::error_code status_error;
  // A missing target is no failure: it passes both tests below.
  const fs::file_status status = fs::status(target, status_error);
  if (fs::is_directory(status)) return failure(target, "it is a directory");
  // Replacing by rename would ignore a file's read-only mark; respect it.
  const auto write_bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (fs::exists(status) && (status.permissions() & write_bits) == fs::perms::none)
    return failure(target, "the file is read-only");

  fs::path temporary;
  int error = 0;
  std::FILE* file = create_temporary(target, temporary, error);
  if (file == nullptr) return failure(target, std::generic_category().message(error));

  errno = 0;
  const bool written =
      std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() && std::fflush(file) == 0;
  // Saved before fclose, which may overwrite errno. The file is closed even after a failed write.
  error = errno;
  const bool closed = std::fclose(file) == 0;
  // An earlier write error takes precedence, being the first cause.
  if (!closed && error == 0) error = errno;
  std::error_code ignored;
  if (!written || !closed) {
    fs::remove(temporary, ignored);
    // EIO stands in when errno was left at 0.
    return failure(target, std::generic_category().message(error != 0 ? error : EIO));
  }
  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    fs::remove(temporary, ignored);
    return failure(target, renamed.message());
  }
  return {};
}

}  // namespace kit
