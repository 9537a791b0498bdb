#include "kit/graphics/plot_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>

#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/scene_painter.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/kit_hooks.hpp"

namespace kit {

class PlotCanvas : public QWidget {
 public:
  explicit PlotCanvas(PlotWindow* window) : QWidget(window), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paint_scene(painter, window_->scene_, QSizeF(size()));
  }
  void resizeEvent(QResizeEvent* event) override { window_->canvas_resized(event->oldSize(), event->size()); }

 private:
  PlotWindow* window_;
};

namespace {

QString menu_text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

PlotWindow::PlotWindow(int handle, int flags, int width, int height, const MenuTemplate& menu,
                       std::string_view title)
    : QMainWindow(nullptr), handle_(handle), canvas_(new PlotCanvas(this)) {
  Qt::WindowFlags window_flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (flags & SystemMenu) window_flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (flags & MinimiseBox) window_flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(window_flags);
  setWindowTitle(QString::fromStdString(std::string(title)));
  setAttribute(Qt::WA_DeleteOnClose, false);

  for (const MenuItem& item : menu.items) {
    if (item.separator || item.is_popup()) continue;  // the plot menu is a row of commands
    QAction* action = menuBar()->addAction(menu_text(item.text));
    const int command = item.id;
    action->setData(command);
    connect(action, &QAction::triggered, this,
            [this, command] { post_event(MenuSelect, handle_, command, 0); });
  }
  setCentralWidget(canvas_);
  resize(width, height + menuBar()->sizeHint().height());
}

QWidget* PlotWindow::canvas() const {
  return canvas_;
}

void PlotWindow::add(Primitive primitive) {
  const unsigned long events_taken = detail::events_taken();
  if (picture_count_ == 0 || events_taken != picture_events_taken_) {
    scene_.items.clear();
    picture_events_taken_ = events_taken;
    ++picture_count_;
  }
  scene_.items.push_back(std::move(primitive));
  canvas_->update();
}

void PlotWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  post_event(CloseRequest, handle_, 0, 0);
}

void PlotWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  post_event(Expose, handle_, 0, 0);
}

void PlotWindow::canvas_resized(QSize old_size, QSize new_size) {
  if (!isVisible() || !old_size.isValid() || old_size == new_size) return;
  post_event(Resize, handle_, new_size.width(), new_size.height());
}

}  // namespace kit
