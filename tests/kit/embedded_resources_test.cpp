// Every dialog and menu embedded in the program loads: a malformed resource
// shows here, naming itself and its line, before any flow reaches it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "kit/dialogs.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"

namespace {

namespace kt = kit::testing;

std::vector<int> embedded_numbers(const char* folder) {
  kit::read_resource("dialogs/101.rc");  // registers the embedded files
  std::vector<int> numbers;
  for (const QFileInfo& file : QDir(QString(":/") + folder).entryInfoList({"*.rc"}, QDir::Files, QDir::Name))
    numbers.push_back(file.baseName().toInt());
  return numbers;
}

TEST(EmbeddedResources, EveryDialogLoads) {
  const auto dialogs = embedded_numbers("dialogs");
  ASSERT_FALSE(dialogs.empty());
  EXPECT_EQ(dialogs.front(), 101);
  for (int id : dialogs) {
    SCOPED_TRACE(id);
    EXPECT_NO_THROW({
      try {
        kit::WDialogLoad(id);
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        throw;
      }
    });
    if (kt::dialog_loaded(id)) kit::WDialogUnload();
  }
  EXPECT_TRUE(kt::kit_errors().empty()) << kt::kit_errors().front();
}

TEST(EmbeddedResources, EveryMenuLoads) {
  for (int id : embedded_numbers("menus")) {
    SCOPED_TRACE(id);
    EXPECT_NO_THROW(kit::load_menu_template(id));
  }
}

}  // namespace
