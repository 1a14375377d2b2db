/*
 * Binds tasks, the day's progress rewards and their containers to field names, and turns the texts
 * they carry into typed values. The target screen and its option stay raw text in the task and are
 * resolved on demand, so a name unknown to the client does not stop the task from being read.
 */
#include "game/challenges/model/task.h"

#include "core/fields.h"
#include "core/text.h"

namespace corvane::challenges {
namespace {

/// A member by its exact name or by its number, else the value 0.
template <Enumeration E>
E ExactMember(std::string_view text) {
  // A text that is no number leaves this empty, and an empty optional equals no entry's value, so
  // such a text can match by name alone. The text "3" matches the entry whose value is 3.
  const auto number = ParseInt(text);
  for (const EnumEntry& entry : EnumEntries<E>()) {
    if (entry.Name == text || entry.Value == number) return static_cast<E>(entry.Value);
  }
  return E{};
}

}  // namespace

app::States Task::GotoView() const {
  // The empty text is handled first because ExactMember would turn it into the value 0, which is
  // not the same as None.
  return _gotoView.empty() ? app::States::None : ExactMember<app::States>(_gotoView);
}

GotoOptions Task::GotoOption() const {
  // Here an empty text needs no case of its own: it ends as the value 0, like an unknown one.
  return ExactMember<GotoOptions>(_gotoOption);
}

int DailyProgressionTask::ThresholdOf(std::string_view key) {
  // The key "3" gives 3. A key that is no number gives 0, and a step at 0 counts as reached from
  // the start.
  return ParseInt(key).value_or(0);
}

void CharacterRequirementData::Describe(Fields<CharacterRequirementData>& f) {
  f("minLevel", &CharacterRequirementData::MinLevel);
  f("maxLevel", &CharacterRequirementData::MaxLevel);
  f("minVIP", &CharacterRequirementData::MinVIP);
  f("maxVIP", &CharacterRequirementData::MaxVIP);
}

void Task::Describe(Fields<Task>& f) {
  f.Base<data::ISyncType>();
  f("taskID", &Task::TaskId);
  f("isLive", &Task::IsLive);
  f("isTemplate", &Task::IsTemplate);
  f("type", &Task::Type);
  f("taskType", &Task::TaskType);
  f("gotoView", &Task::_gotoView);
  f("gotoOption", &Task::_gotoOption);
  f("objectives", &Task::Objectives);
  f("minLevel", &Task::MinLevel);
  f("maxLevel", &Task::MaxLevel);
  f("minVIP", &Task::MinVIP);
  f("maxVIP", &Task::MaxVIP);
  f("rewards", &Task::Rewards);
  f("progress", &Task::Progress);
  f("requirement", &Task::Requirement);
  f("characterReq", &Task::CharacterRequirement);
  f("autoCompleteCost", &Task::AutoCompleteCost);
  f("collected", &Task::Collected);
  f("complete", &Task::Complete);
}

void DailyProgressionReward::Describe(Fields<DailyProgressionReward>& f) {
  f("rewardList", &DailyProgressionReward::Rewards);
  f("collected", &DailyProgressionReward::IsCollected);
}

void DailyProgressionTask::Describe(Fields<DailyProgressionTask>& f) {
  f("imageID", &DailyProgressionTask::ImageID);
  f("title", &DailyProgressionTask::Title);
  f("description", &DailyProgressionTask::Description);
  f("rewards", &DailyProgressionTask::Rewards);
  f("progress", &DailyProgressionTask::Progress);
  f("requirement", &DailyProgressionTask::Requirement);
}

void TasksDetails::Describe(Fields<TasksDetails>& f) {
  f("timeToReset", &TasksDetails::TimeTillReset);
  f("lastLevel", &TasksDetails::LastLevel);
  f("nextLevelTask", &TasksDetails::NextLevelTask);
  f("dailyTasks", &TasksDetails::DailyTasks);
  f("dailyRewards", &TasksDetails::DailyRewards);
}

void GeneralTasksData::Describe(Fields<GeneralTasksData>& f) {
  f("playerID", &GeneralTasksData::PlayerId);
  f("instanceID", &GeneralTasksData::InstanceId);
  f("generalTasks", &GeneralTasksData::GeneralTasks);
}

}  // namespace corvane::challenges
