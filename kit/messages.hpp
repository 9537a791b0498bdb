#pragma once
// Message boxes and the file-open dialog.

#include <string>
#include <string_view>

namespace kit {

inline constexpr int OkOnly = 0;
inline constexpr int StopIcon = 1;
inline constexpr int QuestionIcon = 2;
inline constexpr int ExclamationIcon = 3;
inline constexpr int InformationIcon = 4;

// Shows a modal message box; carriage returns in `text` break lines.
// Returns the number of the button pressed (1 for OK).
int WMessageBox(int buttons, int icon, int default_button, std::string_view text, std::string_view title);

// The file-open dialog. `filter` is "description|patterns|" pairs
// ("Additional energies|*.dat;*.txt|"); `file_name` is the initial name and
// receives the chosen one (blank-padded to its length).
void WSelectFile(std::string_view filter, int flags, std::string& file_name, std::string_view title);

// Code 4: 1 when the last file dialog ended with OK, 0 otherwise.
int query_dialog_info(int code);

}  // namespace kit
