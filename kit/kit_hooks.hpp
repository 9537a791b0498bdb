#pragma once
// The kit's seams for the scripted driver and for the kit's other parts
// (plot windows). Program code never calls these.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kit::detail {

// Called when a wait finds the queue empty after processing what Qt had
// pending. Returns true when it performed a scripted action; false when no
// script runs (the wait then blocks on Qt's event loop). May throw to end a
// flow.
using IdleHandler = std::function<bool()>;
void set_idle_handler(IdleHandler handler);
bool run_idle_handler();

struct MessageBoxRequest {
  int buttons = 0;
  int icon = 0;
  int default_button = 0;
  std::string text;  //!< as the program gave it, carriage returns included
  std::string title;
};
// Answers a message box instead of showing it; returns the button number.
using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;
void set_message_box_handler(MessageBoxHandler handler);

struct FileRequest {
  std::string filter;
  int flags = 0;
  std::string initial_name;  //!< without trailing blanks
  std::string title;
};
// Answers the file dialog: a path, or nullopt for Cancel.
using FileHandler = std::function<std::optional<std::string>(const FileRequest&)>;
void set_file_handler(FileHandler handler);

// Used when no handler above is set, and kept by reset_kit: the GUI test
// main installs handlers that fail a test which waits without a script
// instead of blocking for ever.
void set_fallback_handlers(IdleHandler idle, MessageBoxHandler message_box, FileHandler file);

// The handler in force (set or fallback); empty when none.
const MessageBoxHandler& message_box_handler();
const FileHandler& file_handler();

// Kit errors (an unknown field, a wrong kind of field, ...) are recorded,
// never shown; tests read them.
void record_error(std::string message);
const std::vector<std::string>& recorded_errors();
void clear_errors();

// Run by reset_kit and close_down_kit: other parts of the kit close what
// they own (plot windows) there.
void add_reset_handler(std::function<void()> handler);

// Runs the reset handlers, unloads every dialog and empties the queue
// (close_down_kit).
void close_kit_windows();

// Back to the state after initialise_kit: every dialog unloaded, the queue
// empty, FieldChanged off, the last file dialog's result cleared, errors
// cleared, handlers removed, reset handlers run.
void reset_kit();

// How many events wait_for_message has handed to the program so far: a plot
// window begins a new picture with the first drawing after the program took
// an event, so a redraw replaces the picture instead of adding to it.
unsigned long events_taken();

// Processes what Qt has pending without blocking (posted events, window
// system events, deferred deletes).
void process_pending_events();

// Forgets the outcome of the last file dialog (query_dialog_info(4) gives 0).
void reset_file_dialog_result();

}  // namespace kit::detail
