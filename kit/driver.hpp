#pragma once
// The scripted driver: tests state a user's actions in order and the kit
// performs them, one each time the program waits on an empty queue, on the
// real widgets under the offscreen platform. Events then come from Qt as a
// user's would.
//
//   kit::driver::Script script;
//   script.choose(101, 1031, 3).type(110, 1014, "H2O").click(110, 1);
//   kit::driver::Run run(std::move(script));   // qualified: inside a TEST_F
//                                              // a bare Run is testing::Test::Run
//   ... call the program's code ...
//   EXPECT_TRUE(run.finished());
//   EXPECT_EQ(run.messages().at(0).title, "ERROR");
//
// Message boxes are shown (they take the focus as on the screen), recorded and answered OK at once;
// WSelectFile takes the file answer that must be the script's next action. A wait with no action left,
// or an action that cannot be performed (its dialog not shown, no such field), fails the test (a gtest
// failure with the transcript) and ends the flow by throwing DriverExhausted. Waits inside a modal dialog
// (WDialogShow type 1) perform actions like any other wait.
//
// An action on a disabled control does nothing, as a user's click would not;
// the transcript says so.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kit::driver {

struct RecordedMessage {
  int buttons = 0;
  int icon = 0;
  int default_button = 0;
  std::string text;
  std::string title;
};

struct RecordedFileDialog {
  std::string filter;
  int flags = 0;
  std::string initial_name;  //!< without trailing blanks
  std::string title;
};

class Script {
 public:
  // Replaces the field's text as typed (the field's limit applies); the focus
  // then leaves the field (Tab), which reports it as changed.
  Script& type(int dialog, int field, std::string text);
  Script& choose(int dialog, int field, int item);  // list item 1..n
  Script& click(int dialog, int control);           // push button, check box or radio button
  Script& cell(int dialog, int grid, int column, int row, std::string text);  // type into a grid cell
  Script& current_cell(int dialog, int grid, int column, int row);            // move the current cell
  Script& escape(int dialog);                                                 // Esc in the dialog
  Script& close_box(int dialog);                                              // the dialog's close box
  Script& file_answer(std::optional<std::string> path);  // next WSelectFile: a path, or cancel (nullopt)
  // A key pressed and released in the dialog, as Qt names it: "Tab",
  // "Shift+Tab", "Down", "Return", "Esc", "Alt", "F10", "Alt+H". It goes
  // where the keyboard focus is, as the window system delivers it, so Qt's
  // own focus chain, shortcuts and menus decide what it does.
  Script& key(int dialog, std::string key);
  // Characters typed one key each where the focus is, and nothing after
  // them: an open cell editor stays open, a field keeps the focus.
  Script& keys(int dialog, std::string text);
  // The clipboard holds `text`, as copied in another program: a paste key
  // ("Ctrl+V", "Shift+Ins") then inserts it where the focus is.
  Script& clipboard(std::string text);
  // A key pressed in the plot window of `handle` (its menu: "Alt", "F10").
  Script& window_key(int handle, std::string key);
  Script& check(std::string description, std::function<void()> body);  // runs at this point of the flow
  // Any other user action (a plot window's menu command), performed like the others.
  Script& step(std::string description, std::function<void()> body);

  struct Action {
    std::string description;
    std::function<void()> perform;
    bool is_file_answer = false;
    std::optional<std::string> file_path;
  };
  std::vector<Action> actions;
};

struct DriverExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct RunState;

// Installs a script for its lifetime; resets every queued answer and record
// when it ends (every dialog unloaded, the queue emptied, FieldChanged off),
// so no test depends on another.
//
// A flow unloads what it loads: a dialog still loaded when the run ends fails
// the test, unless it was loaded before the run began or the test names it
// with leaves_loaded (a test that loads a dialog itself, or stops a flow
// half-way). A run that already failed adds no second failure.
class Run {
 public:
  explicit Run(Script script);
  ~Run();
  Run& leaves_loaded(int dialog);  // dialog `dialog` may still be loaded at the end
  // The flow ended the program with a failure status: the process takes its
  // windows with it, so no dialog counts as left loaded.
  void process_ended();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  bool finished() const;  // every action performed
  const std::vector<RecordedMessage>& messages() const;
  const std::vector<RecordedFileDialog>& file_dialogs() const;  // every WSelectFile, in order
  std::string transcript() const;

 private:
  std::unique_ptr<RunState> state_;
};

}  // namespace kit::driver
