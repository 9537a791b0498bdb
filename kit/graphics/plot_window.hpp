#pragma once
// The plot window: a top-level window with a menu bar whose client area
// shows the scene last drawn into it.
//
// Events into the kit's queue: 2 menu command (first value the command id),
// 7 expose when the window is shown or restored, 8 resize when its client
// area changes size, 9 close request from the close box (which does not close
// it; WindowCloseChild does). Painting never posts an event: the window
// repaints its scene by itself, so a repaint never makes the program draw.

#include <QMainWindow>
#include <string_view>
#include <vector>

#include "kit/focus_return.hpp"
#include "kit/graphics/drawing_surface.hpp"
#include "kit/menu_template.hpp"

namespace kit {

class PlotCanvas;

class PlotWindow : public QMainWindow, public DrawingSurface {
  Q_OBJECT

 public:
  PlotWindow(int handle, int flags, int width, int height, const MenuTemplate& menu, std::string_view title);

  // The first drawing after the program took an event from the queue starts
  // a new picture: the scene is cleared first. The drawings of one turn of
  // the program's loop add to one picture.
  void add(Primitive primitive) override;

  const Scene& scene() const { return scene_; }
  int picture_count() const { return picture_count_; }
  int handle() const { return handle_; }
  QWidget* canvas() const;

  // The window that was active when this one opened: it gets the focus back
  // when this one closes.
  const detail::FocusReturn& opener() const { return opener_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class PlotCanvas;
  void canvas_resized(QSize old_size, QSize new_size);

  int handle_;
  detail::FocusReturn opener_;
  PlotCanvas* canvas_;
  Scene scene_;
  unsigned long picture_events_taken_ = 0;
  int picture_count_ = 0;
};

// The window of `handle`, or null (for tests that look at the widgets).
PlotWindow* plot_window(int handle);

// The handles WindowCloseChild has closed, oldest first (for tests that look
// at the order of closes; resets and close-down leave it alone).
std::vector<int>& closed_window_log();

}  // namespace kit
