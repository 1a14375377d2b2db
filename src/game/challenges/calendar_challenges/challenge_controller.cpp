/*
 * Fetches the calendar challenges, builds the cards for the screen from them and sends the
 * player's actions to the backend module. `InitializeAsync` reads definitions and drop tables from
 * the synced caches before it fetches, because `BuildInterfaceData` looks both up. A successful
 * fetch is kept in `_response`, sets the timer for the next midnight and starts a build, which
 * ends with a `ChallengeViewRefreshSignal`. `AcceptChallenge` notes the attempt in `_previous`, on
 * which `BattleEnded` and `RetryPreviousChallenge` depend. Unlocks and wins are written both to
 * the status in `_response`, which later builds read, and to the current cards.
 */
#include "game/challenges/calendar_challenges/challenge_controller.h"

#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "engine/text/localization.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/backend/modules/i_calendar_challenge_module.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/flow/model/outcome_data.h"
#include "game/challenges/model/challenge_collections.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/rewards/i_reward_asset_service.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/model/item_collections.h"
#include "game/ui/kelmar_timer.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::challenges {
namespace {

constexpr Logger ChallengeLog("CalendarChallenge :");

/// The controller's account of what it does, in builds that ask for it with LOG_CALENDAR_CHALLENGES.
template <class... Args>
void Trace([[maybe_unused]] fmt::format_string<Args...> format, [[maybe_unused]] Args&&... args) {
#ifdef LOG_CALENDAR_CHALLENGES
  // Without the macro the body is empty, but the arguments are still evaluated at the call, so
  // they should be cheap and free of side effects.
  ChallengeLog.Info(format, std::forward<Args>(args)...);
#endif
}
// The most days a build takes from the start of `UpcomingCalendar`; a shorter calendar is shown as
// it is.
constexpr int DaysShown = 7;

using quests::HasBasicItemRestriction;
using quests::HasItemRestriction;
using quests::MinLevelRestriction;
using quests::UniqueUnlockedRestriction;

// One id in common is enough. An empty `wanted` gives false, so callers test for an empty set
// first and treat it as nothing to demand.
bool SharesAny(const std::set<int>& wanted, const std::set<int>& held) {
  return std::ranges::any_of(wanted, [&](int id) { return held.contains(id); });
}

bool IsItemRequirement(const Shared<quests::RestrictionData>& requirement) {
  return requirement.As<HasBasicItemRestriction>() || requirement.As<HasItemRestriction>() ||
         requirement.As<UniqueUnlockedRestriction>();
}

}  // namespace

// Returns one set for each requirement, in the same order, with the ids of which any one will do.
// Callers index `Requirements` and the result with the same number.
std::vector<std::set<int>> GetRequirementItems(const CalendarChallenge& challenge) {
  std::vector<std::set<int>> sets;
  for (const auto& requirement : challenge.Requirements) {
    // Added before the null check, so that a null requirement, or one without items such as a
    // minimum level, still takes up its place with an empty set. Skipping it would shift all the
    // sets after it.
    std::set<int>& ids = sets.emplace_back();
    if (!requirement) continue;
    if (const auto basic = requirement.As<HasBasicItemRestriction>()) ids.insert(basic->ItemId);
    if (const auto item = requirement.As<HasItemRestriction>()) ids.insert(item->ItemId);
    if (const auto unique = requirement.As<UniqueUnlockedRestriction>()) {
      // A single id takes precedence; the list counts only when there is none.
      if (unique->ItemId) {
        ids.insert(*unique->ItemId);
      } else {
        ids.insert(unique->ItemIds.begin(), unique->ItemIds.end());
      }
    }
  }
  return sets;
}

ChallengeController::ChallengeController(backend::IGS_CalendarChallengeModule& module, data::ICloudSyncController& sync,
                                         Lazy<battle::IBattleController> battles,
                                         backend::ICharacterController& character,
                                         items::IInventoryController& inventory, items::ILootDropTableService& loot,
                                         economy::IRewardAssetService& rewardAssets,
                                         backend::ITransactionController& transactions,
                                         Lazy<app::IStateMachineController> screens,
                                         Lazy<data::UiAssetService> uiAssets, SignalBus& bus)
    : _module(module),
      _sync(sync),
      _battles(std::move(battles)),
      _character(character),
      _inventory(inventory),
      _loot(loot),
      _rewardAssets(rewardAssets),
      _transactions(transactions),
      _screens(std::move(screens)),
      _uiAssets(std::move(uiAssets)),
      _bus(bus) {
  // Registers this object itself with the inventory, so the destructor has to take it off again.
  _inventory.Subscribe(*this);
  _midnight = MakeOwned<ui::KelmarTimer>();
  // Each successful fetch sets this timer anew, so the calendar moves on at midnight UTC while the
  // game keeps running.
  _midnight->OnTimerComplete += {this, [this] { GetCalendarChallenges().Forget(); }};
  bus.Subscribe(this, &ChallengeController::OnPlayerStateSynced);
}

