#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/async.h"
#include "engine/render/sprite.h"
#include "game/app/i_gs_initialize.h"
#include "game/battle/flow/model/challenge_data.h"
#include "game/items/model/quest_rewards_collection.h"
#include "game/quests/model/quest_tiles.h"

namespace corvane::quests {

/// One step of a difficulty's track of star rewards.
struct QuestLineRewardData {
  engine::Sprite Sprite;
  int StarsCount = 0;
  /// From the step before to this one, 0 to 1.
  float Progress = 0;
  bool Collected = false;
  bool Collectable = false;
  bool Current = false;
  bool Locked = false;
  std::vector<Shared<items::Reward>> Rewards;
};

/// The player's quest lines. Unless one is named, everything is about the current difficulty. A refused request is
/// shown to the player by the service itself. It fires `QuestUpdatedSignal`.
class IQuestService : public app::IGSInitialize {
 public:
  using Lines = std::vector<Shared<QuestLineData>>;
  using Challenge = battle::ChallengeData::QuestChallengePayload;

  struct UnlockedQuest {
    /// Empty after a failure.
    Shared<QuestData> Quest;
    int CurrentIndex = 0;
  };

  static constexpr int TUTORIAL_QUEST_ID = 50;

  virtual Difficulty CurrentDifficulty() const = 0;
  /// Refused, without a notice, until the difficulty before is complete.
  virtual Async<QuestDifficultySelectorData> ChangeDifficulty(Difficulty difficulty) = 0;
  /// As counted by the last `QuestLinesData`, and raised by awards since.
  virtual int CurrentDifficultyStars() const = 0;
  virtual int CurrentDifficultyMaxStars() const = 0;

  /// Empty until they are loaded.
  virtual Lines QuestLines() const = 0;
  virtual const std::map<Difficulty, Lines>& AllQuestLineDifficulties() const = 0;
  /// Asks the backend when told to, or when the lines are not loaded. None when that failed and none are held.
  virtual Async<std::optional<Lines>> GetQuestLinesAsync(bool doRequest) = 0;
  virtual std::vector<Shared<QuestData>> GetQuestsOfQuestLine(int questLineId) const = 0;
  /// The focus marks its quest, in place of the last one fought in that line.
  virtual std::vector<QuestLineTileData> QuestLinesData(std::optional<QuestLineLocation> focus = {}) = 0;
  virtual items::QuestRewardsCollection GetQuestRewards(const QuestTileData& quest) const = 0;
  virtual bool CheckQuestRestrictions(const std::vector<Shared<RestrictionData>>& restrictions) const = 0;
  /// Quests that are complete and not closed yet.
  virtual int TotalCollectibleQuests() const = 0;
  virtual int GetCollectibleQuestsFromQuestLine(int questLineId) const = 0;

  /// Empty after a failure.
  virtual Async<Shared<QuestLineData>> JoinQuestLine(int questLineId) = 0;
  /// Closes the quest before it first, if that still waits.
  virtual Async<UnlockedQuest> UnlockQuest(int questLineId, int questId) = 0;
  /// Reserves the battle, shows the intro and opens the formation screen. False when the backend refused, and when
  /// another challenge is being requested.
  virtual Async<bool> InitiateChallenge(int challengeId, int questLineId, int questId, int requirementIndex,
                                        std::optional<Difficulty> locationDifficulty = {}) = 0;
  virtual Async<> AutoWin(int challengeId, int questLineId, int questId, int requirementIndex, int amount,
                          std::optional<Difficulty> locationDifficulty = {}) = 0;
  /// Collects a complete quest, and answers its line's new current index. Failures are not shown.
  virtual Async<std::optional<int>> CloseQuest(Difficulty diff, int questLineId, int questId, bool showRewards) = 0;
  /// Plays one quest after another, without screens, until a battle is lost. For developers.
  virtual Async<> InitiateChallengeContinous(int questLineId, std::optional<int> questId) = 0;

  // After a battle.

  /// The last challenge that was requested; a change of difficulty forgets it.
  virtual std::optional<Challenge> PreviousChallenge() const = 0;
  /// Shows the outro of a quest that is now complete.
  virtual void BattleEnded() = 0;
  /// False when there is none.
  virtual bool RetryPreviousChallenge() = 0;
  /// Joins, unlocks and changes the difficulty as far as that takes.
  virtual void InitiateNextChallenge() = 0;
  virtual bool HasNextQuest() = 0;
  virtual bool IsNextQuestIncomplete() = 0;
  virtual bool IsPreviousQuestIncomplete() = 0;

  // Star rewards.

  virtual Async<std::vector<QuestLineRewardData>> GetQuestLineRewardData(Difficulty difficulty) = 0;
  /// Whether the next step can be collected. Either figure is -1 where it does not apply.
  virtual bool HasAvailableQuestLineReward(int& index, int& currenStars) = 0;
  virtual Async<bool> CollectQuestLineReward() = 0;
};

}  // namespace corvane::quests
