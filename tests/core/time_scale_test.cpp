/*
 * Checks that several holds on the time scale combine and that each takes back its own change
 * alone. The holds multiply with each other and with the scale set directly, so 0 stops time
 * whatever the others say.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/time.h"
#include "core/time_scale_hold.h"
#include "support/test_loop.h"

namespace corvane {
namespace {

// Owners of the time scale with reasons of their own: each undoes its change alone, whatever the order.

TEST(TimeScaleHoldTest, EachHoldUndoesOnlyItsOwnChange) {
  test::TestLoop loop;
  TimeScaleHold replay;
  TimeScaleHold stop;

  replay.Set(2);
  EXPECT_EQ(Time::Scale(), 2);
  stop.Set(0);
  EXPECT_EQ(Time::Scale(), 0);
  // The new speed is remembered under the stop, and 4 shows once the stop is released.
  replay.Set(4);
  EXPECT_EQ(Time::Scale(), 0) << "a new speed lifted another owner's stop";
  stop.Release();
  EXPECT_EQ(Time::Scale(), 4) << "lifting the stop lost the replay's speed";

  stop.Set(0);
  replay.Release();
  EXPECT_EQ(Time::Scale(), 0) << "the replay's end lifted a stop that it did not make";
  stop.Release();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST(TimeScaleHoldTest, TheScaleSetWithoutAHoldComesBackWhenTheHoldsEnd) {
  test::TestLoop loop;
  Time::SetScale(0.5f);
  {
    // The optional allows the hold to be destroyed without a Release.
    std::optional<TimeScaleHold> replay;
    replay.emplace().Set(2);
    // 0.5 times 2.
    EXPECT_EQ(Time::Scale(), 1);
    replay.reset();
    EXPECT_EQ(Time::Scale(), 0.5f) << "a hold that went kept its change";
  }
  TimeScaleHold released;
  released.Release();
  EXPECT_EQ(Time::Scale(), 0.5f) << "a hold never taken changed the scale";
}

TEST(TimeScaleHoldTest, AHoldMayOutliveItsScheduler) {
  TimeScaleHold hold;
  {
    test::TestLoop first;
    hold.Set(0);
    EXPECT_TRUE(hold.IsHeld());
  }
  // The hold ends with its scheduler, and can then be set anew on the next one.
  EXPECT_FALSE(hold.IsHeld());
  test::TestLoop second;
  hold.Set(2);
  EXPECT_EQ(Time::Scale(), 2);
  hold.Release();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace corvane