ChallengeController::~ChallengeController() {
  _inventory.Unsubscribe(*this);
}

Async<bool> ChallengeController::InitializeAsync() {
  // While this is false, `OnPlayerStateSynced` ignores incoming states, so no sync starts a build
  // on half-read definitions.
  _isInitialized = false;
  _isInitializing = true;
  // Cleared because this may run again after a failed start, and the lists would otherwise hold
  // each entry twice.
  _challenges.clear();
  for (auto& challenge : _sync.QueryAll<CalendarChallengesCache>()) {
    if (challenge) _challenges.push_back(std::move(challenge));
  }
  _dropTables.clear();
  for (const auto& table : _sync.QueryAll<items::LootTablesCache>()) {
    if (const auto drop = table.As<items::LootTableDropTable>()) _dropTables.push_back(drop);
  }
  // Returns once the answer is in, not once the cards are built: the build runs on by itself and
  // reports through the refresh signal.
  co_await GetCalendarChallenges();
  // Until a fetch has succeeded the screen has nothing to show, and starts this again when it opens.
  _isInitialized = static_cast<bool>(_response);
  _isInitializing = false;
  co_return _isInitialized;
}

Async<> ChallengeController::GetCalendarChallenges() {
  Trace("GetCalendarChallenges");
  const auto answer = co_await _module.GetCalendarChallenges();
  // On an error the former answer and its cards stay in use.
  if (answer.Error) {
    ChallengeLog.Error("{}", answer.Error->Code);
    co_return;
  }
  _response = answer.Data;
  FetchAtMidnight();
  BuildInterfaceData().Forget();
}

// The next midnight strictly after now: 21:30 gives 00:00 of the following day, and exactly 00:00
// gives a full day ahead, so a timer that ends on the stroke does not end again at once.
void ChallengeController::FetchAtMidnight() {
  const Instant now = Time::Now();
  const Instant midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  _midnight->SetTimer(now, midnight);
}

void ChallengeController::SyncState(const Shared<CalendarChallengeDetails>& details) {
  // Details sent along replace those of the held answer and need no fetch. Without them, or
  // without an answer to put them in, the whole calendar is fetched.
  if (details && _response) {
    _response->Details = details;
    BuildInterfaceData().Forget();
    return;
  }
  FetchNextFrame().Forget();
}

Async<> ChallengeController::FetchNextFrame() {
  co_await NextFrame();
  co_await GetCalendarChallenges();
}

Async<> ChallengeController::RefreshNextFrame() {
  co_await NextFrame();
  _bus.Fire(ChallengeViewRefreshSignal{});
}

void ChallengeController::OnPlayerStateSynced(const backend::CalendarChallengeStateSynced& synced) {
  // Before the start-up the definitions are not read yet, and the start-up fetches anyway.
  if (_isInitialized) SyncState(synced.Details);
}

