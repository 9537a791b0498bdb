#pragma once
// Top-level windows: the hidden main frame and the plot windows.

#include <string_view>

namespace kit {

struct WindowStyle {
  int flags = 0;  //!< 128: hidden
  int x = 0, y = 0, width = 0, height = 0;
  int menu = 0;
  std::string_view title;
};

void WindowOpen(const WindowStyle& style);  // the main frame; hidden with flag 128

// Opens a plot window: flags 1 system menu, 2 minimise box; centred; client
// area width x height pixels; menu bar from menu resource `menu`. Gives a
// small positive handle.
void WindowOpenChild(int& handle, int flags, int width, int height, int menu, std::string_view title);
void WindowCloseChild(int handle);
// Closes every window still open; close_down_kit calls it before Qt goes.
void close_all_child_windows();
void select_window(int handle);
void IGrSelect(int type, int handle);  // type 1: graphics go to window `handle`

int query_screen_info(int code);  // 1: screen width in pixels, 2: height

}  // namespace kit
