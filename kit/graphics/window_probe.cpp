/*
 * Looks into open plot windows and acts on them for tests, addressing each window by its handle.
 * Calls that need the window itself fetch it afresh through window_of, so no window pointer is
 * kept between calls. Queries read the window's Qt widgets or its own accessors, while actions
 * trigger, close, resize or repaint the widgets directly. The list of closed handles is kept by
 * the window code and is reached here through closed_window_log.
 */
#include "kit/graphics/window_probe.hpp"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <stdexcept>

#include "kit/graphics/plot_window.hpp"

namespace kit::testing {
namespace {

PlotWindow& window_of(int handle) {
  PlotWindow* window = plot_window(handle);
  if (window == nullptr) throw std::logic_error("no plot window " + std::to_string(handle) + " is open");
  return *window;
}

// "&HardCopy" is shown as "HardCopy"; "&&" as "&".
std::string shown(const QString& text) {
  // A mark drops out and the character after it is copied unexamined, so "A&&B" gives "A&B". A
  // single mark at the very end has nothing to underline and stays.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out.toStdString();
}

}  // namespace

std::vector<int> closed_windows() {
  // The return by value copies the log, so a later forget_closed_windows leaves the caller's list
  // intact.
  return closed_window_log();
}

void forget_closed_windows() {
  closed_window_log().clear();
}

bool window_open(int handle) {
  // Asks plot_window directly instead of window_of, so an unknown handle gives false here rather
  // than an exception.
  return plot_window(handle) != nullptr;
}

std::string window_title(int handle) {
  return window_of(handle).windowTitle().toStdString();
}

ClientSize window_client_size(int handle) {
  const QSize size = window_of(handle).canvas()->size();
  return {size.width(), size.height()};
}

std::vector<std::string> window_menu_texts(int handle) {
  std::vector<std::string> texts;
  for (const QAction* action : window_of(handle).menuBar()->actions()) {
    if (action->menu() != nullptr)
      texts.push_back("(pop-up) " + shown(action->text()));
    else
      texts.push_back(shown(action->text()));
  }
  return texts;
}

std::string window_menu_highlight(int handle) {
  const QAction* active = window_of(handle).menuBar()->activeAction();
  return active == nullptr ? std::string() : shown(active->text());
}

bool window_menu_has_focus(int handle) {
  return QApplication::focusWidget() == window_of(handle).menuBar();
}

bool window_has_minimise_box(int handle) {
  return window_of(handle).windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

bool window_has_maximise_box(int handle) {
  return window_of(handle).windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
}

const Scene& window_scene(int handle) {
  return window_of(handle).scene();
}

int window_picture_count(int handle) {
  return window_of(handle).picture_count();
}

void choose_window_menu(int handle, int command) {
  for (QAction* action : window_of(handle).menuBar()->actions())
    if (action->data().toInt() == command) {
      // Stops at the first match, so a command that stands twice in the menu bar is triggered
      // once.
      action->trigger();
      return;
    }
  throw std::logic_error("plot window " + std::to_string(handle) + " has no menu command " +
                         std::to_string(command));
}

void press_window_close_box(int handle) {
  window_of(handle).close();
}

void resize_window_client(int handle, int width, int height) {
  PlotWindow& window = window_of(handle);
  // The part of the window that is not canvas, such as the menu bar. With a 400 x 320 window
  // around a 400 x 300 canvas it is 0 x 20, so asking for 500 x 400 resizes the window to 500 x
  // 420.
  const QSize frame = window.size() - window.canvas()->size();
  window.resize(QSize(width, height) + frame);
}

void repaint_window(int handle) {
  // repaint() paints a visible canvas before it returns, whereas update() would only queue the
  // painting for the event loop.
  window_of(handle).canvas()->repaint();
}

}  // namespace kit::testing