Async<> ChallengeController::BuildInterfaceData() {
  // Builds can overlap, as each one waits for assets. The newest number wins: if build 4 is
  // waiting when build 5 starts, 4 finds `_build` at 5 after its wait and returns without adding a
  // card or firing the signal. A new `co_await` in here needs the same check after it.
  const int build = ++_build;
  const auto cards = MakeShared<Cards>();
  // The new list is put in place while still empty and fills card by card, so a lookup during a
  // build can miss a card that comes later. An overtaken build holds on to its own list and cannot
  // mix cards into the newer one.
  _cards = cards;
  // Shared by all days of this build and released with it, so a stage or picture that occurs again
  // is not looked up twice.
  const auto caches = MakeShared<BuildCaches>();
  // An answer without details plans no day.
  const Shared<CalendarChallengeDetails> details =
      _response->Details ? _response->Details : MakeShared<CalendarChallengeDetails>();
  // Refers into `details`, which the local pointer keeps alive across the waits even if
  // `SyncState` replaces the details in `_response` meanwhile.
  const auto& days = details->UpcomingCalendar;
  for (size_t c = 0; c < days.size() && c < DaysShown; ++c) {
    const UpcomingCalendar day = days[c];
    // Judged by the date in the answer, not by the clock of the device.
    const bool today = day.Date == details->DateChecked;
    for (const std::int64_t id : day.CalendarChallengeIDs) {
      const Shared<CalendarChallenge> first = Definition(id);
      // A ladder that this client does not know yet is left out; the others still show.
      if (!first) {
        ChallengeLog.Warning("No definition of calendar challenge {}", id);
        continue;
      }
      std::vector<Shared<ChallengeStageCardData>> stages;
      std::string lootTable;
      // The first stage has no predecessor, so today it counts as completed; on other days it does
      // not.
      bool previousCompleted = today;
      // Stays null for the days to come and for a challenge without a status entry. Its stages
      // then have no stars, no power and no reward previews, and are locked.
      const CalendarChallengeStatus* status = nullptr;
      if (today) {
        const auto& all = details->CalendarChallengeStatus;
        const auto found = std::ranges::find(all, id, &CalendarChallengeStatus::CalendarChallengeId);
        if (found != all.end()) status = &*found;
      }
      for (int i = 0; i < std::ssize(first->StageChallengeIDs); ++i) {
        const std::int64_t stageId = first->StageChallengeIDs[i];
        std::vector<Shared<items::Reward>> rewards;
        std::vector<ui::RewardPreviewData> visuals;
        if (const auto cached = caches->Rewards.find(stageId); cached != caches->Rewards.end()) {
          lootTable = cached->second.first;
          rewards = cached->second.second;
        } else {
          const auto table = std::ranges::find_if(_dropTables, [&](const auto& each) {
            const auto use = each->Use.template As<items::LootTables::UseChallenge>();
            return use && use->Id == stageId;
          });
          // A stage without a drop table is left out. The others keep their number i from the
          // definition, so a stage's position in `stages` can differ from its number.
          if (table == _dropTables.end()) continue;
          // Guaranteed rewards come first, followed by the entries of each group in the table.
          rewards = (*table)->GuarenteedReward;
          for (const auto& [name, entries] : (*table)->Items)
            rewards.insert(rewards.end(), entries.begin(), entries.end());
          lootTable = (*table)->GroupCounterName;
          caches->Rewards[stageId] = {lootTable, rewards};
        }

        int stars = 0;
        int power = 0;
        bool unlocked = false;
        // Kept before the block below overwrites it for the next stage. With stars 2, 0, 0 and a
        // highest unlocked stage of 1, the stages see true, true and false: stage 0 was won, stage
        // 1 was not.
        const bool previousWasCompleted = previousCompleted;
        if (status) {
          // The lists in the status may be shorter than the ladder; a missing entry counts as 0.
          stars = i < std::ssize(status->StarsAwarded) ? status->StarsAwarded[i] : 0;
          unlocked = i <= status->HighestUnlockedStage;
          previousCompleted = unlocked && stars > 0;
          for (const auto& reward : rewards) visuals.push_back(co_await _rewardAssets.GetData(reward, false));
          if (build != _build) co_return;
          power = i < std::ssize(status->EnemyPower) ? status->EnemyPower[i] : 0;
        }
        stages.push_back(MakeShared<ChallengeStageCardData>(
            first, i, stars, power, previousWasCompleted, unlocked, rewards, std::move(visuals), lootTable,
            Callback<Requirements(const CalendarChallenge&)>{this, &ChallengeController::CheckRequirements}));
      }
      // `lootTable` now holds the name from the last stage that had a table, and that one becomes
      // the table of the whole card.
      auto card = co_await CreateChallengeCardData(day, first, std::move(stages), today, lootTable, caches);
      if (build != _build) co_return;
      cards->push_back(std::move(card));
    }
  }
  _bus.Fire(ChallengeViewRefreshSignal{});
}

