#pragma once
// The name of an output file made from the substance name.
//
//   output_file_name("water", ".TXT", "NONAME.TXT")   -> "water.TXT" + blanks to 72
//   output_file_name("", "_MFP.TXT", "NONAME_MFP.TXT") -> "NONAME_MFP.TXT" + blanks
//   output_file_name("../etc/x", ".TXT", ...)          -> ".._etc_x.TXT" + blanks

#include <cstddef>
#include <string>
#include <string_view>

namespace kavlor {

// "_MFP.TXT" and "_MFP.EPS", the longest of the four suffixes.
inline constexpr std::size_t longest_output_suffix = 8;

// The file name, 72 characters blank-filled: the substance name without its
// trailing blanks (leading blanks stay) followed by `suffix`; `blank_name`
// when the substance name is all blanks. Characters are counted, not bytes.
//
// A name too long for the suffix is cut, never the suffix, and to the same
// 64 characters whatever the suffix, so that the four outputs of one
// substance (.TXT, _MFP.TXT, .EPS, _MFP.EPS) always have four names.
//
// The name is typed by the user, so every "/" and "\" (and a NUL, which would
// cut the name short at the system call) becomes "_": the file always lands
// in the working directory, whatever the name says.
std::string output_file_name(std::string_view substance_name, std::string_view suffix,
                             std::string_view blank_name);

}  // namespace kavlor
