/*
 * Turns a script of user actions into closures and plays them back from inside the kit's own
 * waits. The Script methods only append actions; nothing looks up a dialog or field until the
 * action runs, so a script can name dialogs that do not exist yet. A Run moves the actions into a
 * RunState and hooks that state into the kit's idle, message box and file handlers, which share
 * one position in the list. Helpers report an impossible action by throwing ActionError, which
 * perform_next turns into a test failure and DriverExhausted. The Run must outlive the program
 * code under test, because its destructor checks for dialogs left loaded and then resets the kit.
 */
#include "kit/driver.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <exception>
#include <sstream>

#include "kit/graphics/plot_window.hpp"
#include "kit/grid_control.hpp"
#include "kit/kit_dialog.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/length_limit.hpp"
#include "kit/number_fields.hpp"

namespace kit::driver {

namespace {

using detail::Field;
using detail::KitDialog;

// An action that cannot be performed as scripted.
struct ActionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Dialog 101 and field 1031 give "101/1031", the form the transcript lines use.
std::string name_of(int dialog, int field) {
  return std::to_string(dialog) + "/" + std::to_string(field);
}

// Looked up afresh by each action, since an earlier action may have unloaded or hidden the dialog.
// Every refusal is an ActionError, so it must be called from within an action, where perform_next
// catches it.
KitDialog& shown_dialog(int dialog) {
  KitDialog* d = detail::find_dialog(dialog);
  if (d == nullptr) throw ActionError("dialog " + std::to_string(dialog) + " is not loaded");
  if (!d->isVisible()) throw ActionError("dialog " + std::to_string(dialog) + " is loaded but not shown");
  // A modal dialog takes every input while it runs: a user reaches no other window.
  for (KitDialog* other : detail::loaded_dialogs())
    if (other != d && other->modal_running())
      throw ActionError("dialog " + std::to_string(dialog) + " is blocked while modal dialog " +
                        std::to_string(other->dialog_id()) + " runs");
  return *d;
}

// Turns a missing field into an ActionError, so callers can use the reference without a null test.
Field& field_in(KitDialog& d, int field) {
  Field* f = d.field(field);
  if (f == nullptr)
    throw ActionError("dialog " + std::to_string(d.dialog_id()) + " has no field " + std::to_string(field));
  return *f;
}

// The user's action goes to the window it is meant for: make it the active one.
void activate(QWidget& window) {
  // Leaving early also skips the event processing below, so nothing pending runs between two
  // actions on the same window.
  if (QApplication::activeWindow() == &window) return;
  window.activateWindow();
  detail::process_pending_events();
  // The request above may not have taken effect even after the events are processed. Setting the
  // active window directly makes sure that focusWidget() and key delivery refer to this window.
  if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
}

// One key press in Qt's terms. The default, Key_unknown, is also what key_stroke treats as a name
// it could not resolve.
struct KeyStroke {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
};

// A key as Qt names it ("Shift+Tab", "F10", "Alt+H"); a modifier alone ("Alt").
KeyStroke key_stroke(const std::string& name) {
  const QString text = QString::fromStdString(name);
  // The bare modifiers are matched before the parse and carry no modifier flag, so "Alt" is a
  // press of the Alt key itself and not a combination.
  if (text == QLatin1String("Alt")) return {Qt::Key_Alt, Qt::NoModifier};
  if (text == QLatin1String("Shift")) return {Qt::Key_Shift, Qt::NoModifier};
  if (text == QLatin1String("Ctrl")) return {Qt::Key_Control, Qt::NoModifier};
  const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
  // An empty name gives a count of 0, and a chord such as "Ctrl+K, Ctrl+C" gives 2; both are
  // refused. The count is tested first so that sequence[0] is read only when it exists.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
    throw ActionError("no key is named \"" + name + "\"");
  KeyStroke stroke{sequence[0].key(), sequence[0].keyboardModifiers()};
  // The window system reports Shift+Tab as Backtab.
  if (stroke.key == Qt::Key_Tab && stroke.modifiers.testFlag(Qt::ShiftModifier)) stroke.key = Qt::Key_Backtab;
  // For "Shift+Tab" this is Key_Backtab with ShiftModifier still set: the key is replaced, the
  // modifier kept.
  return stroke;
}

// Through the window system's path: Qt decides which widget receives the key
// (the window's focus widget) and offers it to shortcuts and menus first.
void press_key(QWidget& window, const KeyStroke& stroke) {
  activate(window);
  QTest::keyClick(window.windowHandle(), stroke.key, stroke.modifiers);
  // Lets whatever the key posted take effect before the next action looks at the widgets.
  detail::process_pending_events();
}

// Sends the text one UTF-16 unit at a time to the window, so the widget with the focus receives it
// and may change between keys. Unlike Script::type, it neither clears the field nor moves the
// focus afterwards.
void type_keys(QWidget& window, const QString& text) {
  activate(window);
  for (const QChar c : text) {
    // Printable ASCII, 0x20 to 0x7e, has a key code that QTest derives from the character. The
    // rest, such as an accented letter at 0xe9, travels as Key_unknown with the character as the
    // event's text. A tab character in the text therefore does not act as the Tab key.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
      QTest::keyClick(window.windowHandle(), static_cast<char>(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  detail::process_pending_events();
}

// A text typed into a field. Where the field has a length limit, one
// character per key: the keys past the limit are refused, as a user's are
// (a longer text inserted at once would be refused whole, as a paste is).
void type_into(QLineEdit& edit, const QString& text) {
  // A limit of 0 means none, so nothing can be refused and the text goes in whole.
  if (detail::length_limit(edit) == 0) {
    edit.insert(text);
    return;
  }
  // Steps by whole characters: a surrogate pair counts as two units and is inserted together,
  // because half a pair is not valid text. A letter followed by one such pair has size 3 and is
  // inserted at i = 0 with n = 1, then at i = 1 with n = 2.
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    edit.insert(text.mid(i, n));
    i += n;
  }
}

// Focus as a mouse click gives it.
void click_focus(QWidget* widget) {
  // Compares against the full flag, so StrongFocus and WheelFocus, which contain ClickFocus, pass,
  // while TabFocus and NoFocus leave the focus where it was.
  if ((widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) widget->setFocus(Qt::MouseFocusReason);
}

// Delivers the key straight to the widget, synchronously, without the window system path that
// press_key takes. Shortcuts and menus are therefore not offered it first as they are there.
void send_key(QWidget* target, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

// Finds the line edit that holds a field's text, which for a spin box or combo box is a part
// inside the widget. Null means the field cannot be typed into: either its kind has no text part,
// or it is a combo box that is not editable.
QLineEdit* text_part(Field& f) {
  switch (f.kind()) {
    case ControlKind::Edit:
    case ControlKind::RealEdit:
    case ControlKind::IntegerEdit:
      return static_cast<QLineEdit*>(f.widget);
    case ControlKind::IntegerSpin:
      return static_cast<detail::IntegerSpinBox*>(f.widget)->edit();
    case ControlKind::ComboBox:
      return static_cast<QComboBox*>(f.widget)->lineEdit();
    default:
      return nullptr;
  }
}

// Checks a cell given by column, then row, before any grid call uses it. The message includes the
// row count, since a wrong row is easiest to see against it.
detail::GridControl& grid_cell_of(Field& f, int column, int row) {
  if (f.grid == nullptr) throw ActionError("field " + std::to_string(f.id()) + " is no grid");
  if (!f.grid->has_cell(column, row))
    throw ActionError("grid " + std::to_string(f.id()) + " has no cell (" + std::to_string(column) + ", " +
                      std::to_string(row) + "): " + std::to_string(f.grid->rowCount()) + " rows");
  return *f.grid;
}

// Leaves is_file_answer false, which is what lets perform_next run the action. File answers are
// built separately in Script::file_answer.
Script::Action make_action(std::string description, std::function<void()> perform) {
  Script::Action action;
  action.description = std::move(description);
  action.perform = std::move(perform);
  return action;
}

}  // namespace

// Everything one Run shares with the kit's handlers and with the closures it performs. Actions
// before `next` have been started or consumed; those from `next` on are still to come.
struct RunState {
  std::vector<Script::Action> actions;
  std::size_t next = 0;
  std::vector<RecordedMessage> messages;
  std::vector<RecordedFileDialog> file_dialogs;
  std::vector<std::string> lines;
  std::string notes;  //!< what the action under way adds to its transcript line
  bool failed = false;
  bool process_ended = false;
  // A QPointer becomes null when its dialog is destroyed. With plain pointers, a dialog loaded
  // later at the same address would pass for one that was there before the run.
  std::vector<QPointer<KitDialog>> loaded_before;  //!< dialogs loaded when the run began
  std::vector<int> may_stay_loaded;                //!< dialog ids the test lets outlast the run

  std::string transcript() const {
    std::ostringstream out;
    for (const auto& line : lines) out << "  " << line << '\n';
    const auto& errors = detail::recorded_errors();
    if (!errors.empty()) {
      out << "  kit errors:\n";
      for (const auto& e : errors) out << "    " << e << '\n';
    }
    // Starts at `next`, so an action that failed midway appears among the lines above and not
    // here.
    if (next < actions.size()) {
      out << "  not performed:\n";
      for (std::size_t i = next; i < actions.size(); ++i) out << "    " << actions[i].description << '\n';
    }
    return out.str();
  }

  // The line is added first so that the transcript in the failure includes it. The gtest failure
  // is recorded before the throw, so the test still fails if the program catches the exception on
  // its way out.
  [[noreturn]] void fail(const std::string& why) {
    failed = true;
    lines.push_back("FAILED: " + why);
    ADD_FAILURE() << "scripted driver: " << why << "\ntranscript:\n" << transcript();
    throw DriverExhausted(why);
  }

  // Called by the kit when it waits with nothing queued; performs one action and returns, leaving
  // the program to react before the next. It can be re-entered: an action that opens a modal
  // dialog waits inside perform(), and that wait comes back here.
  bool perform_next() {
    if (next >= actions.size()) fail("the program waits for an event but the script has no action left");
    Script::Action& action = actions[next];
    if (action.is_file_answer)
      fail("the program waits for an event but the next action answers a file dialog");
    // Advances before performing. Otherwise a nested wait would start the same action again, and a
    // file dialog opened by the action would not find its answer next in the list.
    ++next;
    // Recorded before the action runs, so that note() has a line to extend and message boxes
    // opened by the action are listed after it.
    lines.push_back(action.description);
    try {
      action.perform();
    } catch (const ActionError& error) {
      // Only ActionError is converted. A DriverExhausted thrown by a nested wait is a different
      // type, so it passes through the outer perform_next calls without being reported again.
      fail(action.description + ": " + error.what());
    }
    return true;
  }

  // Dialogs the program loaded during the run and left loaded.
  std::vector<int> left_loaded() const {
    std::vector<int> left;
    for (KitDialog* d : detail::loaded_dialogs()) {
      const bool was_there = std::find(loaded_before.begin(), loaded_before.end(), d) != loaded_before.end();
      const bool may_stay =
          std::find(may_stay_loaded.begin(), may_stay_loaded.end(), d->dialog_id()) != may_stay_loaded.end();
      // Reported by dialog id, but matched against the earlier dialogs by object: a dialog that
      // was unloaded and loaded again during the run counts as new.
      if (!was_there && !may_stay) left.push_back(d->dialog_id());
    }
    return left;
  }

  // Takes no action from the script, so a message box never needs an entry there; tests check the
  // recorded messages instead.
  int answer_message(const detail::MessageBoxRequest& request) {
    RecordedMessage m{request.buttons, request.icon, request.default_button, request.text, request.title};
    std::string shown = request.text;
    // Carriage returns separate the lines of a message. In the transcript "A\rB" becomes "A|B" and
    // stays on one line, while the recorded message keeps the original text.
    for (char& c : shown)
      if (c == '\r') c = '|';
    lines.push_back("message box \"" + request.title + "\" (icon " + std::to_string(request.icon) +
                    "): " + shown + " -> OK");
    messages.push_back(std::move(m));
    // The number of the button pressed, shown as OK in the transcript.
    return 1;
  }

  // Usually runs inside the action that opened the dialog. For a click followed by a file answer,
  // perform_next has already moved `next` from 0 to 1, so this takes action 1 and leaves `next` at
  // 2. The result nullopt means the user cancelled.
  std::optional<std::string> answer_file(const detail::FileRequest& request) {
    // Recorded before the check, so a request that nobody answers still shows up in
    // file_dialogs().
    file_dialogs.push_back({request.filter, request.flags, request.initial_name, request.title});
    if (next >= actions.size() || !actions[next].is_file_answer)
      fail("the file dialog \"" + request.title + "\" opened but the next action is " +
           (next < actions.size() ? actions[next].description : std::string("none")));
    const Script::Action& action = actions[next++];
    lines.push_back(action.description);
    return action.file_path;
  }
};

namespace {
// Closures are built before any Run exists and so cannot hold its state; note() reaches the
// current one through this pointer.
RunState* active_run = nullptr;
// Extends the newest transcript line, so an action must call it before it does anything that could
// add another line.
void note(const std::string& text) {
  if (active_run != nullptr && !active_run->lines.empty()) active_run->lines.back() += " (" + text + ")";
}
}  // namespace

Script& Script::type(int dialog, int field, std::string text) {
  actions.push_back(make_action("type \"" + text + "\" into " + name_of(dialog, field), [dialog, field,
                                                                                         text] {
    KitDialog& d = shown_dialog(dialog);
    Field& f = field_in(d, field);
    QLineEdit* edit = text_part(f);
    if (edit == nullptr) throw ActionError("field " + std::to_string(field) + " takes no typing");
    // Returns before the focus moves, so typing into a disabled or read-only field leaves the rest
    // of the dialog untouched and is not a failure.
    if (!f.widget->isEnabled() || edit->isReadOnly()) {
      note(f.widget->isEnabled() ? "read-only: nothing happens" : "disabled: nothing happens");
      return;
    }
    activate(d);
    f.widget->setFocus(Qt::TabFocusReason);
    // Lets the effects of the focus change run first, so they cannot disturb the text typed below.
    detail::process_pending_events();
    // Emptying the field first means that typing "" clears it, and that a length limit applies to
    // the new text alone.
    edit->selectAll();
    edit->del();
    type_into(*edit, QString::fromStdString(text));
    // Tab: the focus leaves the field, as after typing.
    send_key(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : f.widget, Qt::Key_Tab);
  }));
  return *this;
}

Script& Script::choose(int dialog, int field, int item) {
  actions.push_back(make_action(
      "choose item " + std::to_string(item) + " of " + name_of(dialog, field), [dialog, field, item] {
        KitDialog& d = shown_dialog(dialog);
        Field& f = field_in(d, field);
        auto* combo = qobject_cast<QComboBox*>(f.widget);
        if (combo == nullptr) throw ActionError("field " + std::to_string(field) + " is no list");
        // Items count from 1 and combo indexes from 0: in a list of 5, item 3 becomes index 2, and
        // items 0 and 6 are refused.
        if (item < 1 || item > combo->count())
          throw ActionError("the list has " + std::to_string(combo->count()) + " items");
        if (!combo->isEnabled()) {
          note("disabled: nothing happens");
          return;
        }
        activate(d);
        click_focus(combo);
        detail::process_pending_events();
        // A change made by code does not emit activated, so the signal is emitted by hand below.
        // Choosing the item that is already current thus still reports a choice.
        combo->setCurrentIndex(item - 1);
        emit combo->activated(item - 1);  // what a choice in the drop-down list emits
      }));
  return *this;
}

Script& Script::click(int dialog, int control) {
  actions.push_back(make_action("click " + name_of(dialog, control), [dialog, control] {
    KitDialog& d = shown_dialog(dialog);
    Field& f = field_in(d, control);
    auto* button = qobject_cast<QAbstractButton*>(f.widget);
    if (button == nullptr || f.kind() == ControlKind::GroupBox)
      throw ActionError("control " + std::to_string(control) + " is a " +
                        std::string(control_kind_name(f.kind())) + ", nothing to click");
    // Tested after the kind, so a wrong control number fails the test while an unavailable button
    // is merely noted. A button both disabled and hidden is noted as disabled.
    if (!button->isEnabled() || !button->isVisible()) {
      note(button->isEnabled() ? "hidden: nothing happens" : "disabled: nothing happens");
      return;
    }
    activate(d);
    // click() does not move the focus by itself. Moving it first, and processing events, lets the
    // field being left handle its loss of focus before the button's handler reads the dialog.
    click_focus(button);
    detail::process_pending_events();
    button->click();
  }));
  return *this;
}

Script& Script::cell(int dialog, int grid, int column, int row, std::string text) {
  actions.push_back(make_action("type \"" + text + "\" into cell (" + std::to_string(column) + ", " +
                                    std::to_string(row) + ") of " + name_of(dialog, grid),
                                [dialog, grid, column, row, text] {
                                  KitDialog& d = shown_dialog(dialog);
                                  Field& f = field_in(d, grid);
                                  detail::GridControl& g = grid_cell_of(f, column, row);
                                  // A read-only column is treated like a disabled grid: noted,
                                  // with the current cell left where it was.
                                  if (!g.isEnabled() || g.column(column).read_only) {
                                    note(g.isEnabled() ? "read-only column: nothing happens"
                                                       : "disabled: nothing happens");
                                    return;
                                  }
                                  activate(d);
                                  click_focus(&g);
                                  // Qt takes the row first and counts from 0, while type_text
                                  // below takes the column first and counts from 1. Column 2, row
                                  // 3 is setCurrentCell(2, 1) here and type_text(2, 3, ...) there.
                                  g.setCurrentCell(row - 1, column - 1);
                                  detail::process_pending_events();
                                  g.type_text(column, row, QString::fromStdString(text));
                                }));
  return *this;
}

// Moves without typing, so a read-only column is accepted here, unlike in cell().
Script& Script::current_cell(int dialog, int grid, int column, int row) {
  actions.push_back(make_action("move to cell (" + std::to_string(column) + ", " + std::to_string(row) +
                                    ") of " + name_of(dialog, grid),
                                [dialog, grid, column, row] {
                                  KitDialog& d = shown_dialog(dialog);
                                  Field& f = field_in(d, grid);
                                  detail::GridControl& g = grid_cell_of(f, column, row);
                                  if (!g.isEnabled()) {
                                    note("disabled: nothing happens");
                                    return;
                                  }
                                  activate(d);
                                  click_focus(&g);
                                  g.setCurrentCell(row - 1, column - 1);
                                }));
  return *this;
}

Script& Script::escape(int dialog) {
  actions.push_back(make_action("press Esc in dialog " + std::to_string(dialog), [dialog] {
    KitDialog& d = shown_dialog(dialog);
    activate(d);
    QWidget* target = QApplication::focusWidget();
    // The focus may be nowhere or in another window; the dialog itself then gets the key.
    // Otherwise the focused widget sees Esc first, and Qt passes it on to the parents if it is
    // ignored.
    if (target == nullptr || target->window() != &d) target = &d;
    send_key(target, Qt::Key_Escape);
  }));
  return *this;
}

Script& Script::close_box(int dialog) {
  actions.push_back(make_action("click the close box of dialog " + std::to_string(dialog), [dialog] {
    KitDialog& d = shown_dialog(dialog);
    if (!d.windowFlags().testFlag(Qt::WindowCloseButtonHint))
      throw ActionError("dialog " + std::to_string(dialog) + " has no close box");
    // Goes through the close event, so the dialog decides what closing means and may refuse it.
    d.close();
  }));
  return *this;
}

// Carries no function to perform: answer_file consumes it, and perform_next refuses it before it
// would call the empty function.
Script& Script::file_answer(std::optional<std::string> path) {
  Action action;
  // Must read the path before it is moved into the action below.
  action.description = path ? "answer the file dialog with \"" + *path + "\"" : "cancel the file dialog";
  action.is_file_answer = true;
  action.file_path = std::move(path);
  actions.push_back(std::move(action));
  return *this;
}

Script& Script::key(int dialog, std::string key) {
  actions.push_back(make_action("press " + key + " in dialog " + std::to_string(dialog), [dialog, key] {
    // Parsed when the action runs, so a misspelt key name fails with a transcript at that point of
    // the flow and not while the script is being written.
    const KeyStroke stroke = key_stroke(key);
    press_key(shown_dialog(dialog), stroke);
  }));
  return *this;
}

Script& Script::keys(int dialog, std::string text) {
  actions.push_back(
      make_action("type the keys \"" + text + "\" in dialog " + std::to_string(dialog),
                  [dialog, text] { type_keys(shown_dialog(dialog), QString::fromStdString(text)); }));
  return *this;
}

Script& Script::clipboard(std::string text) {
  actions.push_back(make_action("copy \"" + text + "\" to the clipboard", [text] {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }));
  return *this;
}

Script& Script::window_key(int handle, std::string key) {
  actions.push_back(make_action("press " + key + " in plot window " + std::to_string(handle), [handle, key] {
    const KeyStroke stroke = key_stroke(key);
    PlotWindow* window = plot_window(handle);
    // A hidden window counts as not open, since a user could not press a key in it.
    if (window == nullptr || !window->isVisible())
      throw ActionError("plot window " + std::to_string(handle) + " is not open");
    press_key(*window, stroke);
  }));
  return *this;
}

// The body runs inside the program's wait, with dialogs as the flow has them at that moment. What
// it throws passes through perform_next unchanged.
Script& Script::check(std::string description, std::function<void()> body) {
  actions.push_back(make_action("check: " + description, std::move(body)));
  return *this;
}

Script& Script::step(std::string description, std::function<void()> body) {
  actions.push_back(make_action(std::move(description), std::move(body)));
  return *this;
}

Run::Run(Script script) : state_(std::make_unique<RunState>()) {
  state_->actions = std::move(script.actions);
  // Taken before any handler is installed, so dialogs the flow loads cannot be counted as earlier
  // ones.
  for (KitDialog* d : detail::loaded_dialogs()) state_->loaded_before.emplace_back(d);
  active_run = state_.get();
  // The handlers capture the RunState and not the Run. It sits on the heap at a fixed address and
  // lives until the Run is destroyed, so they must not be called after that.
  RunState* state = state_.get();
  detail::set_idle_handler([state] { return state->perform_next(); });
  detail::set_message_box_handler(
      [state](const detail::MessageBoxRequest& r) { return state->answer_message(r); });
  detail::set_file_handler([state](const detail::FileRequest& r) { return state->answer_file(r); });
}

Run::~Run() {
  // The check is skipped when the flow was cut short: a failed run has already reported, and an
  // exception in flight explains why dialogs remain.
  if (!state_->failed && !state_->process_ended && std::uncaught_exceptions() == 0) {
    const std::vector<int> left = state_->left_loaded();
    if (!left.empty()) {
      std::string ids;
      for (const int id : left) ids += " " + std::to_string(id);
      // Adds the failure directly instead of calling fail(), whose exception would terminate the
      // process when thrown from a destructor.
      ADD_FAILURE() << "scripted driver: the run ends with dialog(s)" << ids << " still loaded\ntranscript:\n"
                    << state_->transcript();
    }
  }
  // Has to follow the check above, because it unloads the dialogs being looked for.
  detail::reset_kit();
  // Clears the pointer only if it is still this run's, so a Run created later keeps its notes.
  if (active_run == state_.get()) active_run = nullptr;
}

// Goes by id and is read in the destructor, so it can be called at any time during the run.
// Returns the Run to allow chaining.
Run& Run::leaves_loaded(int dialog) {
  state_->may_stay_loaded.push_back(dialog);
  return *this;
}

void Run::process_ended() {
  state_->process_ended = true;
}

// An action counts from the moment it starts, so a check placed last in the script already sees
// true here.
bool Run::finished() const {
  return state_->next >= state_->actions.size();
}
// Refers to the live list, which grows as boxes appear and is gone once the Run is destroyed.
const std::vector<RecordedMessage>& Run::messages() const {
  return state_->messages;
}
const std::vector<RecordedFileDialog>& Run::file_dialogs() const {
  return state_->file_dialogs;
}
std::string Run::transcript() const {
  return state_->transcript();
}

}  // namespace kit::driver