// Takes its arguments by value, so the coroutine owns them for as long as it waits on the sprites.
Async<Shared<ChallengeCardData>> ChallengeController::CreateChallengeCardData(
    UpcomingCalendar day, Shared<CalendarChallenge> first, std::vector<Shared<ChallengeStageCardData>> stages,
    bool today, std::string lootTable, Shared<BuildCaches> caches) {
  const auto card = MakeShared<ChallengeCardData>(day.Date, first, std::move(stages));
  card->state = today ? ChallengeCardData::EState::Open : ChallengeCardData::EState::Future;
  card->table = lootTable;
  card->emoji = lootTable.empty() ? std::string() : _loot.GetEnergyName(lootTable);
  // Callbacks rather than numbers: the card asks for the uses left each time it is drawn, so a
  // plain refresh shows the present count without a new build.
  card->energyLeft = {this, [this](const std::string& table) { return _loot.GetDropTableUsesLeft(table); }};
  card->maxEnergy = {this, [this](const std::string& table) { return _loot.GetDropTableDefaultMax(table); }};

  card->background = co_await LoadBackground(first->ImageID, caches);
  for (const auto& stage : card->Stages)
    stage->Banner = co_await LoadBackground(first->StageImageID(stage->Stage), caches);
  if (!IsBlank(first->EventId))
    card->EventIcon = co_await LoadEventIcon(first->EventId + std::string(EventIconSuffix), caches);
  co_return card;
}

Async<engine::Sprite> ChallengeController::LoadBackground(std::string name, Shared<BuildCaches> caches) {
  if (name.empty()) co_return engine::Sprite{};
  if (const auto cached = caches->Backgrounds.find(name); cached != caches->Backgrounds.end()) co_return cached->second;
  // A picture the catalogue does not have gives an empty sprite rather than a failed load.
  if (!engine::Assets().HasSprite(name)) co_return engine::Sprite{};
  co_return caches->Backgrounds[name] = co_await engine::Assets().LoadSprite(name);
}

// Finds the icon in two steps: the localization entry "Challenges/" plus the key gives a name, and
// that name is looked up among the sprites first and the shop icons second. Without an entry the
// icon stays empty.
Async<engine::Sprite> ChallengeController::LoadEventIcon(std::string key, Shared<BuildCaches> caches) {
  if (const auto cached = caches->EventIcons.find(key); cached != caches->EventIcons.end()) co_return cached->second;
  const auto name = engine::Localization::Get().Find("Challenges/" + key);
  if (!name || name->empty()) co_return engine::Sprite{};
  engine::Sprite icon =
      engine::Assets().HasSprite(*name) ? co_await engine::Assets().LoadSprite(*name) : _uiAssets->GetShopIcon(*name);
  // Only an icon that was found is kept, so a missing one is looked up again for the next card.
  if (icon) caches->EventIcons[key] = icon;
  co_return icon;
}

Async<> ChallengeController::AcceptChallenge(int challenge, int calendar, int stage) {
  Trace("AcceptChallenge{} - {} - {}", challenge, calendar, stage);
  const auto answer = co_await _module.AcceptChallenge(challenge, calendar, stage);
  if (answer.Error) {
    _bus.Fire(ui::NoticePopupSignal::FromError(*answer.Error));
    // A retry can be refused while another screen is open; the player is then taken back to the
    // challenges.
    if (_screens->CurrentState() != app::States::Challenges) _bus.Fire(app::ChangeViewSignal{app::States::Challenges});
    co_return;
  }
  // Noted only after the backend has accepted, so a refused attempt leaves the earlier one in
  // place for a retry.
  _previous = Payload{challenge, calendar, stage};
  OnAcceptChallengeReceived(*answer.Data, *_previous);
}

void ChallengeController::OnAcceptChallengeReceived(const battle::AcceptChallengeResponse& response,
                                                    const Payload& payload) {
  const auto card = CardOf(payload.CalendarId);
  // The cards may have been built anew between the tap and the answer: the definition still names the counter.
  const auto stage = card ? card->GetId(payload.ChallengeId, payload.Stage) : nullptr;
  const Shared<battle::ReservationData> reservation = response.ReservationData;
  reservation->ChallengeId = payload.ChallengeId;
  reservation->CalendarId = payload.CalendarId;
  reservation->IsQuestChallenge = false;
  reservation->IsCalendarChallenge = true;
  // Falls back step by step: the counter of the stage, then the table of the card, then an empty
  // name if the card is gone too.
  reservation->CalendarChallengeTable = stage ? stage->GroupCounterName : (card ? card->table : std::string());
  reservation->QuestLineId = -1;
  // The stars from before this battle, since `BattleEnded` raises them on the card afterwards.
  reservation->ChallengeWonPreviously = stage && stage->Stars > 0;
  reservation->PreviousStars = stage ? stage->Stars : 0;
  reservation->RestrictionData = GetPlacementRequirements(payload.CalendarId);
  _battles->SetBattleReservationData(reservation);
  _bus.Fire(app::ChangeViewSignal{app::States::Formation, std::string(battle::FormationKind::CalendarChallenge)});
}

