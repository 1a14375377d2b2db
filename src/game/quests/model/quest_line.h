#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/numbers.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/quests/model/quest_documents.h"

namespace corvane::quests {

enum class QuestLineState { Upcoming, Open, Active, Ended, Locked };

/// A quest with the player's state.
struct QuestData : QuestDataSynced {
  int Progress = 0;
  int RequirementCount = 0;
  bool IsOpen = false;
  bool IsComplete = false;
  int StarsAwarded = 0;
  float _enemyPower = 0;

  int EnemyPower() const { return TruncateToInt(_enemyPower); }
  std::string LocalizationId() const { return std::to_string(LocaId.value_or(Id)); }

  static void Describe(Fields<QuestData>& f);
};

/// A line's quests in their order, under keys that mean nothing to the client.
using QuestCollection = OrderedMap<std::string, Shared<QuestData>>;

/// A quest line with the player's state. Dates are Unix milliseconds.
struct QuestLineData {
  int Id = 0;
  std::optional<int> LocaID;
  std::vector<std::string> Tags;
  std::vector<int> QuestIds;
  std::optional<int> PrevQuestLineID;
  quests::QuestCollection QuestCollection;
  std::optional<int> CurrentIndex;
  std::optional<bool> IsCompleted;
  std::int64_t UpcomingDate = 0;
  std::int64_t StartDate = 0;
  std::int64_t EndDate = 0;
  std::int64_t ExpireDate = 0;
  std::string _state;

  /// Throws for a word that is no state.
  QuestLineState State() const;
  std::string LocalizationId() const { return std::to_string(LocaID.value_or(Id)); }
  std::string ToString() const;

  static void Describe(Fields<QuestLineData>& f);
};

/// The quest lines of one difficulty.
struct QuestLinesCollection {
  std::vector<Shared<QuestLineData>> OpenQuestLines;
  std::vector<Shared<QuestLineData>> ActiveQuestLines;
  std::vector<Shared<QuestLineData>> EndedQuestLines;
  Difficulty DifficultyLevel = Difficulty::Easy;

  /// All of them, by id.
  std::vector<Shared<QuestLineData>> QuestLines() const;

  static void Describe(Fields<QuestLinesCollection>& f);
};

struct DifficultyProgress {
  struct Stage {
    bool Unlocked = false;
    int CurrentStars = 0;
    bool IsComplete = false;
    std::vector<int> CurrentRewardList;  ///< The star rewards collected so far.

    /// Three lines, "Unlocked : true" and so on.
    std::string ToString() const;

    static void Describe(Fields<Stage>& f);
  };

  /// By the difficulty's number.
  OrderedMap<std::string, Stage> Stages;

  /// A difficulty that is missing reads as locked.
  Stage operator[](Difficulty difficulty) const { return Stages.ValueOr(KeyOf(difficulty)); }
  static std::string KeyOf(Difficulty difficulty) { return std::to_string(static_cast<int>(difficulty)); }

  /// Each difficulty's key on a line of its own, its stage below.
  std::string ToString() const;

  static void Describe(Fields<DifficultyProgress>& f);
};

struct QuestDifficultyState {
  bool Active = false;
  bool Enabled = false;
};

struct QuestDifficultySelectorData {
  QuestDifficultySelectorData(bool changed, Difficulty current, const DifficultyProgress& progress);

  bool Changed;
  QuestDifficultyState Easy;
  QuestDifficultyState Medium;
  QuestDifficultyState Hard;
};

}  // namespace corvane::quests
