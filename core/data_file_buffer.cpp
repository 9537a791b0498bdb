#include "core/data_file_buffer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "core/data_file_error.hpp"

namespace kavlor {

namespace {

// Far beyond any data set (the largest file of a full one is under 100 KiB);
// a longer file is refused rather than read into memory.
constexpr std::size_t max_data_file_bytes = std::size_t{64} << 20;
constexpr std::align_val_t buffer_alignment{64};
// Room for the largest bundled file from the first computation on.
constexpr std::size_t initial_capacity = std::size_t{128} << 10;

// "a FIFO", ...: what a path that is no regular file is instead; empty for a
// regular file or a directory, which the caller treats on its own.
const char* special_kind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISREG(mode) || S_ISDIR(mode)) return "";
  return "not a plain file";
}

[[gnu::cold, noreturn]] void refuse_special(std::string_view path, const char* kind) {
  throw read_error(path, std::string("it is ") + kind + ", not a regular file");
}

// The opening failed: a FIFO, socket or device is named (a socket cannot be
// opened at all); anything else is a missing file in the counting pass.
[[gnu::cold, noreturn]] void refuse_opening(std::string_view path, const char* c_path,
                                            DataFileBuffer::Pass pass) {
  const int open_errno = errno;
  struct stat status {};
  if (::stat(c_path, &status) == 0 && *special_kind(status.st_mode) != '\0')
    refuse_special(path, special_kind(status.st_mode));
  if (pass == DataFileBuffer::Pass::counting) throw missing_file_error(path);
  throw read_error(
      path, std::string("the file could not be opened a second time (") + std::strerror(open_errno) + ")");
}

[[gnu::cold, noreturn]] void refuse_too_large(std::string_view path) {
  throw read_error(path, "the file is larger than 64 MiB");
}

[[gnu::cold, noreturn]] void refuse_reading(std::string_view path, int read_errno) {
  throw read_error(path, std::string("reading the file failed (") + std::strerror(read_errno) + ")");
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { ::close(fd_); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

int open_data_file(const char* path) {
  return ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

DataFileBuffer::~DataFileBuffer() {
  ::operator delete(data_, buffer_alignment);
}

void DataFileBuffer::reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  const std::size_t capacity = std::max({bytes, initial_capacity, 2 * capacity_});
  auto* data = static_cast<std::byte*>(::operator new(capacity, buffer_alignment));
  ::operator delete(data_, buffer_alignment);
  data_ = data;
  capacity_ = capacity;
}

std::span<const std::byte> DataFileBuffer::load(std::string_view path, Pass pass) {
  char c_path[256];
  if (path.size() >= sizeof c_path) throw read_error(path, "the path is too long");
  std::memcpy(c_path, path.data(), path.size());
  c_path[path.size()] = '\0';

  const int fd = open_(c_path);
  if (fd < 0) refuse_opening(path, c_path, pass);
  const FileDescriptor file(fd);
  struct stat status {};
  if (::fstat(fd, &status) != 0) refuse_reading(path, errno);
  if (S_ISDIR(status.st_mode)) {
    // Opening a directory for reading succeeds; it holds no records.
    if (pass == Pass::counting) throw missing_file_error(path);
    throw read_error(path, "the file could not be opened a second time (it is a directory)");
  }
  if (!S_ISREG(status.st_mode)) refuse_special(path, special_kind(status.st_mode));

  const auto expected = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
  if (expected > max_data_file_bytes) refuse_too_large(path);
  // One byte more than the file holds, so that one read sees the end.
  reserve(expected + 1);
  std::size_t size = 0;
  for (;;) {
    if (size == capacity_) {
      if (size > max_data_file_bytes) refuse_too_large(path);
      reserve(capacity_ + 1);  // the file grew since fstat
    }
    const std::size_t wanted = capacity_ - size;
    const ssize_t got = ::read(fd, data_ + size, wanted);
    if (got < 0) {
      if (errno == EINTR) continue;
      refuse_reading(path, errno);
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
    // A short read at or past the size fstat gave is the end of a regular file.
    if (static_cast<std::size_t>(got) < wanted && size >= expected) break;
  }
  if (size > max_data_file_bytes) refuse_too_large(path);
  return {data_, size};
}

}  // namespace kavlor
