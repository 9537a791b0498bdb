// Starting, closing down and ending the program through the kit.

#include "kit/program.hpp"

#include <gtest/gtest.h>

#include "kit/dialogs.hpp"
#include "kit/event_queue.hpp"
#include "kit/events.hpp"
#include "kit/testing.hpp"

namespace {

namespace kt = kit::testing;

// The loop covers a zero and a nonzero status, since end_program must unwind by throwing for
// success as well as for failure.
TEST(Program, EndProgramUnwindsWithItsStatus) {
  for (int status : {0, 1}) {
    SCOPED_TRACE(status);
    try {
      kit::end_program(status);
      // Without this line a normal return would pass unnoticed, because the check in the handler
      // would not run.
      ADD_FAILURE() << "end_program returned";
    } catch (const kit::ProgramEnd& end) {
      EXPECT_EQ(end.status, status);
    }
  }
}

TEST(Program, CloseDownUnloadsEveryDialogAndEmptiesTheQueue) {
  kit::initialise_kit(" ");
  kit::WDialogLoad(101);
  kit::WDialogShow(-1, -1, 0, kit::Modeless);
  // Leaves an event waiting, so that the empty queue after closing down proves something.
  kit::post_event(kit::PushButton, 101, 1002, 0);
  kit::close_down_kit();
  EXPECT_FALSE(kt::dialog_loaded(101));
  EXPECT_EQ(kt::current_dialog(), 0);
  EXPECT_TRUE(kt::queued_events().empty());
  kit::initialise_kit(" ");  // a second start finds the kit ready
  kit::WDialogLoad(101);
  EXPECT_TRUE(kt::dialog_loaded(101));
}

TEST(Program, FieldChangesAreDroppedUntilEnabledAndAfterDisabled) {
  // The filter works at posting: this event does not turn up once the type is enabled, and
  // disabling the type later leaves the one already queued in place.
  kit::post_event(kit::FieldChanged, 101, 1015, 1031);
  EXPECT_TRUE(kt::queued_events().empty());
  kit::enable_message_type(kit::FieldChanged, 1);
  kit::post_event(kit::FieldChanged, 101, 1015, 1031);
  kit::post_event(kit::PushButton, 101, 2, 0);
  kit::enable_message_type(kit::FieldChanged, 0);
  kit::post_event(kit::FieldChanged, 101, 1031, 1031);
  EXPECT_EQ(kt::queued_events(), (std::vector<kt::QueuedEvent>{{kit::FieldChanged, 101, 1015, 1031},
                                                               {kit::PushButton, 101, 2, 0}}));
  int type = 0;
  kit::Message message;
  kit::wait_for_message(type, message);  // a queued event comes without a wait
  EXPECT_EQ(type, kit::FieldChanged);
  // The event was posted with three numbers, and the fourth value reads as zero.
  EXPECT_EQ(message.values[3], 0);
  kit::clear_events();
  EXPECT_TRUE(kt::queued_events().empty());
}

}  // namespace
