// What the quest screens draw: values that the quest service builds afresh at every call.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/shared.h"
#include "game/items/model/reward.h"
#include "game/quests/model/quest_line.h"

namespace corvane::quests {

inline constexpr int StarsPerQuest = 3;

/// As the data of a `ChangeViewSignal` for `QuestLines`, it opens that line and centres on that quest.
struct QuestLineLocation {
  static constexpr int NoQuest = -1;

  quests::Difficulty Difficulty = Difficulty::Easy;
  int Line = 0;
  int Quest = NoQuest;
};

struct ObjectiveRequirement {
  int Index = 0;
  Shared<challenges::Objective> Objective;
  int ObjectiveLocaId = 0;
};

struct ChallengeRequirement {
  int Index = 0;
  int Id = 0;
  bool Completed = false;
};

/// Empty for a requirement that cannot be shown, so that positions stay aligned.
using RequirementRow = std::variant<std::monostate, ObjectiveRequirement, ChallengeRequirement>;

/// One row for each requirement; none while the quest is locked.
std::vector<RequirementRow> RequirementRowsOf(const QuestData& quest);
/// The challenge of a quest that has exactly one, with its own place among the requirements.
std::optional<ChallengeRequirement> SingleChallengeOf(const QuestData& quest);
/// Whether a quest's only requirement is a challenge.
bool IsSingleChallengeQuest(const QuestData& quest);

struct QuestTileData {
  int Id = 0;
  /// Its place in the line, from 1.
  int Stage = 0;
  int Stars = 0;
  int EnemyPower = 0;
  int Line = 0;
  /// The id that the quest's terms go by.
  std::string LocalizationId;
  bool AutoWinAvailable = false;
  bool FirstTime = false;
  bool Locked = false;
  bool ReadyToUnlock = false;
  bool WasPreviousBattle = false;
  std::vector<Shared<items::Reward>> FeaturedRewards;
  std::vector<Shared<items::Reward>> Rewards;
  std::vector<RequirementRow> Requirements;
  /// Only those that are not met.
  std::vector<Shared<RestrictionData>> Restrictions;

  std::optional<ChallengeRequirement> FirstChallenge() const;
};

struct QuestLineTileData {
  int Id = 0;
  int Stars = 0;
  int StarsTotal = 0;
  /// The quests that are complete, of `StageTotal`.
  int Stage = 0;
  int StageTotal = 0;
  /// The translated title.
  std::string LocaName;
  /// The id that the line's terms and picture go by.
  std::string LocalizationId;
  bool Unlocked = false;
  bool ReadyToUnlock = false;
  /// None until the line is joined.
  std::vector<QuestTileData> Quests;
};

/// The tile with this id; an empty one, with the id 0, when there is none.
template <class Tile>
Tile TileWithId(const std::vector<Tile>& tiles, int id) {
  for (const Tile& tile : tiles) {
    if (tile.Id == id) return tile;
  }
  return {};
}

struct QuestUpdatedSignal {
  struct Change {
    QuestLineTileData Line;
    std::vector<QuestTileData> Quests;
  };

  /// Empty when anything may have changed.
  std::vector<Change> Data;
};

/// A quest was closed, and this one is next in its line.
struct ActiveQuestChangedSignal {
  int Index = 0;
  int QuestLineId = 0;
  int QuestId = 0;
};

}  // namespace corvane::quests
