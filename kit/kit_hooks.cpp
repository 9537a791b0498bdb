/*
 * Keeps the kit's replaceable handlers, recorded errors and reset handlers in one static object,
 * and tears the kit down with them. The idle, message box and file handlers each have a slot and a
 * fallback, and the slot wins while it is filled. reset_kit closes the windows first and then
 * clears the slots, but keeps the fallbacks and the registered reset handlers.
 */
#include "kit/kit_hooks.hpp"

#include <utility>

#include "kit/event_queue.hpp"
#include "kit/kit_dialog.hpp"

namespace kit::detail {

void reset_event_types();

namespace {

struct Hooks {
  IdleHandler idle;
  MessageBoxHandler message_box;
  FileHandler file;
  IdleHandler fallback_idle;
  MessageBoxHandler fallback_message_box;
  FileHandler fallback_file;
  std::vector<std::string> errors;
  std::vector<std::function<void()>> reset_handlers;
};

// Built on first use, so it can be used from another file's static initialiser.
Hooks& hooks() {
  static Hooks h;
  return h;
}

}  // namespace

void set_idle_handler(IdleHandler handler) {
  hooks().idle = std::move(handler);
}

bool run_idle_handler() {
  // A copy: the handler may replace itself (a script ending).
  const IdleHandler handler = hooks().idle ? hooks().idle : hooks().fallback_idle;
  return handler ? handler() : false;
}

void set_fallback_handlers(IdleHandler idle, MessageBoxHandler message_box, FileHandler file) {
  hooks().fallback_idle = std::move(idle);
  hooks().fallback_message_box = std::move(message_box);
  hooks().fallback_file = std::move(file);
}

void set_message_box_handler(MessageBoxHandler handler) {
  hooks().message_box = std::move(handler);
}
void set_file_handler(FileHandler handler) {
  hooks().file = std::move(handler);
}

// The reference is to the stored handler itself, so setting another handler changes what it refers
// to.
const MessageBoxHandler& message_box_handler() {
  return hooks().message_box ? hooks().message_box : hooks().fallback_message_box;
}
const FileHandler& file_handler() {
  return hooks().file ? hooks().file : hooks().fallback_file;
}

void record_error(std::string message) {
  hooks().errors.push_back(std::move(message));
}
const std::vector<std::string>& recorded_errors() {
  return hooks().errors;
}
void clear_errors() {
  hooks().errors.clear();
}

void add_reset_handler(std::function<void()> handler) {
  hooks().reset_handlers.push_back(std::move(handler));
}

void unload_every_dialog() {
  while (!loaded_dialogs().empty()) unload(loaded_dialogs().back());
  set_current_dialog(nullptr);
}

void close_kit_windows() {
  for (const auto& handler : hooks().reset_handlers) handler();
  unload_every_dialog();
  // Qt's pending events run before the queue is cleared, so whatever they post is discarded too.
  process_pending_events();
  clear_events();
}

void reset_kit() {
  close_kit_windows();
  reset_event_types();
  reset_file_dialog_result();
  clear_errors();
  hooks().idle = nullptr;
  hooks().message_box = nullptr;
  hooks().file = nullptr;
}

}  // namespace kit::detail
