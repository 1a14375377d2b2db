/*
 * Checks the rules that count, order and measure tasks and their progress rewards, on plain data
 * without a controller. Delivery parses the same tasks and steps anew for each call, so no test
 * can disturb another's input.
 */
#include "game/challenges/model/task_rules.h"

#include <gtest/gtest.h>

#include "core/codec.h"
#include "core/fields.h"

namespace corvane::challenges {
namespace {

TasksDetails Delivery() {
  return FromJson<TasksDetails>(ParseJson(R"({
    "dailyTasks": {
      "a": {"taskID": 1, "progress": 1, "requirement": 4},
      "b": {"taskID": 2, "progress": 2, "requirement": 2, "complete": true, "collected": true},
      "c": {"taskID": 3, "progress": 3, "requirement": 4},
      "d": {"taskID": 9999, "complete": true},
      "e": {"taskID": 5, "progress": 2, "requirement": 8}},
    "dailyRewards": {"rewards": {"10": {}, "2": {"collected": true}, "5": {}, "first": {}}}})"));
}

TEST(TaskRules, TheTutorialsTaskDoesNotCountTowardsProgressRewards) {
  // Tasks 2 and 9999 are both complete; 9999 is left out, while 2 counts although it is collected.
  EXPECT_EQ(CompletedTasks(Delivery().DailyTasks), 1);
}

TEST(TaskRules, OpenStepsRiseByNumberAndAKeyThatIsNoneCountsAsZero) {
  std::vector<int> thresholds;
  for (const ProgressStep& step : OpenProgressSteps(Delivery())) thresholds.push_back(step.Threshold);
  // Step 2 is collected and so no longer open. Sorted as text, 10 would come before 5.
  EXPECT_EQ(thresholds, (std::vector{0, 5, 10}));
}

TEST(TaskRules, AStepIsReachedAtItsThresholdAndAStepAtZeroFromTheStart) {
  const struct {
    int Completed, Threshold;
    bool Reached;
    // Never above 1, as 6 of 5 shows; a threshold of zero gives 1 without a division.
    float Fill;
  } cases[] = {{0, 0, true, 1},      {2, 0, true, 1}, {0, 3, false, 0},
               {1, 4, false, 0.25F}, {4, 4, true, 1}, {6, 5, true, 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Completed << " of " << each.Threshold);
    EXPECT_EQ(Reached(each.Completed, each.Threshold), each.Reached);
    EXPECT_FLOAT_EQ(ProgressFill(each.Completed, each.Threshold), each.Fill);
  }
}

TEST(TaskRules, TheTwoScreensListInOppositeDirections) {
  // Task 9999, complete and uncollected, leads; 3 of 4 goes before 2 of 8 and 1 of 4, and the
  // collected task ends the list.
  EXPECT_EQ(DailyOrder(Delivery().DailyTasks), (std::vector{9999, 3, 5, 1, 2}));
  std::vector<int> ids;
  for (const Shared<Task>& task : GeneralOrder(Delivery().DailyTasks)) ids.push_back(task->TaskId);
  EXPECT_EQ(ids, (std::vector{2, 1, 5, 3, 9999}));
}

}  // namespace
}  // namespace corvane::challenges
