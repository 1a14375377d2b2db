#pragma once

#include <map>
#include <set>
#include <string>

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/object.h"
#include "core/owned.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/battle/battle_fwd.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/challenges/model/calendar_responses.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/items_fwd.h"
#include "game/items/model/loot_tables.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

/// Holds the synced ladders and the player's state of today's, and builds from both one card for each ladder and day
/// of the coming week. Cards change in place after battles and unlocks; a fetch or a sync builds a new list. A service
/// of the container, started after the lounge has appeared.
class ChallengeController final : public Object, public IChallengeController, public items::IInventoryObserver {
 public:
  static constexpr std::string_view EventIconSuffix = "_Icon";

  ChallengeController(backend::IGS_CalendarChallengeModule& module, data::ICloudSyncController& sync,
                      Lazy<battle::IBattleController> battles, backend::ICharacterController& character,
                      items::IInventoryController& inventory, items::ILootDropTableService& loot,
                      economy::IRewardAssetService& rewardAssets, backend::ITransactionController& transactions,
                      Lazy<app::IStateMachineController> screens, Lazy<data::UiAssetService> uiAssets, SignalBus& bus);
  ~ChallengeController() override;

  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  Async<> AutoWin(int challenge, int calendar, int stage, int amount) override;
  Async<> AcceptChallenge(int challenge, int calendar, int stage) override;
  Async<> GetCalendarChallenges() override;
  void SyncState(const Shared<CalendarChallengeDetails>& details) override;
  Async<Shared<ChallengeCardData>> UnlockChallengeStage(int calendarId) override;
  void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>& outcome) override;
  const Cards& Data() const override { return _cards ? *_cards : _none; }
  std::optional<Payload> PreviousChallenge() const override { return _previous; }
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                        Shared<quests::RestrictionData>& notMet) const override;
  bool RetryPreviousChallenge() override;

  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  /// The unmet requirements of a ladder, in order.
  Requirements CheckRequirements(const CalendarChallenge& challenge);

 private:
  /// What one build loads once, however many cards use it.
  struct BuildCaches {
    std::map<std::int64_t, std::pair<std::string, std::vector<Shared<items::Reward>>>> Rewards;
    std::map<std::string, engine::Sprite> Backgrounds;
    std::map<std::string, engine::Sprite> EventIcons;
  };

  Async<> BuildInterfaceData();
  Async<> FetchNextFrame();
  Async<> RefreshNextFrame();
  Async<Shared<ChallengeCardData>> CreateChallengeCardData(UpcomingCalendar day, Shared<CalendarChallenge> first,
                                                           std::vector<Shared<ChallengeStageCardData>> stages,
                                                           bool today, std::string lootTable,
                                                           Shared<BuildCaches> caches);
  /// A picture by its sprite name, loaded once a build; empty when the name is or there is no such sprite.
  Async<engine::Sprite> LoadBackground(std::string name, Shared<BuildCaches> caches);
  Async<engine::Sprite> LoadEventIcon(std::string key, Shared<BuildCaches> caches);
  void OnAcceptChallengeReceived(const battle::AcceptChallengeResponse& response, const Payload& payload);
  std::vector<std::set<int>> GetPlacementRequirements(std::int64_t calendarId) const;
  Shared<CalendarChallenge> Definition(std::int64_t calendarId) const;
  Shared<ChallengeCardData> CardOf(std::int64_t calendarId) const;
  CalendarChallengeStatus* StatusOf(std::int64_t calendarId) const;
  void RebuildInventoryIds();
  void OnPlayerStateSynced(const backend::CalendarChallengeStateSynced& synced);
  /// The ladders change at midnight (UTC), when the cards of later days count down to.
  void FetchAtMidnight();

  backend::IGS_CalendarChallengeModule& _module;
  data::ICloudSyncController& _sync;
  Lazy<battle::IBattleController> _battles;
  backend::ICharacterController& _character;
  items::IInventoryController& _inventory;
  items::ILootDropTableService& _loot;
  economy::IRewardAssetService& _rewardAssets;
  backend::ITransactionController& _transactions;
  Lazy<app::IStateMachineController> _screens;
  Lazy<data::UiAssetService> _uiAssets;
  SignalBus& _bus;

  std::vector<Shared<CalendarChallenge>> _challenges;
  std::vector<Shared<items::LootTableDropTable>> _dropTables;
  Owned<ui::KelmarTimer> _midnight;
  Shared<GetCalendarChallengesResponse> _response;
  Shared<Cards> _cards;
  /// Each build counts up, and one that finds itself overtaken gives way.
  int _build = 0;
  Cards _none;
  std::set<int> _inventoryIds;
  std::optional<Payload> _previous;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

/// The item ids that each requirement accepts, in order; empty for a requirement that names none.
std::vector<std::set<int>> GetRequirementItems(const CalendarChallenge& challenge);

}  // namespace corvane::challenges
