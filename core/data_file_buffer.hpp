#pragma once
// Whole data files read into one buffer that lives as long as the core state,
// so that the ten openings of a computation allocate nothing once it has grown.
// The buffer starts at a 64-byte boundary: the kernel copies into an aligned
// destination several times faster than into one at 16 mod 32.
//
// Opening never blocks and never reads a device: the file is opened without
// waiting (a FIFO opens at once) and anything but a regular file is refused
// before a byte is read.

#include <cstddef>
#include <span>
#include <string_view>

namespace kavlor {

// Opens `path` for reading: a file descriptor, or -1 with errno set. A test
// passes its own to make a particular opening fail.
using OpenDataFile = int (*)(const char* path);

// open(2) for reading, not waiting for a FIFO's writer, not becoming a terminal's controller.
int open_data_file(const char* path);

class DataFileBuffer {
 public:
  explicit DataFileBuffer(OpenDataFile open = open_data_file) : open_(open) {}
  ~DataFileBuffer();
  DataFileBuffer(const DataFileBuffer&) = delete;
  DataFileBuffer& operator=(const DataFileBuffer&) = delete;

  // Which pass opens the file: a counting pass that cannot open it reports a
  // missing file, a reading pass (the file was there a moment ago) a read error.
  enum class Pass { counting, reading };

  // Reads the whole file at `path` (trailing blanks removed by the caller)
  // and closes it again. Throws DataFileError: missing file when the counting
  // pass cannot open it (absent, a directory, no access); read error when the
  // reading pass cannot, when it is a FIFO, socket or device, when reading
  // fails or when it holds more than 64 MiB.
  std::span<const std::byte> load(std::string_view path, Pass pass);

 private:
  void reserve(std::size_t bytes);

  OpenDataFile open_;
  std::byte* data_ = nullptr;  //!< 64-byte aligned, capacity_ bytes
  std::size_t capacity_ = 0;
};

}  // namespace kavlor
