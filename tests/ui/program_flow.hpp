#pragma once
// Running the whole program in-process under the scripted driver: a fresh
// working directory holding the bundled param/, a ProgramState of the test's
// own, and main_program from start-up to its end.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kit/driver.hpp"
#include "test_support.hpp"
#include "ui/program_state.hpp"

namespace kavlor::testing {

struct FlowResult {
  int status = -1;  //!< the exit status; -1 when the flow did not end through end_program
  bool finished = false;
  std::vector<kit::driver::RecordedMessage> messages;
  std::string transcript;
};

class ProgramFlow : public ::testing::Test {
 protected:
  // `with_data`: param/ is linked into the working directory.
  explicit ProgramFlow(bool with_data = true);
  ~ProgramFlow() override;

  // Runs main_program on `state` with `script`; a script left unfinished
  // fails the test. The kit is reset afterwards.
  FlowResult run(kit::driver::Script script);

  ScratchDirectory scratch;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
};

// The user's way to a compound by formula in the main dialog: the type
// list's compound entry, `formula` typed, OK.
kit::driver::Script& define_formula(kit::driver::Script& script, std::string formula);

// The same for water, the substance most flows compute.
kit::driver::Script& define_water(kit::driver::Script& script);

// Links the bundled param/ into the current directory.
void link_bundled_data();

// The fields among `fields` of dialog `dialog` that are enabled, in the order given.
std::vector<int> enabled_fields(int dialog, std::span<const int> fields);

// A message as "title|text", carriage returns shown as "\r", for compact expectations.
std::string message_summary(const kit::driver::RecordedMessage& message);

// The message_summary of the message a written result text file shows.
std::string table_saved(const std::string& file);

}  // namespace kavlor::testing
