#pragma once
// Helpers for the tests that run the definition dialogs through the driver.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/substance.hpp"
#include "kit/driver.hpp"
#include "kit/events.hpp"
#include "resources/ids/definition_dialogs.hpp"
#include "substance/mixture_input.hpp"
#include "tests/substance/substance_test_support.hpp"

namespace kavlor::testing {

using DriverRun = kit::driver::Run;
using kit::driver::Script;

// A substance defined before the test, with a name typed in the main dialog:
// every definition must keep the name, and a failed one everything.
inline Substance earlier_substance() {
  Substance substance;
  substance.name = pad("water bottle", name_length);
  substance.element_count = 2;
  substance.atomic_numbers[0] = 1;
  substance.atomic_numbers[1] = 8;
  substance.weight_fractions[0] = 0.25f;
  substance.weight_fractions[1] = 0.75f;
  substance.symbols[0] = "H ";
  substance.symbols[1] = "O ";
  for (int i = 2; i < max_elements; ++i) {  // stale entries, as a real record has them
    substance.atomic_numbers[i] = 50 + i % 40;
    substance.weight_fractions[i] = 0.5f;
    substance.symbols[i] = "Zz";
  }
  return substance;
}

inline void expect_same_substance(const Substance& actual, const Substance& expected) {
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.element_count, expected.element_count);
  EXPECT_EQ(actual.atomic_numbers, expected.atomic_numbers);
  EXPECT_EQ(actual.weight_fractions, expected.weight_fractions);
  EXPECT_EQ(actual.symbols, expected.symbols);
}

// The messages the flow showed, each an "ERROR" box with the stop icon, the OK
// button only and the first button as default; compares their texts in order.
inline void expect_error_messages(const kit::driver::Run& run, const std::vector<std::string_view>& texts) {
  const auto& shown = run.messages();
  ASSERT_EQ(shown.size(), texts.size()) << run.transcript();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE("message " + std::to_string(i + 1));
    EXPECT_EQ(shown[i].text, texts[i]);
    EXPECT_EQ(shown[i].title, "ERROR");
    EXPECT_EQ(shown[i].icon, 1);
    EXPECT_EQ(shown[i].buttons, 0);
    EXPECT_EQ(shown[i].default_button, 1);
  }
}

// One row of a composition grid as the user fills it; an empty text leaves
// that cell alone.
struct GridRow {
  std::string text;
  std::string fraction;
};

// The user's way through a mixture: the count, OK, the rows of the grid of
// dialog `grid_dialog`, OK.
inline kit::driver::Script mixture_script(int grid_dialog, const std::string& count,
                                          const std::vector<GridRow>& rows) {
  using namespace definition_dialogs;
  kit::driver::Script script;
  script.type(count_dialog, count_field, count).click(count_dialog, kit::OkButton);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    if (!rows[i].text.empty()) script.cell(grid_dialog, composition_grid, text_column, row, rows[i].text);
    if (!rows[i].fraction.empty())
      script.cell(grid_dialog, composition_grid, fraction_column, row, rows[i].fraction);
  }
  script.click(grid_dialog, kit::OkButton);
  return script;
}

struct MixtureOutcome {
  bool ok = false;
  Substance substance = earlier_substance();
  MixtureInput input;
};

// Runs a mixture definition over `script` from an earlier substance;
// `messages` are the error texts the flow must show.
inline MixtureOutcome run_mixture(void (*define)(Substance&, MixtureInput&, bool&),
                                  kit::driver::Script script, const std::vector<std::string_view>& messages,
                                  MixtureInput input = MixtureInput()) {
  MixtureOutcome outcome;
  outcome.input = std::move(input);
  outcome.ok = !messages.empty();  // the opposite of what a success or a refusal must give
  kit::driver::Run run(std::move(script));
  define(outcome.substance, outcome.input, outcome.ok);
  EXPECT_TRUE(run.finished()) << run.transcript();
  expect_error_messages(run, messages);
  return outcome;
}

// Runs a mixture definition that must fail over `script`: it shows `messages`
// (none for a cancel), is not ok, and the earlier substance stays whole.
inline void expect_mixture_refused(void (*define)(Substance&, MixtureInput&, bool&),
                                   kit::driver::Script script,
                                   const std::vector<std::string_view>& messages) {
  const MixtureOutcome outcome = run_mixture(define, std::move(script), messages);
  EXPECT_FALSE(outcome.ok);
  expect_same_substance(outcome.substance, earlier_substance());
}

}  // namespace kavlor::testing
