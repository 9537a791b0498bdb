#pragma once
// The name of an output file made from the substance name.
//
//   output_file_name("water", ".TXT", "NONAME.TXT")   -> "water.TXT" + blanks to 72
//   output_file_name("", "_MFP.TXT", "NONAME_MFP.TXT") -> "NONAME_MFP.TXT" + blanks
//   output_file_name("../etc/x", ".TXT", ...)          -> ".._etc_x.TXT" + blanks

#include <string>
#include <string_view>

namespace kavlor {

// The 72-character, blank-filled file name: the substance name without its
// trailing blanks (leading blanks stay) followed by `suffix`, cut to 72
// characters; `blank_name` when the substance name is all blanks.
//
// The name is typed by the user, so every "/" and "\" (and a NUL, which would
// cut the name short at the system call) becomes "_": the file always lands
// in the working directory, whatever the name says.
std::string output_file_name(std::string_view substance_name, std::string_view suffix,
                             std::string_view blank_name);

}  // namespace kavlor
