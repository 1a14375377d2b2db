#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/app/model/states.h"
#include "game/challenges/model/objective.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/goto_options.h"
#include "game/items/model/reward.h"

namespace corvane::challenges {

/// What the item screen opens on when a task sends the player there.
using items::GotoOptions;

struct CharacterRequirementData {
  int MinLevel = 0;
  int MaxLevel = 0;
  int MinVIP = 0;
  int MaxVIP = 0;

  static void Describe(Fields<CharacterRequirementData>& f);
};

/// A daily or general task with the player's progress; without it, a document of "Tasks".
struct Task : data::ISyncType {
  enum class ETypes { Bounty, Research, Tech };
  static constexpr int TutorialTaskId = 9999;

  int TaskId = 0;
  bool IsLive = false;
  bool IsTemplate = false;
  int Type = 0;
  std::string TaskType;
  std::string _gotoView;
  std::string _gotoOption;
  std::vector<Shared<Objective>> Objectives;
  int MinLevel = 0;
  int MaxLevel = 0;
  int MinVIP = 0;
  int MaxVIP = 0;
  std::vector<Shared<items::Reward>> Rewards;
  std::int64_t Progress = 0;
  std::int64_t Requirement = 0;
  std::optional<CharacterRequirementData> CharacterRequirement;
  int AutoCompleteCost = 0;  ///< Sparks.
  bool Collected = false;
  bool Complete = false;

  /// `None` for a task that leads nowhere; `States{}`, which is no screen, for a text that names none.
  app::States GotoView() const;
  GotoOptions GotoOption() const;

  static void Describe(Fields<Task>& f);
};

using TaskCollection = OrderedMap<std::string, Shared<Task>>;

struct DailyProgressionReward {
  std::vector<Shared<items::Reward>> Rewards;
  bool IsCollected = false;

  static void Describe(Fields<DailyProgressionReward>& f);
};

/// The rewards for completing several of the day's tasks.
struct DailyProgressionTask {
  int ImageID = 0;
  int Title = 0;
  int Description = 0;
  OrderedMap<std::string, Shared<DailyProgressionReward>> Rewards;
  int Progress = 0;
  int Requirement = 0;

  /// The number of completed tasks at which the entry with this key of `rewards` can be collected.
  static int ThresholdOf(std::string_view key);

  static void Describe(Fields<DailyProgressionTask>& f);
};

struct TasksDetails {
  float TimeTillReset = 0;  ///< Seconds.
  int LastLevel = 0;
  int NextLevelTask = 0;
  TaskCollection DailyTasks;
  Shared<DailyProgressionTask> DailyRewards;

  static void Describe(Fields<TasksDetails>& f);
};

struct GeneralTasksData {
  std::string PlayerId;
  std::string InstanceId;
  TaskCollection GeneralTasks;

  static void Describe(Fields<GeneralTasksData>& f);
};

/// The terms of one task.
struct MissionDossier {
  std::string Type;
  std::string Title;
  std::string Description;
  std::string DescriptionShort;
  std::string Collected;
};

}  // namespace corvane::challenges
