// Kavlor: photon attenuation coefficients and mean free paths.
//
// main makes the Qt application the kit runs on, then hands over to the
// program. The program ends by unwinding to here with its exit status.

#include <QApplication>
#include <QIcon>
#include <clocale>
#include <cstdio>
#include <exception>
#include <memory>

#include "kit/program.hpp"
#include "ui/main_program.hpp"

int main() {
  // The program reads no command line: Qt is given the program's name only.
  int qt_argc = 1;
  char program_name[] = "kavlor";
  char* qt_argv[] = {program_name, nullptr};
  QApplication application(qt_argc, qt_argv);
  // Qt sets the process locale from the environment; numbers in files and
  // fields are written with a decimal point whatever the user's country.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setWindowIcon(QIcon(":/icons/kavlor.png"));

  auto state = std::make_unique<kavlor::ProgramState>();
  try {
    kavlor::main_program(*state);
  } catch (const kit::ProgramEnd& end) {
    return end.status;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kavlor: %s\n", error.what());
    return 1;
  }
}
