#include "ui/atomic_file.hpp"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace kavlor {
namespace {

namespace fs = std::filesystem;

std::string failure(const fs::path& target, std::string_view reason) {
  return "Cannot write " + target.string() + ": " + std::string(reason);
}

std::string errno_reason(int error) { return std::generic_category().message(error); }

// The target must be replaceable: a directory or a read-only file is refused
// before anything is written. The permission bits are checked as well as an
// open for appending (which changes nothing), so a read-only file stays
// read-only even for a user whom the system would let write it.
std::string check_target(const fs::path& target) {
  std::error_code error;
  const fs::file_status status = fs::status(target, error);
  if (!fs::exists(status)) return {};
  if (fs::is_directory(status)) return failure(target, "it is a directory");
  const auto write_bits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & write_bits) == fs::perms::none)
    return failure(target, "the file is read-only");
  errno = 0;
  std::FILE* probe = std::fopen(target.c_str(), "ab");
  if (probe == nullptr) return failure(target, errno_reason(errno));
  std::fclose(probe);
  return {};
}

// A new file beside the target that no one else has: "x" makes fopen refuse
// an existing name, so a few random names are tried.
std::FILE* create_temporary(const fs::path& target, fs::path& temporary, int& error) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = target;
    temporary += ".tmp" + std::to_string(random() % 1000000);
    errno = 0;
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    error = errno;
    if (error != EEXIST) break;
  }
  return nullptr;
}

}  // namespace

std::string write_file_atomically(const fs::path& target, std::string_view contents) {
  if (std::string refused = check_target(target); !refused.empty()) return refused;

  fs::path temporary;
  int error = 0;
  std::FILE* file = create_temporary(target, temporary, error);
  if (file == nullptr) return failure(target, errno_reason(error));

  errno = 0;
  const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                       std::fflush(file) == 0;
  error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!closed && error == 0) error = errno;
  std::error_code ignored;
  if (!written || !closed) {
    fs::remove(temporary, ignored);
    return failure(target, errno_reason(error != 0 ? error : EIO));
  }

  std::error_code renamed;
  fs::rename(temporary, target, renamed);
  if (renamed) {
    fs::remove(temporary, ignored);
    return failure(target, renamed.message());
  }
  return {};
}

}  // namespace kavlor
