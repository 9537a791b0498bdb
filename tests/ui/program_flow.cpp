/*
 * Runs the whole program inside the test process and gathers what it did into a FlowResult, with
 * helpers that build script steps and expected texts. The fixture can link the bundled data; run
 * then lets main_program consume the script until it returns or throws. ProgramEnd carries the
 * exit status, while DriverExhausted leaves it at -1. The driver's record is copied out before the
 * driver is destroyed, and the kit is reset after that and again in the destructor, so one test
 * can run several flows.
 */
#include "program_flow.hpp"

#include <filesystem>

#include "kit/events.hpp"
#include "kit/program.hpp"
#include "kit/testing.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "resources/ids/main_panel.hpp"
#include "ui/main_program.hpp"

namespace kavlor::testing {

kit::driver::Script& define_formula(kit::driver::Script& script, std::string formula) {
  return script.choose(main_panel::dialog, main_panel::substance_type, 3)
      .type(definition_dialogs::formula_dialog, definition_dialogs::formula_field, std::move(formula))
      .click(definition_dialogs::formula_dialog, kit::OkButton);
}

kit::driver::Script& define_water(kit::driver::Script& script) {
  return define_formula(script, "H2O");
}

void link_bundled_data() {
  std::filesystem::create_directory_symlink(source_dir() / "param", "param");
}

ProgramFlow::ProgramFlow(bool with_data) {
  if (with_data) link_bundled_data();
}

ProgramFlow::~ProgramFlow() {
  kit::testing::reset();
}

FlowResult ProgramFlow::run(kit::driver::Script script) {
  FlowResult result;
  {
    kit::driver::Run driver(std::move(script));
    try {
      main_program(*state);
    } catch (const kit::ProgramEnd& end) {
      result.status = end.status;
      // A failure status exits the process, which closes every window; a
      // normal end must have unloaded its dialogs itself.
      if (end.status != 0) driver.process_ended();
    } catch (const kit::driver::DriverExhausted&) {
      // The driver has reported the failure with its transcript.
    }
    const std::vector<std::string> errors = kit::testing::kit_errors();
    // The streamed operand is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    result.finished = driver.finished();
    result.messages = driver.messages();
    result.transcript = driver.transcript();
  }
  EXPECT_TRUE(result.finished) << result.transcript;
  kit::testing::reset();
  return result;
}

std::vector<int> enabled_fields(int dialog, std::span<const int> fields) {
  std::vector<int> enabled;
  for (int field : fields)
    if (kit::testing::field_enabled(dialog, field)) enabled.push_back(field);
  return enabled;
}

std::string message_summary(const kit::driver::RecordedMessage& message) {
  std::string text;
  for (char c : message.text) text += c == '\r' ? std::string("\\r") : std::string(1, c);
  return message.title + "|" + text;
}

std::string table_saved(const std::string& file) {
  // The leading bar is message_summary's separator after an empty title.
  return "|The ASCII text file [" + file + "]\\rhas been saved and is ready to print";
}

}  // namespace kavlor::testing
