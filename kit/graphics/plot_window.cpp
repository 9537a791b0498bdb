#include "kit/graphics/plot_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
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
    // Qt then does not clear the background, so paintEvent must fill the whole canvas itself, as
    // its white rectangle does.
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

// The position of the mnemonic mark "&" in `text`, or -1 ("&&" is a literal "&").
qsizetype mnemonic_mark(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return i;
    ++i;
  }
  return -1;
}

// The menu bar's commands as Qt shows them: each with a mnemonic letter, so
// that Alt with the letter runs it. A text without one gets its first letter
// that no other command has, and is shown the same: the mark only
// underlines the letter.
std::vector<QString> menu_texts(const std::vector<MenuItem>& items) {
  std::vector<QString> texts;
  for (const MenuItem& item : items) texts.push_back(QString::fromStdString(item.text));
  QString taken;
  for (const QString& text : texts)
    if (const qsizetype mark = mnemonic_mark(text); mark >= 0) taken += text[mark + 1].toUpper();
  for (QString& text : texts) {
    if (mnemonic_mark(text) >= 0) continue;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar letter = text[i];
      if (letter.isLetterOrNumber() && !taken.contains(letter.toUpper())) {
        taken += letter.toUpper();
        text.insert(i, QLatin1Char('&'));
        break;
      }
    }
  }
  return texts;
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

  std::vector<MenuItem> commands;
  for (const MenuItem& item : menu.items)
    if (!item.separator && !item.is_popup()) commands.push_back(item);  // the plot menu is a row of commands
  const std::vector<QString> texts = menu_texts(commands);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const MenuItem& item = commands[i];
    QAction* action = menuBar()->addAction(texts[i]);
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
  // The first primitive added after the program has taken an event starts a new picture and clears
  // the old one. Two curves drawn in answer to one button press thus share a picture, and drawing
  // after the next press replaces both.
  if (picture_count_ == 0 || events_taken != picture_events_taken_) {
    scene_.items.clear();
    picture_events_taken_ = events_taken;
    ++picture_count_;
  }
  scene_.items.push_back(std::move(primitive));
  canvas_->update();
}

// F10 opens the menu bar as Alt does: the first command highlighted, the
// arrow keys move, Enter runs the command, Esc leaves.
void PlotWindow::keyPressEvent(QKeyEvent* event) {
  QMenuBar* bar = menuBar();
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && !bar->actions().isEmpty()) {
    bar->setFocus(Qt::MenuBarFocusReason);
    bar->setActiveAction(bar->actions().first());
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void PlotWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open; closing is left to the program, which receives
  // CloseRequest.
  event->ignore();
  post_event(CloseRequest, handle_, 0, 0);
}

void PlotWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  post_event(Expose, handle_, 0, 0);
}

void PlotWindow::canvas_resized(QSize old_size, QSize new_size) {
  // The constructor's own resize comes while the window is hidden and posts nothing.
  if (!isVisible() || !old_size.isValid() || old_size == new_size) return;
  post_event(Resize, handle_, new_size.width(), new_size.height());
}

}  // namespace kit
