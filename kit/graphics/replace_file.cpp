#include "kit/graphics/replace_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace kit {
namespace {

namespace fs = std::filesystem;

std::string failure(const fs::path& target, std::string_view reason) {
  return "Cannot write " + target.string() + ": " + std::string(reason);
}

std::string failure(const fs::path& target, int error) {
  return failure(target, std::generic_category().message(error));
}

// The file a name stands for: a symbolic link is followed to the file it
// points to, which need not exist yet (a dangling link names the file to
// create). Gives ELOOP after as many links as the system itself follows.
int resolve_links(const fs::path& name, fs::path& file) {
  constexpr int most_links = 40;
  file = name;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
    if (links == most_links) return ELOOP;
    std::error_code error;
    const fs::path points_to = fs::read_symlink(file, error);
    if (error) return error.value();
    file = points_to.is_absolute() ? points_to : file.parent_path() / points_to;
  }
}

// A write past the file-size limit raises SIGXFSZ, which ends the process
// unless ignored; ignored, the write fails with EFBIG and is reported.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &previous_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

// Every byte of `contents` to `fd`, then to the disk; 0 or the error.
int write_and_sync(int fd, std::string_view contents) {
  const FileSizeSignalIgnored file_size_signal;
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The rename is on the disk once the directory holding it is. A file system
// that cannot sync a directory (EINVAL) keeps its entries by other means.
int sync_directory(const fs::path& directory) {
  const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  ::close(fd);
  return error;
}

// ".water.TXT.partial" beside "water.TXT": the same name at every export.
fs::path partial_file_name(const fs::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".partial");
}

}  // namespace

std::string replace_file(const fs::path& target, std::string_view contents) {
  fs::path file;
  if (const int error = resolve_links(target, file)) return failure(target, error);

  struct stat status {};
  const bool exists = ::stat(file.c_str(), &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) return failure(target, "it is a directory");
  // Replacing by rename needs no right to the file itself, so the file's own
  // rights are asked first: its read-only mark (which binds every user here)
  // and whether the system lets this user write it.
  if (exists && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return failure(target, "the file is read-only");
  if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return failure(target, errno);

  // One name per target: what a killed export left there is removed now.
  // O_EXCL with O_NOFOLLOW writes only a file made here, never through a
  // link or into a file that someone else put under that name.
  const fs::path partial = partial_file_name(file);
  ::unlink(partial.c_str());
  const mode_t permissions = exists ? status.st_mode & 07777 : 0666;
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
  if (fd < 0) return failure(target, errno);

  // The replaced file's permission bits, unmasked; a new file gets the umask's.
  int error = exists && ::fchmod(fd, permissions) != 0 ? errno : 0;
  if (error == 0) error = write_and_sync(fd, contents);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(partial.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(partial.c_str());
    return failure(target, error);
  }
  if (const int sync_error = sync_directory(file.parent_path())) return failure(target, sync_error);
  return {};
}

}  // namespace kit
