// Every dialog and menu embedded in the program loads: a malformed resource
// shows here, naming itself and its line, before any flow reaches it.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include "kit/dialogs.hpp"
#include "kit/resource_store.hpp"
#include "kit/testing.hpp"
#include "kit/testing_qt.hpp"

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

// The test font is wider than the one the dialogs were laid out for; a
// one-line label must still show its whole text on its one line.
TEST(EmbeddedResources, EveryOneLineLabelShowsItsWholeText) {
  for (int id : embedded_numbers("dialogs")) {
    kit::WDialogLoad(id);
    for (int field : kt::field_ids(id)) {
      const auto* label = qobject_cast<const QLabel*>(kt::field_widget(id, field));
      if (label == nullptr || label->text().isEmpty() || label->wordWrap() == false) continue;
      const QFontMetrics metrics(label->font());
      if (label->height() >= 2 * metrics.height()) continue;
      SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(field) + " " + label->text().toStdString());
      EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
    }
    kit::WDialogUnload();
  }
}

TEST(EmbeddedResources, EveryMenuLoads) {
  for (int id : embedded_numbers("menus")) {
    SCOPED_TRACE(id);
    EXPECT_NO_THROW(kit::load_menu_template(id));
  }
}

}  // namespace
