#pragma once
// Writing a whole file so that a failure never destroys the file it replaces.
// Every file the program writes goes through here, and a failed write takes
// one form everywhere: the text this returns, which the caller shows in a
// warning (the hard copy keeps it for hardcopy_error()).

#include <filesystem>
#include <string>
#include <string_view>

namespace kit {

// Writes `contents` to ".NAME.partial" beside the file and renames it over
// the file once every byte is on the disk (the file synced before the rename,
// its directory after). A symbolic link is followed: the file it points to is
// replaced (or created, for a dangling link) and the link stays. The replaced
// file keeps its permission bits.
//
// Refused, with the file untouched: a directory, a file without any write
// bit ("the file is read-only"), and a file the system does not let this user
// write. A partial file left by an export that was killed is removed by the
// next export of that name.
//
// Returns an empty text on success, otherwise "Cannot write <target>: <reason>"
// (a write beyond the file-size limit gives "File too large"), with the file
// untouched and no partial file left behind.
std::string replace_file(const std::filesystem::path& target, std::string_view contents);

}  // namespace kit