Async<> ChallengeController::AutoWin(int challenge, int calendar, int stage, int amount) {
  Trace("AutoWin{} - {} - {} - {}", challenge, calendar, stage, amount);
  const auto answer = co_await _module.AutoWin(challenge, calendar, stage, amount);
  if (answer.Error) {
    ChallengeLog.Error("{}", answer.Error->Code);
    _bus.Fire(ui::NoticePopupSignal::FromError(*answer.Error));
    co_return;
  }
  _transactions.ShowAndDisposeCachedRewards(true);
  const auto& details = answer.Data->DropTableDetails;
  // Without a group name there is no limit to announce as changed.
  if (details && !IsBlank(details->GroupName)) _bus.Fire(items::LootDropLimitRefreshedSignal{details->GroupName});
}

// Returns the card as it stands now, after a failure as well, and null if there is no card for the
// id.
Async<Shared<ChallengeCardData>> ChallengeController::UnlockChallengeStage(int calendarId) {
  Trace("UnlockChallengeStage{}", calendarId);
  const auto answer = co_await _module.UnlockChallengeStage(calendarId);
  if (answer.Error || !answer.Data->Details) {
    ChallengeLog.Error("{}", answer.Error ? answer.Error->Code : "no status");
    co_return CardOf(calendarId);
  }
  const CalendarChallengeStatus& sent = *answer.Data->Details;
  // Copies single fields into the held status instead of replacing it, so the rest, such as the
  // enemy power, stays for the next build.
  if (CalendarChallengeStatus* status = StatusOf(calendarId)) {
    status->StarsAwarded = sent.StarsAwarded;
    status->CalendarChallengeId = sent.CalendarChallengeId;
    status->HighestUnlockedStage = sent.HighestUnlockedStage;
    if (const auto card = CardOf(status->CalendarChallengeId)) {
      for (const auto& stage : card->Stages) {
        // The highest unlocked stage decides both flags: at 2, stages 0 to 2 get true and later
        // ones false.
        stage->PreviousCompleted = stage->Unlocked = status->HighestUnlockedStage >= stage->Stage;
      }
    }
  }
  _bus.Fire(ChallengeViewRefreshSignal{});
  co_return CardOf(calendarId);
}

void ChallengeController::BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>& outcome) {
  // A defeat changes nothing, and without a noted attempt there is no telling which stage was won.
  if (!outcome->ChallengerWon() || !_previous) return;
  Trace("BattleEnded");
  const Payload previous = *_previous;
  CalendarChallengeStatus* status = StatusOf(previous.CalendarId);
  if (status) {
    // The backend may send a short list, which reads as zeros.
    if (std::ssize(status->StarsAwarded) <= previous.Stage) status->StarsAwarded.resize(previous.Stage + 1, 0);
    // Taken after the resize, which could move the list and leave the reference dangling. For
    // stage 3 and a list of two, the resize makes it four long.
    int& stars = status->StarsAwarded[previous.Stage];
    Trace("Stars Before {}", stars);
    // The best result stands: winning with 1 star after 3 keeps 3.
    stars = std::max(stars, outcome->Stars);
    Trace("Stars After {}", stars);
  } else {
    Trace("No entry");
  }
  const auto card = CardOf(previous.CalendarId);
  if (!card) return Trace("Challenge Data not found");
  if (const auto stage = card->GetId(previous.ChallengeId, previous.Stage)) {
    stage->Stars = std::max(stage->Stars, outcome->Stars);
    Trace("Updating Stage Stars {}:{}", stage->Stars, stage->PreviousCompleted);
  }
  if (status) {
    Trace("Stage entry");
    const auto next = card->GetStage(previous.Stage + 1);
    if (!next) {
      Trace("Next not found {} >= {}", previous.Stage + 1, card->Count());
    } else if (next->PreviousCompleted) {
      Trace("Stage found and previous wasn't completed");
    } else {
      next->PreviousCompleted = true;
      // The first win on stage 1, with 1 as the highest unlocked stage, makes it 2 here, ready for
      // the next build.
      ++status->HighestUnlockedStage;
      Trace("Stage found and previous wasn't completed");
      Trace("{}", status->HighestUnlockedStage);
    }
  } else {
    Trace("Stage missing");
  }
  RefreshNextFrame().Forget();
}

