// The plot window: its frame and menu, the events it posts, and the picture
// it keeps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/graphics/plot_window.hpp"
#include "kit/graphics/presentation_graphics.hpp"
#include "kit/graphics/scene_painter.hpp"
#include "kit/graphics/window_probe.hpp"
#include "kit/graphics/windows.hpp"
#include "kit/testing.hpp"

namespace kit {
namespace {

using testing::queued_events;
using testing::QueuedEvent;

// Opens plot windows through WindowOpenChild and looks at them from outside, by handle, through
// the probes in testing. A step is a kit call or a simulated user action, then process_events
// where Qt has something to deliver, then a comparison of the event queue or of the scene recorded
// for a handle. The queue carries over from step to step, so a test that wants to see its own
// events first clears what opening the window posted. Drawing calls name no window: they go to the
// one last given to IGrSelect.
constexpr int plot_menu = 30001;

class PlotWindowTest : public ::testing::Test {
 protected:
  // Closing every window frees the handle numbers, and the handle test counts on 1 being free when
  // it starts.
  ~PlotWindowTest() override { close_all_child_windows(); }
  int open(int width = 640, int height = 320) {
    int handle = 0;
    WindowOpenChild(handle, 3, width, height, plot_menu, "Plot");
    return handle;
  }
};

TEST_F(PlotWindowTest, OpensCentredWithItsTitleClientAreaFrameAndMenuBar) {
  const int handle = open(819, 409);
  EXPECT_GT(handle, 0);
  EXPECT_EQ(testing::window_title(handle), "Plot");
  // The size asked for is that of the client area, without title bar, menu or frame.
  EXPECT_EQ(testing::window_client_size(handle), (testing::ClientSize{819, 409}));
  EXPECT_TRUE(testing::window_has_minimise_box(handle));
  EXPECT_FALSE(testing::window_has_maximise_box(handle));
  EXPECT_EQ(testing::window_menu_texts(handle), (std::vector<std::string>{"HardCopy", "Exit"}));

  PlotWindow* window = plot_window(handle);
  // An ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE((window->geometry().center() - centre).manhattanLength(), 4);  // rounding of odd sizes
}

TEST_F(PlotWindowTest, HandlesAreSmallPositiveNumbersReusedAfterClosing) {
  const int first = open(), second = open();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  WindowCloseChild(first);
  EXPECT_FALSE(testing::window_open(first));
  EXPECT_TRUE(testing::window_open(second));
  // With 1 closed and 2 still open, the next window takes the freed 1, not 3.
  EXPECT_EQ(open(), 1);
}

TEST_F(PlotWindowTest, ShowingPostsAnExposeAndUserActionsPostTheirEvents) {
  const int handle = open();
  testing::process_events();
  // The fields are type, window, first and second value; showing the window leaves exactly one
  // expose, type 7.
  EXPECT_EQ(queued_events(), (std::vector<QueuedEvent>{{7, handle, 0, 0}}));
  testing::reset();  // empties the queue and closes the window
  EXPECT_FALSE(testing::window_open(handle));

  const int again = open();
  testing::process_events();
  clear_events();
  testing::choose_window_menu(again, 1027);
  testing::choose_window_menu(again, 1026);
  testing::press_window_close_box(again);
  testing::resize_window_client(again, 500, 250);
  testing::process_events();
  // In the order of the actions: both menu commands with their ids as first value, the close box
  // with no values, and the resize with the new client width and height.
  EXPECT_EQ(queued_events(),
            (std::vector<QueuedEvent>{
                {2, again, 1027, 0}, {2, again, 1026, 0}, {9, again, 0, 0}, {8, again, 500, 250}}));
  EXPECT_TRUE(plot_window(again)->isVisible());  // the close box leaves closing to the program
}

TEST_F(PlotWindowTest, RepaintingPostsNothing) {
  const int handle = open();
  testing::process_events();
  clear_events();
  testing::repaint_window(handle);
  // update() merely schedules a paint, which process_events then carries out, so this covers a
  // second way to repaint.
  plot_window(handle)->update();
  testing::process_events();
  EXPECT_TRUE(queued_events().empty());
}

TEST_F(PlotWindowTest, DrawingAfterTheProgramTookAnEventStartsANewPicture) {
  const int handle = open();
  IGrSelect(1, handle);
  draw_plot_frame();
  draw_axes();
  testing::process_events();
  EXPECT_EQ(testing::window_scene(handle).items.size(), 2u);  // one turn: one picture
  int type = 0;
  Message message;
  // Taking a message is what ends the turn. The process_events above did not, so frame and axes
  // share one picture, while the frame drawn after this line replaces them and leaves one item.
  wait_for_message(type, message);  // the expose of the opening
  EXPECT_EQ(type, Expose);
  draw_plot_frame();
  EXPECT_EQ(testing::window_scene(handle).items.size(), 1u);
  EXPECT_EQ(testing::window_picture_count(handle), 2);
  testing::repaint_window(handle);
  EXPECT_EQ(testing::window_picture_count(handle), 2);  // painting draws the picture kept
}

TEST_F(PlotWindowTest, TheWindowShowsItsPictureAtItsSizeAndHasTheFocus) {
  const int handle = open(600, 300);
  IGrSelect(1, handle);
  IGrArea(0.05f, 0, 0.95f, 0.95f);
  IGrColourN(31);
  draw_plot_frame();
  draw_plot_title("Plot window", "C");
  testing::process_events();
  PlotWindow* window = plot_window(handle);
  EXPECT_EQ(QApplication::activeWindow(), window);
  // QImage counts images of different formats as unequal, so the grabbed picture is brought to a
  // fixed format before the comparison.
  const QImage shown = window->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, render_scene_image(testing::window_scene(handle), 600, 300));
  // Going from 600 by 300 to 400 by 400 changes the proportions too, so stretching the old pixels
  // would not match.
  testing::resize_window_client(handle, 400, 400);  // the same picture, laid out anew
  const QImage resized = window->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(resized, render_scene_image(testing::window_scene(handle), 400, 400));
}

TEST_F(PlotWindowTest, DrawingGoesToTheSelectedWindowAndNowhereOnceItCloses) {
  const int first = open(), second = open();
  IGrSelect(1, second);
  draw_plot_frame();
  EXPECT_TRUE(testing::window_scene(first).items.empty());
  EXPECT_EQ(testing::window_scene(second).items.size(), 1u);
  WindowCloseChild(second);
  // The closed window was the selected one. Drawing is then dropped without an error and does not
  // fall back to the window still open.
  EXPECT_NO_THROW(draw_plot_frame());
  EXPECT_TRUE(testing::window_scene(first).items.empty());
}

TEST_F(PlotWindowTest, ScreenInfoGivesTheScreenSize) {
  // geometry() is the whole screen; availableGeometry() would leave out task bars and the like.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(query_screen_info(1), screen.width());
  EXPECT_EQ(query_screen_info(2), screen.height());
}

}  // namespace
}  // namespace kit
