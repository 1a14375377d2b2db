/*
 * Feeds reward steps to QuestLineReward::MarksOf and compares whole sets of marks, so an extra
 * mark fails as well as a missing one.
 */
#include "game/quests/screens/star_track.h"

#include <gtest/gtest.h>

namespace corvane::quests {
namespace {

TEST(StarTrackTest, AStepShowsTheMarksOfItsState) {
  using Marks = QuestLineReward::Marks;
  struct Case {
    const char* name;
    QuestLineRewardData step;
    Marks marks;
  };
  // Collectable outranks Locked: with both set only Collect shows. Current with Locked gives
  // LockedActive in place of Locked.
  const Case cases[] = {
      {"collected", {.Collected = true}, {.Collected = true}},
      {"reached", {.Collectable = true, .Current = true}, {.Collect = true}},
      {"ahead", {.Locked = true}, {.Locked = true}},
      {"next but closed", {.Current = true, .Locked = true}, {.LockedActive = true}},
      {"next, closed and reached", {.Collectable = true, .Current = true, .Locked = true}, {.Collect = true}},
  };
  for (const Case& c : cases) EXPECT_EQ(QuestLineReward::MarksOf(c.step), c.marks) << c.name;
}

}  // namespace
}  // namespace corvane::quests
