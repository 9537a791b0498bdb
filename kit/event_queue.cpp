#include "kit/event_queue.hpp"

#include <QApplication>
#include <array>
#include <deque>

#include "kit/events.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/program.hpp"

namespace kit {

namespace {

struct QueuedEvent {
  int type;
  Message message;
};

unsigned long taken_count = 0;

std::deque<QueuedEvent>& queue() {
  static std::deque<QueuedEvent> events;
  return events;
}

// Types 0..31; FieldChanged waits for enable_message_type.
std::array<bool, 32>& enabled_types() {
  static std::array<bool, 32> enabled = [] {
    std::array<bool, 32> all{};
    all.fill(true);
    all[FieldChanged] = false;
    return all;
  }();
  return enabled;
}

}  // namespace

void post_event(int type, int window, int first, int second) {
  if (type >= 0 && type < 32 && !enabled_types()[static_cast<std::size_t>(type)]) return;
  QueuedEvent event{type, {}};
  event.message.values[0] = window;
  event.message.values[1] = first;
  event.message.values[2] = second;
  queue().push_back(event);
}

void clear_events() {
  queue().clear();
}

void enable_message_type(int type, int enable) {
  if (type >= 0 && type < 32) enabled_types()[static_cast<std::size_t>(type)] = enable != 0;
}

// In tests Qt may have nothing pending while the script still has actions:
// blocking then would wait for ever. So the wait first processes what is
// pending, then lets the driver act, and blocks only when no driver runs.
void wait_for_message(int& type, Message& message) {
  initialise_kit(" ");
  for (;;) {
    if (!queue().empty()) {
      type = queue().front().type;
      message = queue().front().message;
      queue().pop_front();
      ++taken_count;
      return;
    }
    detail::process_pending_events();
    if (!queue().empty()) continue;
    if (!detail::run_idle_handler()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

namespace detail {

unsigned long events_taken() {
  return taken_count;
}

void process_pending_events() {
  if (QCoreApplication::instance() == nullptr) return;
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

void reset_event_types() {
  enabled_types().fill(true);
  enabled_types()[FieldChanged] = false;
}

}  // namespace detail

}  // namespace kit

#include "kit/testing.hpp"

namespace kit::testing {

std::vector<QueuedEvent> queued_events() {
  std::vector<QueuedEvent> events;
  for (const auto& e : queue())
    events.push_back({e.type, e.message.window(), e.message.first(), e.message.second()});
  return events;
}

}  // namespace kit::testing
