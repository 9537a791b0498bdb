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

}  // namespace kit::detail
