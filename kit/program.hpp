#pragma once
// Starting and stopping the kit, and ending the program.

#include <string_view>

namespace kit {

// Makes the kit ready (creates the QApplication if none exists yet). The
// settings-file name is accepted and ignored: the program names none.
void initialise_kit(std::string_view settings_file);

// Finishes the kit's work: closes its dialogs and windows.
void close_down_kit();

// Thrown by end_program; main catches it and returns its status, so a test
// can run a whole flow in-process.
//
// Deliberately not a std::exception: it is the program's orderly end (status
// 0 as often as not), not an error, so no `catch (const std::exception&)`
// that reports failures (main's, a test's) may take it by accident. Only the
// places that end a run catch it, by name.
struct ProgramEnd {
  int status = 0;
};

// Ends the program with `status`. Never returns.
[[noreturn]] void end_program(int status);

}  // namespace kit
