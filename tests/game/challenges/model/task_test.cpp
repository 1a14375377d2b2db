/*
 * Checks how tasks are read from JSON: the objectives as typed objects, and the shortcut and
 * screen as enum values converted from text.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/challenges/model/task_responses.h"

namespace corvane::challenges {
namespace {

using app::States;

TEST(TaskTest, ReadsTheDaysTasksWithTheirObjectives) {
  const auto response = FromJsonText<GetTasksResponse>(R"({"taskDetails": {"timeToReset": 90.5,
    "dailyTasks": {"b": {"taskID": 7, "gotoOption": "Upgrade",
                         "objectives": [{"use": "onBattle", "targetItemID": 5, "condition": {"count": 3}}]}},
    "dailyRewards": {"rewards": {"3": {"collected": true, "rewardList": [{"type": "currency", "amount": 5}]}}}}})");

  const Task& task = *response.TaskDetails->DailyTasks.at("b");
  EXPECT_EQ(task.TaskId, 7);
  EXPECT_EQ(task.GotoOption(), GotoOptions::Upgrade);
  // The "use" text chooses the objective's type, which As then has to match.
  EXPECT_EQ(task.Objectives.at(0).As<OnBattle>()->TargetItemId, 5);
  EXPECT_EQ(task.Objectives.at(0).As<OnBattle>()->Condition.Count, 3);
  EXPECT_TRUE(response.TaskDetails->DailyRewards->Rewards.at("3")->IsCollected);
  // An unknown objective makes the whole task unreadable instead of being dropped.
  EXPECT_THROW(FromJsonText<Task>(R"({"objectives": [{"use": "onSneeze"}]})"), JsonError);
}

TEST(TaskTest, LeadsOnlyToScreensThatExist) {
  // A screen may be given by exact name or by number. Wrong case or an unknown number yields the
  // default value without an error.
  const std::pair<const char*, States> cases[] = {
      {"Dailies", States::Dailies}, {"24", States::Dailies}, {"", States::None}, {"dailies", {}}, {"25", {}}};
  for (const auto& [text, screen] : cases) {
    EXPECT_EQ(FromJson<Task>(JsonObject{{"gotoView", text}}).GotoView(), screen) << text;
  }
}

}  // namespace
}  // namespace corvane::challenges
