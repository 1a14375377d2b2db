/*
 * Keeps the quest lines of each difficulty in _lines, with _diff naming the difficulty that calls
 * without one work on, and takes the player from a chosen quest to its battle and rewards. A fight
 * begins as a Challenge, is accepted on the backend by Reserve, and stays in _previous, from which
 * retry, the closing dialogue and the next quest are worked out. QuestLinesData turns the held
 * lines into tiles and refreshes the star counts on the way. The flags _requestingBattle and
 * _testing stop a second request or a second automated run from starting over a running one.
 */
#pragma once

#include "core/container.h"
#include "core/core_fwd.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/script_messages.h"
#include "game/battle/battle_fwd.h"
#include "game/challenges/challenges_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/tutorial_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::quests {

class IBackendQuestModule;
class QuestLineDialogueManager;
struct GetQuestLinesResponse;

/// Holds the quest lines and plays them. A service of the container; its topics each have a file.
class QuestService final : public Object, public IQuestService, public IInitializable {
 public:
  QuestService(IBackendQuestModule& questModule, data::ICloudSyncController& sync,
               Lazy<tutorial::IFTUEController> tutorial, Lazy<battle::IBattleController> battles, SignalBus& bus,
               backend::ICharacterController& character, backend::ITransactionController& transactions,
               items::IInventoryController& inventory, app::IAnalyticsController& analytics,
               items::ILootDropTableService& loot, backend::IGS_BattleModule& battleModule,
               data::UiAssetService& assets, Lazy<QuestLineDialogueManager> dialogues,
               Shared<platform::PlatformServices> platform);

  // quest_service.cpp
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;
  Difficulty CurrentDifficulty() const override { return _diff; }
  Async<QuestDifficultySelectorData> ChangeDifficulty(Difficulty difficulty) override;
  int CurrentDifficultyStars() const override { return _stars; }
  int CurrentDifficultyMaxStars() const override { return _maxStars; }
  // Returns the list for the current difficulty only, so the answer changes once ChangeDifficulty
  // has moved _diff.
  Lines QuestLines() const override { return LinesOf(_diff); }
  const std::map<Difficulty, Lines>& AllQuestLineDifficulties() const override { return _lines; }
  Async<std::optional<Lines>> GetQuestLinesAsync(bool doRequest) override;

  // quest_service_tiles.cpp
  std::vector<Shared<QuestData>> GetQuestsOfQuestLine(int questLineId) const override;
  // Not const, because building the tiles also recounts _stars and _maxStars and writes the total
  // into the current stage.
  std::vector<QuestLineTileData> QuestLinesData(std::optional<QuestLineLocation> focus = {}) override;
  items::QuestRewardsCollection GetQuestRewards(const QuestTileData& quest) const override;
  bool CheckQuestRestrictions(const std::vector<Shared<RestrictionData>>& restrictions) const override;
  int TotalCollectibleQuests() const override;
  int GetCollectibleQuestsFromQuestLine(int questLineId) const override;

  // quest_service_play.cpp
  Async<Shared<QuestLineData>> JoinQuestLine(int questLineId) override;
  Async<UnlockedQuest> UnlockQuest(int questLineId, int questId) override;
  // Without a locationDifficulty the current one is used. The result is true once the reservation
  // has been made and the formation view requested, not when the battle is won.
  Async<bool> InitiateChallenge(int challengeId, int questLineId, int questId, int requirementIndex,
                                std::optional<Difficulty> locationDifficulty = {}) override;
  Async<> AutoWin(int challengeId, int questLineId, int questId, int requirementIndex, int amount,
                  std::optional<Difficulty> locationDifficulty) override;
  // Gives the line's new current index from the answer, or nothing when the backend reports an
  // error or this difficulty has no entry in _lines.
  Async<std::optional<int>> CloseQuest(Difficulty diff, int questLineId, int questId, bool showRewards) override;
  std::optional<Challenge> PreviousChallenge() const override { return _previous; }
  void BattleEnded() override;
  bool RetryPreviousChallenge() override;

  // quest_service_next.cpp
  void InitiateNextChallenge() override { GoOn().Forget(); }
  bool HasNextQuest() override;
  bool IsNextQuestIncomplete() override;
  bool IsPreviousQuestIncomplete() override;
  Async<> InitiateChallengeContinous(int questLineId, std::optional<int> questId) override;

