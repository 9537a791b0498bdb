// main() of the GUI tests: a QApplication on the offscreen platform with a
// fixed style and font, so that pictures compare across machines, and a kit
// that fails a test instead of blocking when the program waits unscripted.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "kit/driver.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/program.hpp"
#include "kit/resource_store.hpp"

namespace {

// After every test: a fresh kit, whatever the test left behind.
class ResetKit : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    kit::detail::reset_kit();
    kit::testing::clear_resource_overrides();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  QApplication::setFont(font);
  kit::initialise_kit(" ");

  kit::detail::set_fallback_handlers(
      []() -> bool {
        ADD_FAILURE() << "the program waits for an event but no script runs (kit::driver::Run)";
        throw kit::driver::DriverExhausted("no script");
      },
      [](const kit::detail::MessageBoxRequest& request) {
        ADD_FAILURE() << "message box \"" << request.title << "\" shown without a script: " << request.text;
        return 1;
      },
      [](const kit::detail::FileRequest& request) -> std::optional<std::string> {
        ADD_FAILURE() << "file dialog \"" << request.title << "\" shown without a script";
        return std::nullopt;
      });
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetKit);
  return RUN_ALL_TESTS();
}
