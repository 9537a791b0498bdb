#pragma once
// Writing a whole file so that a failure never destroys the file it replaces.

#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

// Writes `contents` to a new temporary file beside `target` and renames it
// over `target` once every byte is written and the file closed. Returns an
// empty text on success, otherwise "Cannot write <target>: <reason>" with the
// target untouched and no temporary file left behind.
std::string replace_file(const std::filesystem::path& target, std::string_view contents);

}  // namespace kit
