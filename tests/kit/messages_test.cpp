// Message boxes and the file-open dialog under the scripted driver.

#include "kit/messages.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/driver.hpp"
#include "kit/file_filter.hpp"

namespace {

namespace kd = kit::driver;
using kit::driver::Script;

TEST(Messages, MessageBoxesAreRecordedWithTheirButtonsIconAndText) {
  // An empty script is enough here: the run answers message boxes by itself and records them,
  // while a file dialog needs an answer in the script. An OK-only box returns 1.
  kd::Run run{Script()};
  EXPECT_EQ(kit::WMessageBox(kit::OkOnly, kit::StopIcon, 1,
                             "Atomic number greater than 92.\rChange atomic number!", "ERROR"),
            1);
  EXPECT_EQ(kit::WMessageBox(kit::OkOnly, kit::InformationIcon, 1, "saved", ""), 1);
  ASSERT_EQ(run.messages().size(), 2u);
  const kd::RecordedMessage& first = run.messages()[0];
  EXPECT_EQ(first.buttons, kit::OkOnly);
  EXPECT_EQ(first.icon, kit::StopIcon);
  EXPECT_EQ(first.default_button, 1);
  EXPECT_EQ(first.text, "Atomic number greater than 92.\rChange atomic number!");
  EXPECT_EQ(first.title, "ERROR");
  EXPECT_EQ(run.messages()[1].icon, kit::InformationIcon);
  // The transcript writes the carriage return in the text as a bar, which keeps one box on one
  // line, and gives the icon as its number.
  EXPECT_NE(run.transcript().find("message box \"ERROR\" (icon 1): Atomic number greater than 92.|Change"),
            std::string::npos);
}

TEST(Messages, TheFileDialogTakesTheScriptedAnswer) {
  // The first dialog gets a name and the second, with nullopt, is cancelled. Answers are used up
  // in the order given.
  kd::Run run(Script().file_answer("/data/energies.dat").file_answer(std::nullopt));
  // The name is a fixed field of 255 blanks. The answer is written at its front and the rest stays
  // blank, so the length does not change: 18 characters of path, then 237 blanks.
  std::string name(255, ' ');
  kit::WSelectFile("Additional energies|*.dat;*.txt|", 0, name, "Load additional energies");
  // Query 4 tells how the last file dialog ended: 1 for a chosen file, 0 for a cancel.
  EXPECT_EQ(kit::query_dialog_info(4), 1);
  EXPECT_EQ(name.size(), 255u);
  EXPECT_EQ(name.substr(0, 18), "/data/energies.dat");
  EXPECT_EQ(name.find_first_not_of(' ', 18), std::string::npos);

  kit::WSelectFile("Additional energies|*.dat;*.txt|", 0, name, "Load additional energies");
  EXPECT_EQ(kit::query_dialog_info(4), 0);
  EXPECT_EQ(name.substr(0, 18), "/data/energies.dat");  // a cancel keeps the name
  EXPECT_TRUE(run.finished());
  ASSERT_EQ(run.file_dialogs().size(), 2u);
  // The dialog gets the name without its trailing blanks. The all-blank field of the first call
  // becomes an empty name, and the second call starts from the path chosen before.
  EXPECT_EQ(run.file_dialogs()[0].initial_name, "");
  EXPECT_EQ(run.file_dialogs()[1].initial_name, "/data/energies.dat");
  EXPECT_EQ(run.file_dialogs()[1].filter, "Additional energies|*.dat;*.txt|");
  EXPECT_EQ(run.file_dialogs()[1].title, "Load additional energies");
}

TEST(Messages, AFileDialogWithoutItsAnswerNextFailsTheScript) {
  // The next action is a plain step and not a file answer. The driver then reports a test failure
  // and throws as well, so the call below needs both the fake reporter and EXPECT_THROW.
  kd::Run run(Script().step("something else", [] {}));
  std::string name(255, ' ');
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    EXPECT_THROW(kit::WSelectFile("|*.dat|", 0, name, "Load additional energies"), kd::DriverExhausted);
  }
  // Asserted because the next check reads entry 0.
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(
      std::string(failures.GetTestPartResult(0).message())
          .find("the file dialog \"Load additional energies\" opened but the next action is something else"),
      std::string::npos);
}

TEST(FileFilter, PairsBecomeQtsForm) {
  struct Case {
    const char* kit_form;
    const char* qt_form;
  };
  // Names and patterns alternate between bars. Semicolons between patterns become blanks, and
  // pairs are joined by two semicolons. A name without a pattern, as in "Data|", gives no filter
  // at all.
  const Case cases[] = {
      {"Additional energies|*.dat;*.txt|", "Additional energies (*.dat *.txt)"},
      {"Data|*.dat|Text|*.txt|", "Data (*.dat);;Text (*.txt)"},
      {"Data|*.dat", "Data (*.dat)"},  // the last bar left out
      {"Data|", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kit_form);
    EXPECT_EQ(kit::qt_file_filter(c.kit_form), c.qt_form);
  }
}

TEST(Messages, TheLastFileDialogsOutcomeIsResetBetweenRuns) {
  {
    // The inner scope ends this run before the second query. Without that the outcome would still
    // be the 1 of the chosen file, and a later test could take it for its own.
    kd::Run run(Script().file_answer("a.txt"));
    std::string name(10, ' ');
    kit::WSelectFile("|*.txt|", 0, name, "t");
    EXPECT_EQ(kit::query_dialog_info(4), 1);
  }
  EXPECT_EQ(kit::query_dialog_info(4), 0);
}

}  // namespace
