#pragma once
// The Qt widgets behind dialogs and fields, for tests that look closer than
// kit/testing.hpp does (palettes, fonts, pictures).

#include <QDialog>
#include <QImage>

namespace kit::testing {

QDialog* dialog_widget(int dialog);            // nullptr when not loaded
QWidget* field_widget(int dialog, int field);  // nullptr when there is none
QImage render_dialog(int dialog);              // null image when not loaded

}  // namespace kit::testing
