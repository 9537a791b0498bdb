#pragma once
// The keyboard focus going back to the window that had it when another
// window (a message box, a dialog, a plot window) opened over it. Left to
// the window system, the focus goes nowhere (the root window) when that
// other window closes, since the kit's windows have no owner window.

#include <QPointer>
#include <QWidget>

namespace kit::detail {

class FocusReturn {
 public:
  FocusReturn();  // remembers the window active now

  // Called once `closing` is hidden: the remembered window, if still shown,
  // becomes active again (and so its own focus widget gets the focus back),
  // unless the user has meanwhile made another window active.
  void give_back(const QWidget* closing) const;

  // Hides `closing`, then gives the focus back if it was shown.
  void hide_and_give_back(QWidget& closing) const;

 private:
  QPointer<QWidget> window_;
};

}  // namespace kit::detail
