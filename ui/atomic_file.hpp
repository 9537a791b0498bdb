#pragma once
// Writing a whole file so that a failure never destroys the file it replaces.

#include <filesystem>
#include <string>
#include <string_view>

namespace kavlor {

// Writes `contents` to ".NAME.partial" beside `target` and renames it over
// `target` only once every byte is on the disk; a symbolic link is followed
// and the file it points to replaced, keeping its permission bits. A target
// that is a directory, read-only, or that the user may not write is left
// alone and refused.
//
// Returns an empty text on success; otherwise a message naming the file and
// the reason ("Cannot write water.TXT: the file is read-only"), with the
// target untouched and no partial file left behind.
//
// The kit writes its EPS files the same way; this is that one implementation.
std::string write_file_atomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace kavlor
