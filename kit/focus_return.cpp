/*
 * Remembers the active window at construction and activates it again once the window that covered
 * it is hidden.
 */
#include "kit/focus_return.hpp"

#include <QApplication>

namespace kit::detail {

FocusReturn::FocusReturn() : window_(QApplication::activeWindow()) {}

void FocusReturn::give_back(const QWidget* closing) const {
  if (window_ == nullptr || window_ == closing || !window_->isVisible()) return;
  const QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != closing && active->isVisible()) return;
  window_->activateWindow();
}

void FocusReturn::hide_and_give_back(QWidget& closing) const {
  // Read before hide(), after which isVisible() is false and the focus would not go back.
  const bool shown = closing.isVisible();
  closing.hide();
  if (shown) give_back(&closing);
}

}  // namespace kit::detail
