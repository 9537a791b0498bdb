#pragma once
// Hard copy: a drawing written to a file by the PostScript driver.
//
//   select_hardcopy_driver(ChooseDriver, PostScriptDriver);
//   set_hardcopy_option(EncapsulatedOption, 2);  reset_graphics("HP");
//   IGrHardCopy("Water.EPS");  ... draw ...  IGrHardCopy("S");  reset_graphics("P");
//   if (!kit::hardcopy_error().empty()) ... the file was not written

#include <string>
#include <string_view>

namespace kit {

inline constexpr int ChooseDriver = 1;      //!< select_hardcopy_driver's request
inline constexpr int PostScriptDriver = 2;  //!< the only driver
// Hard-copy options.
inline constexpr int HardcopyOption13 = 13;    //!< kept, changes nothing here
inline constexpr int EncapsulatedOption = 22;  //!< not 0: Encapsulated PostScript (the default)

// Request ChooseDriver chooses driver `driver`.
void select_hardcopy_driver(int request, int driver);

// EncapsulatedOption 0: PostScript with a page eject. Other options are
// kept and change nothing.
void set_hardcopy_option(int option, int value);

// Every graphics setting back to the kit's defaults. "H": drawing goes to a
// running hard copy only, not to the screen. Without "P" the hard-copy driver
// and options go back to their defaults too.
void reset_graphics(std::string_view options);

// With a file name (trailing blanks dropped): starts a hard copy; drawing is
// recorded for the file. With "S": finishes it and writes the file, through
// a temporary file beside it renamed over it, so a failure leaves an older
// file of that name as it was.
void IGrHardCopy(std::string_view file_name_or_finish);

// Why the last hard copy was not written ("Cannot write x.EPS: Permission
// denied"); empty when it was, or before any.
const std::string& hardcopy_error();

}  // namespace kit
