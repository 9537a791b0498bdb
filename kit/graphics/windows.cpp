#include "kit/graphics/windows.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <map>
#include <memory>

#include "kit/graphics/drawing_surface.hpp"
#include "kit/graphics/hardcopy.hpp"
#include "kit/graphics/plot_window.hpp"
#include "kit/kit_hooks.hpp"
#include "kit/resource_store.hpp"

namespace kit {
namespace {

// Never destroyed at exit: windows must go before the QApplication does, so
// close_down_kit closes them (close_all_child_windows).
std::map<int, std::unique_ptr<PlotWindow>>& windows = *new std::map<int, std::unique_ptr<PlotWindow>>;
int current_window = 0;

int free_handle() {
  int handle = 1;
  while (windows.count(handle) != 0) ++handle;
  return handle;
}

}  // namespace

std::vector<int>& closed_window_log() {
  static std::vector<int> log;
  return log;
}

PlotWindow* plot_window(int handle) {
  const auto found = windows.find(handle);
  return found == windows.end() ? nullptr : found->second.get();
}

// The main frame only anchors the program's windows elsewhere; here every
// plot window is a top-level window of its own, so nothing is shown for it.
void WindowOpen(const WindowStyle&) {}

void WindowOpenChild(int& handle, int flags, int width, int height, int menu, std::string_view title) {
  // When the kit resets or closes down, the windows go, and drawing starts
  // again from the default settings.
  static const bool reset_registered = [] {
    detail::add_reset_handler([] {
      close_all_child_windows();
      reset_graphics("");
    });
    return true;
  }();
  (void)reset_registered;
  const MenuTemplate menu_template = menu != 0 ? load_menu_template(menu) : MenuTemplate{};
  const int new_handle = free_handle();
  auto window = std::make_unique<PlotWindow>(new_handle, flags, width, height, menu_template, title);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    window->move(free.center() - QPoint(window->width() / 2, window->height() / 2));
  }
  PlotWindow* shown = window.get();
  windows[new_handle] = std::move(window);
  shown->show();
  shown->raise();
  shown->activateWindow();
  shown->setFocus();
  handle = new_handle;
}

void WindowCloseChild(int handle) {
  const auto found = windows.find(handle);
  if (found == windows.end()) {
    detail::record_error("WindowCloseChild: no window " + std::to_string(handle) + " is open");
    return;
  }
  if (screen_surface() == found->second.get()) set_screen_surface(nullptr);
  if (current_window == handle) current_window = 0;
  PlotWindow& window = *found->second;
  window.opener().hide_and_give_back(window);
  windows.erase(found);
  closed_window_log().push_back(handle);
}

void close_all_child_windows() {
  set_screen_surface(nullptr);
  current_window = 0;
  windows.clear();
}

void select_window(int handle) {
  current_window = handle;
}

void IGrSelect(int type, int handle) {
  if (type != GraphicsToWindow) return;
  if (PlotWindow* window = plot_window(handle))
    set_screen_surface(window);
  else
    detail::record_error("IGrSelect: no window " + std::to_string(handle) + " is open");
}

int query_screen_info(int code) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 0;
  if (code == ScreenWidth) return screen->geometry().width();
  if (code == ScreenHeight) return screen->geometry().height();
  return 0;
}

}  // namespace kit
