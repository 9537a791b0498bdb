#pragma once
// What tests see of the plot windows and what they do to them as a user
// would, through window handles. Qt-free, so tests of the program need no Qt.
// An unknown handle throws std::logic_error naming it.

#include <string>
#include <vector>

#include "kit/graphics/scene.hpp"

namespace kit::testing {

bool window_open(int handle);
std::string window_title(int handle);
struct ClientSize {
  int width = 0, height = 0;
  friend bool operator==(const ClientSize&, const ClientSize&) = default;
};
ClientSize window_client_size(int handle);
// The menu bar's commands, left to right, as shown (a mnemonic mark only
// underlines its letter).
std::vector<std::string> window_menu_texts(int handle);
std::string window_menu_highlight(int handle);  // the command highlighted from the keyboard; "" for none
bool window_menu_has_focus(int handle);
bool window_has_minimise_box(int handle);
bool window_has_maximise_box(int handle);

// The picture the window shows, and how many times the program began a new one.
const Scene& window_scene(int handle);
int window_picture_count(int handle);

// The handles of the windows that WindowCloseChild closed since the last
// forget_closed_windows, in the order of closing. The kit's reset and
// close-down keep them (their own closing is not listed), so a test reads
// them after a flow has ended.
std::vector<int> closed_windows();
void forget_closed_windows();

// User actions: a click on a menu-bar command, on the close box; dragging the
// frame to a new client size; the window system asking for a repaint.
void choose_window_menu(int handle, int command);
void press_window_close_box(int handle);
void resize_window_client(int handle, int width, int height);
void repaint_window(int handle);

}  // namespace kit::testing
