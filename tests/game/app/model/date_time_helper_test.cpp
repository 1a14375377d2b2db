/*
 * Checks the conversion of a millisecond timestamp, with an optional number of days added, into a
 * moment in time. Ordinary and negative values are compared with the epoch, and values at and
 * beyond both ends of the calendar must throw.
 */
#include "game/app/model/date_time_helper.h"

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace corvane::app {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using namespace std::chrono_literals;

TEST(DateTimeHelperTest, TimestampsCountMillisecondsFromTheStartOf1970InUtc) {
  const Instant epoch = sys_days(std::chrono::year(1970) / 1 / 1);
  EXPECT_EQ(DateTimeHelper::ToDateTime(0, false), epoch);
  // 86,400,000 milliseconds are one day, and the second argument adds another.
  EXPECT_EQ(DateTimeHelper::ToDateTime(86'400'000, 1, false), epoch + days(2));
  EXPECT_EQ(DateTimeHelper::ToDateTime(1'500, false), epoch + 1500ms);
  EXPECT_EQ(DateTimeHelper::ToDateTime(-1, false), epoch - 1ms);
  EXPECT_EQ(DateTimeHelper::ToDateTime(0, -1, false), epoch - days(1));
}

// The calendar ends with the years 1 and 9999; anything beyond them, however far, is refused rather than wrapped.
TEST(DateTimeHelperTest, AMomentOutsideTheYears1To9999IsRefused) {
  // One millisecond before the year 10000 begins, so one more millisecond or one more day is
  // already too much.
  const std::int64_t lastMillisecond = 253'402'300'799'999;
  EXPECT_EQ(DateTimeHelper::ToDateTime(lastMillisecond, false), sys_days(std::chrono::year(10000) / 1 / 1) - 1ms);
  EXPECT_THROW(DateTimeHelper::ToDateTime(lastMillisecond + 1, false), std::out_of_range);
  EXPECT_THROW(DateTimeHelper::ToDateTime(lastMillisecond, 1, false), std::out_of_range);
  // One millisecond before the year 1 begins.
  EXPECT_THROW(DateTimeHelper::ToDateTime(-62'135'596'800'001, false), std::out_of_range);
  // Adding a day at either end of the 64-bit range would overflow, so the refusal must not depend
  // on that sum.
  EXPECT_THROW(DateTimeHelper::ToDateTime(std::numeric_limits<std::int64_t>::max(), 1, false), std::out_of_range);
  EXPECT_THROW(DateTimeHelper::ToDateTime(std::numeric_limits<std::int64_t>::min(), -1, false), std::out_of_range);
}

}  // namespace
}  // namespace corvane::app
