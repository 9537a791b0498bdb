#pragma once
// Top-level windows: the hidden main frame and the plot windows.

#include <string_view>

namespace kit {

// Window flags.
inline constexpr int SystemMenu = 1;      //!< a plot window's system menu
inline constexpr int MinimiseBox = 2;     //!< a plot window's minimise box
inline constexpr int WindowHidden = 128;  //!< the main frame stays hidden

// IGrSelect's target type.
inline constexpr int GraphicsToWindow = 1;

// query_screen_info codes.
inline constexpr int ScreenWidth = 1;  //!< pixels
inline constexpr int ScreenHeight = 2;

struct WindowStyle {
  int flags = 0;  //!< WindowHidden or none
  int x = 0, y = 0, width = 0, height = 0;
  int menu = 0;
  std::string_view title;
};

void WindowOpen(const WindowStyle& style);  // the main frame; hidden with WindowHidden

// Opens a plot window: flags SystemMenu | MinimiseBox; centred; client
// area width x height pixels; menu bar from menu resource `menu`. Gives a
// small positive handle.
void WindowOpenChild(int& handle, int flags, int width, int height, int menu, std::string_view title);
void WindowCloseChild(int handle);
// Closes every window still open; close_down_kit calls it before Qt goes.
void close_all_child_windows();
void select_window(int handle);
void IGrSelect(int type, int handle);  // GraphicsToWindow: graphics go to window `handle`

int query_screen_info(int code);  // ScreenWidth or ScreenHeight

}  // namespace kit