  // quest_service_stars.cpp
  Async<std::vector<QuestLineRewardData>> GetQuestLineRewardData(Difficulty difficulty) override;
  // Both arguments are outputs and are overwritten even when the result is false.
  bool HasAvailableQuestLineReward(int& index, int& currenStars) override;
  Async<bool> CollectQuestLineReward() override;

 private:
  // Tests for an entry, not for its content: a difficulty stored with an empty list still counts
  // as loaded.
  bool IsLoaded() const { return _lines.contains(_diff); }
  Lines LinesOf(Difficulty difficulty) const;
  Shared<QuestLineData> LineOf(int questLineId) const;
  Shared<QuestData> QuestOf(int questLineId, int questId) const;
  /// Null while the backend has sent none.
  DifficultyProgress::Stage* CurrentStage();
  void UpdateStageCompletion();
  void Take(const GetQuestLinesResponse& response);
  Async<> CloseFinishedQuests();
  std::string DifficultyKey() const;
  void SaveDifficulty() const;
  void ShowError(const backend::GSError& error) const;
  void AnnounceBattleCounter() const;

  void OnProgress(const challenges::MissionProgressChangedSignal& signal);
  void AnnounceChange(int questLineId, int questId);
  void OnChallengeComplete(const backend::ScriptMessage& message);

  std::vector<QuestTileData> QuestTilesOf(const QuestLineData& line, std::optional<int> focusedQuest) const;
  bool Meets(const Shared<RestrictionData>& restriction) const;

  // Clears _requestingBattle when it ends, whatever the result, so a caller that sets the flag
  // first need not reset it.
  Async<bool> Accept(Challenge challenge);
  /// Accepts it on the backend and remembers it as the last; on a refusal shows the error and gives none.
  Async<Shared<battle::ReservationData>> Reserve(Challenge challenge);
  void HandOverReservation(const Challenge& challenge, Shared<battle::ReservationData> reservation);
  /// Ends when the dialogue has closed, and at once when there is none to show.
  Async<> ShowDialogue(int questLineId, int questId, bool outro);
  // Changes only the held data; CloseQuest calls it after the backend has answered.
  void MarkClosed(QuestLineData& line, int questId);

  Async<> GoOn();
  /// These join and unlock what they must. None when the way is barred.
  Async<std::optional<Challenge>> OpenChallengeAfter(Challenge previous);
  // Without a questId the first quest of the line is taken.
  Async<std::optional<Challenge>> OpenChallenge(int questLineId, std::optional<int> questId);
  /// Empty after the last of the line, or of the difficulty.
  Shared<QuestData> QuestAfter(const Challenge& challenge) const;
  // Looks only within the current difficulty; moving on to a harder one is left to the callers.
  Shared<QuestLineData> LineAfter(int questLineId) const;
  Async<bool> FightUnseen(Challenge challenge);

  /// Empty for a difficulty without a track.
  std::vector<RewardList> StarSteps(Difficulty difficulty) const;

  // The plain references are not owned, so whatever they refer to has to outlive this service.
  IBackendQuestModule& _questModule;
  data::ICloudSyncController& _sync;
  Lazy<tutorial::IFTUEController> _tutorial;
  Lazy<battle::IBattleController> _battles;
  SignalBus& _bus;
  backend::ICharacterController& _character;
  backend::ITransactionController& _transactions;
  items::IInventoryController& _inventory;
  app::IAnalyticsController& _analytics;
  items::ILootDropTableService& _loot;
  backend::IGS_BattleModule& _battleModule;
  data::UiAssetService& _assets;
  Lazy<QuestLineDialogueManager> _dialogues;
  Shared<platform::PlatformServices> _platform;

  // JoinQuestLine swaps a whole record in here and UnlockQuest swaps a quest inside one, so a
  // pointer taken before either call may show the older state.
  std::map<Difficulty, Lines> _lines;
  // The stars and the collected reward steps of each difficulty. The length of a stage's
  // CurrentRewardList doubles as the index of the next step to collect.
  DifficultyProgress _progress;
  // Set by Reserve before the backend has answered, so it can name a challenge that was refused.
  // Empty until the first attempt.
  std::optional<Challenge> _previous;
  Difficulty _diff = Difficulty::Easy;
  // Sums over all lines of the current difficulty, as of the last QuestLinesData call that found
  // it loaded.
  int _stars = 0;
  int _maxStars = 0;
  // True from the request for a battle until Accept or GoOn ends; InitiateChallenge and GoOn do
  // nothing while it is set.
  bool _requestingBattle = false;
  /// The automated run is under way; it shows no dialogues.
  bool _testing = false;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::quests
