#pragma once
// Writing a whole file so that a failure never destroys the file it replaces.

#include <filesystem>
#include <string>
#include <string_view>

namespace kavlor {

// Writes `contents` to a temporary file beside `target` and renames it over
// `target` only once every byte is written and the file is closed. An existing
// target that is read-only or a directory is left alone and refused.
//
// Returns an empty text on success; otherwise a message naming the file and
// the reason ("Cannot write water.TXT: the file is read-only"), with the
// target untouched and no temporary file left behind.
//
// The kit writes its EPS files the same way; this is that one implementation.
std::string write_file_atomically(const std::filesystem::path& target, std::string_view contents);

}  // namespace kavlor
