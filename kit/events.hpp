#pragma once
// Kit events: one queue for the whole program.
//
// Qt signals become kit events. A loop waits with wait_for_message and acts
// on the event types it knows, whatever window sent them; nested loops are
// ordinary calls.

#include <array>

namespace kit {

// Event types.
inline constexpr int MenuSelect = 2;  //!< first value: the menu command id
inline constexpr int PushButton = 3;  //!< first value: the control id; 2 for Esc and a close box
inline constexpr int Expose = 7;
inline constexpr int Resize = 8;
inline constexpr int CloseRequest = 9;   //!< a plot window's close box
inline constexpr int FieldChanged = 10;  //!< first: field changed or left; second: field with the focus

// Push buttons every dialog template has by these ids.
inline constexpr int OkButton = 1;
inline constexpr int CancelButton = 2;  //!< no template has one: Esc and the close box send it

// The record of 16 integers that comes with an event; the program reads the
// first three only.
struct Message {
  std::array<int, 16> values{};
  int window() const { return values[0]; }
  int first() const { return values[1]; }
  int second() const { return values[2]; }
};

// Delivery of event type `type` (only FieldChanged needs it) on (1) or off (0).
void enable_message_type(int type, int enable);

// Runs the Qt event loop until the queue holds an event, then takes the oldest.
void wait_for_message(int& type, Message& message);

}  // namespace kit