// True means that a request was sent, not that it was accepted; a refusal is reported by
// `AcceptChallenge`.
bool ChallengeController::RetryPreviousChallenge() {
  Trace("RetryPreviousChallenge");
  if (!_previous) return false;
  AcceptChallenge(_previous->ChallengeId, _previous->CalendarId, _previous->Stage).Forget();
  return true;
}

// Tests only the items the squad carries; a minimum level is left to `CheckRequirements`. An
// unknown challenge or one without requirements passes, with `notMet` null.
bool ChallengeController::DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                                           Shared<quests::RestrictionData>& notMet) const {
  notMet = nullptr;
  const auto challenge = Definition(challengeId);
  if (!challenge || challenge->Requirements.empty()) return true;
  std::set<int> held;
  for (const auto& unit : squad) {
    for (const auto& slot : unit->GetItemDataEnumerator()) {
      if (slot && slot->Id) held.insert(*slot->Id);
    }
  }
  const auto sets = GetRequirementItems(*challenge);
  for (size_t i = 0; i < sets.size(); ++i) {
    // Stops at the first failure. For the sets {5, 7} and {9} and a squad holding 7, the first
    // passes and the second ends up in `notMet`.
    if (IsItemRequirement(challenge->Requirements[i]) && !sets[i].empty() && !SharesAny(sets[i], held)) {
      notMet = challenge->Requirements[i];
      return false;
    }
  }
  return true;
}

// Unlike `DoesSquadMeetReq`, this looks at the whole inventory and the player's level, and
// collects every unmet requirement instead of stopping at the first.
Requirements ChallengeController::CheckRequirements(const CalendarChallenge& challenge) {
  // Filled on first use, as a card may ask before the inventory has reported a change.
  if (_inventoryIds.empty()) RebuildInventoryIds();
  Requirements unmet;
  const auto sets = GetRequirementItems(challenge);
  for (size_t i = 0; i < sets.size(); ++i) {
    const auto& requirement = challenge.Requirements[i];
    if (const auto level = requirement.As<MinLevelRestriction>()) {
      if (_character.Level() < level->Level) unmet.push_back(requirement);
    } else if (IsItemRequirement(requirement) && !sets[i].empty() && !SharesAny(sets[i], _inventoryIds)) {
      unmet.push_back(requirement);
    }
  }
  return unmet;
}

// Ignores the items passed in and reads the whole inventory again, so ids that are gone from it
// disappear here too.
void ChallengeController::UpdateInventory(const std::vector<items::ItemData>&) {
  RebuildInventoryIds();
}

void ChallengeController::RebuildInventoryIds() {
  _inventoryIds.clear();
  for (const items::ItemData& item : _inventory.Inventory().Items) {
    // A locked item is entered as -1 instead of its id, so owning it does not meet a requirement
    // for that id.
    _inventoryIds.insert(item.Unlocked == false ? -1 : item.Id.value_or(-1));
  }
}

// Keeps the order of the requirements, empty sets included; an unknown challenge gives no sets at
// all.
std::vector<std::set<int>> ChallengeController::GetPlacementRequirements(std::int64_t calendarId) const {
  const auto challenge = Definition(calendarId);
  return challenge && !challenge->Requirements.empty() ? GetRequirementItems(*challenge) : std::vector<std::set<int>>{};
}

Shared<CalendarChallenge> ChallengeController::Definition(std::int64_t calendarId) const {
  const auto found =
      std::ranges::find(_challenges, calendarId, [](const auto& each) { return each->CalendarChallengeId; });
  return found != _challenges.end() ? *found : nullptr;
}

// Returns the first match, so of a challenge listed on several days it finds the card that was
// built first.
Shared<ChallengeCardData> ChallengeController::CardOf(std::int64_t calendarId) const {
  const Cards& cards = Data();
  const auto found = std::ranges::find(cards, calendarId, [](const auto& card) { return card->CalendarId; });
  return found != cards.end() ? *found : nullptr;
}

// Points into the held answer, so writing through it changes what the next build reads. The
// pointer must not be kept across a `co_await`, because a fetch or sync may replace the details in
// the meantime.
CalendarChallengeStatus* ChallengeController::StatusOf(std::int64_t calendarId) const {
  if (!_response || !_response->Details) return nullptr;
  auto& all = _response->Details->CalendarChallengeStatus;
  const auto found = std::ranges::find(all, calendarId, &CalendarChallengeStatus::CalendarChallengeId);
  return found != all.end() ? &*found : nullptr;
}

}  // namespace corvane::challenges
