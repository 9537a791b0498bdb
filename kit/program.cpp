#include "kit/program.hpp"

#include <QApplication>
#include <memory>

#include "kit/event_queue.hpp"
#include "kit/kit_dialog.hpp"
#include "kit/kit_hooks.hpp"

namespace kit {

namespace {
// The program's QApplication when the kit made it (main may make its own).
std::unique_ptr<QApplication> own_application;
int application_argc = 1;
char application_name[] = "kavlor";
char* application_argv[] = {application_name, nullptr};
}  // namespace

void initialise_kit(std::string_view) {
  if (QCoreApplication::instance() == nullptr)
    own_application = std::make_unique<QApplication>(application_argc, application_argv);
  // The program ends through end_program, never because a window closed.
  QApplication::setQuitOnLastWindowClosed(false);
  detail::watch_focus();
}

void close_down_kit() {
  detail::close_kit_windows();
}

void end_program(int status) {
  throw ProgramEnd{status};
}

}  // namespace kit
