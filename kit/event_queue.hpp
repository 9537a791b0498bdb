#pragma once
// The kit's own side of the event queue: widgets and windows post here.

namespace kit {

// Appends an event; wait_for_message returns it in order. Events of a type
// that is not enabled (FieldChanged before enable_message_type) are dropped.
void post_event(int type, int window, int first, int second);

// Drops every queued event (used when the kit closes down and between tests).
void clear_events();

}  // namespace kit
