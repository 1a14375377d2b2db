/*
 * Tracks how many uses each drop table has left, adds the uses gained with time, and buys refills.
 * Time comes from the character's countdown to the next reset: `UpdateClock` turns it into `_now`,
 * so it has to run before timers are set or gains are applied. `_timers` holds the moment of each
 * table's next gain. The counters belong to the character and are changed here by gains and
 * backend answers, after which `OnLootTablesUpdated` reports them. The remaining queries read the
 * synced definitions and loot tables.
 */
#include "game/items/loot_drop_table_service.h"

#include <algorithm>
#include <set>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/backend/modules/i_mission_module.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/model/item_collections.h"
#include "game/quests/model/quest_line.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::items {
namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr Logger LootLog("LootDropTableService: ");
/// The service clock counts from the first day of year 1.
constexpr days DaysBeforeUnixEpoch(719162);
/// How far the backend's corrections may set the countdown back. More than this is the next day's countdown.
constexpr minutes CountdownTolerance(10);

// The number tells in the log which of the queries was given the empty name.
bool IsNamed(const std::string& table, int query) {
  if (table.empty()) LootLog.Error("Null or empty table string! {}", query);
  return !table.empty();
}

// Adds the offset before rounding down, so that the day is the local one. At 15:00 on 2 January
// 1970 local time the result is 719162 + 1 + 1 = 719164 days. Exactly at midnight it is the
// following midnight.
seconds ComingLocalMidnight() {
  const Instant now = Time::Now();
  const auto local = now.time_since_epoch() + Time::GetClock().UtcOffset(now);
  return std::chrono::floor<days>(local) + DaysBeforeUnixEpoch + days(1);
}

DropCounter CounterFrom(const DropTableDetails& details) {
  return {.LastUse = details.LastUse,
          .UsesLeft = details.UsesLeft,
          .Resets = details.Resets,
          .LastReset = details.LastResets};
}

// `Featured` holds the guaranteed rewards and then one of each item from the rarities; `All` adds
// the table's other items. Rarities with items 5, 7 and 7 and table entries 7 and 9 add 5 and 7 to
// `Featured`, and `All` gets 9 as well. Entries that are not item rewards are left out.
QuestRewardsCollection ListDrops(const LootTableDropTable& table) {
  QuestRewardsCollection rewards{.Featured = table.GuarenteedReward};
  std::set<int> seen;
  for (const auto& [name, rarity] : table.RarityValues) {
    if (!rarity.Content) continue;
    for (const int id : rarity.Content->ItemId) {
      if (seen.insert(id).second) rewards.Featured.push_back(MakeShared<ItemReward>(id, 1));
    }
  }
  rewards.All = rewards.Featured;
  for (const auto& [name, entries] : table.Items) {
    for (const auto& entry : entries) {
      if (const auto item = entry.As<ItemReward>(); item && seen.insert(item->Id).second) rewards.All.push_back(item);
    }
  }
  return rewards;
}

}  // namespace

// The enumerator's name is the key of the counter, so renaming an enumerator changes which table
// it refers to.
std::string TableName(EResetDropCounterTable table) {
  return std::string(EnumName(table));
}

LootDropTableService::LootDropTableService(backend::ICharacterController& character, data::ICloudSyncController& sync,
                                           backend::IGS_MissionModule& missions, SignalBus& bus,
                                           backend::ITransactionController& transactions,
                                           Lazy<app::IAnalyticsController> analytics)
    : _character(character),
      _sync(sync),
      _missions(missions),
      _bus(bus),
      _transactions(transactions),
      _analytics(std::move(analytics)) {}

void LootDropTableService::Initialize() {
  _character.OnCharacterChanged += {this, &LootDropTableService::OnCharacterChanged};
  _character.OnSecondsToInstanceResetChanged += {this, &LootDropTableService::OnCountdownChanged};
}

void LootDropTableService::Dispose() {
  _character.OnCharacterChanged.RemoveAll(*this);
  _character.OnSecondsToInstanceResetChanged.RemoveAll(*this);
}

std::vector<Shared<GroupCounterDetails>> LootDropTableService::Definitions() const {
  return _sync.QueryAll<GroupCounterDetailsCache>();
}

// Null for an empty name, even if a definition has no name either. Of several definitions with the
// same name, the first wins.
Shared<GroupCounterDetails> LootDropTableService::Definition(const std::string& table) const {
  const auto definitions = Definitions();
  const auto found = std::ranges::find(definitions, table, &GroupCounterDetails::GroupCounterName);
  return table.empty() || found == definitions.end() ? nullptr : *found;
}

Shared<DropCounter> LootDropTableService::HeldCounter(const std::string& table) const {
  return _character.DropCounters().ValueOr(table);
}

// Callers write through the returned pointer to change the counter. The initial uses matter only
// when the character has no counter for the table yet.
Shared<DropCounter> LootDropTableService::HoldCounter(const std::string& table, std::int64_t initialUses) {
  if (const auto held = HeldCounter(table)) return held;
  const auto counter = Share(DropCounter{.UsesLeft = initialUses});
  _character.AddDropCounter(table, counter);
  return counter;
}

// A table without a counter starts full, at its passive gain maximum.
Shared<DropCounter> LootDropTableService::CounterOf(const GroupCounterDetails& definition) {
  return HoldCounter(definition.GroupCounterName, definition.PassiveGainMaximum);
}

// Each name appears once, in the order of the definitions, so that `Rebuild` does not handle a
// table twice.
std::vector<std::string> LootDropTableService::TableNames() const {
  std::vector<std::string> names;
  for (const auto& definition : Definitions()) {
    const std::string& name = definition->GroupCounterName;
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
  }
  return names;
}

// A held counter answers even without a definition. Otherwise the definition is needed to create
// one.
int LootDropTableService::GetDropTableUsesLeft(const std::string& table) {
  if (!IsNamed(table, 1)) return 0;
  if (const auto held = HeldCounter(table)) return static_cast<int>(held->UsesLeft);
  const auto definition = Definition(table);
  return definition ? static_cast<int>(CounterOf(*definition)->UsesLeft) : 0;
}

// Each refill has its own cost, so their number is the limit: with three costs and one reset done,
// 2 are left.
int LootDropTableService::GetDropTableResetsLeft(const std::string& table) {
  const auto definition = IsNamed(table, 2) ? Definition(table) : nullptr;
  return definition ? static_cast<int>(std::ssize(definition->RefillCosts) - CounterOf(*definition)->Resets) : 0;
}

int LootDropTableService::GetDropTableResetsMax(const std::string& table) {
  const auto definition = IsNamed(table, 3) ? Definition(table) : nullptr;
  if (!definition) return 0;
  // Called for its side effect: a table without a counter gets a full one.
  CounterOf(*definition);
  return static_cast<int>(definition->RefillCosts.size());
}

// The number of resets done is the index of the next cost, so after one reset the second cost
// applies. Null once the costs are used up, which makes `RefreshLimit` answer false.
Shared<crafting::Costs> LootDropTableService::GetDropTableCurrentResetCost(const std::string& table) {
  const auto definition = IsNamed(table, 4) ? Definition(table) : nullptr;
  if (!definition || definition->RefillCosts.empty()) return nullptr;
  const auto resets = static_cast<std::size_t>(CounterOf(*definition)->Resets);
  return resets < definition->RefillCosts.size() ? definition->RefillCosts[resets] : nullptr;
}

int LootDropTableService::GetDropTableDefaultMax(const std::string& table) const {
  if (!IsNamed(table, 5)) return 0;
  if (Definitions().empty()) {
    LootLog.Error("_groupCounterDetails is Null or empty!");
    return 0;
  }
  const auto definition = Definition(table);
  return definition ? definition->PassiveGainMaximum : 0;
}

int LootDropTableService::GetPassiveGainAmount(const std::string& table) const {
  const auto definition = Definition(table);
  return definition ? definition->PassiveGainAmount : 1;
}

int LootDropTableService::AutoWinMaximum(const std::string& table) const {
  const auto definition = Definition(table);
  return definition ? definition->AutowinMaximum : 1;
}

// Falls back to the table's own name when the definition is missing or its icon is blank.
std::string LootDropTableService::GetEnergyName(const std::string& table) const {
  const auto definition = Definition(table);
  return definition && !IsBlank(definition->IconID) ? definition->IconID : table;
}

// Gives the time left until the next gain, not a point in time. It is 0 for a table that is
// unknown or has no passive gain.
seconds LootDropTableService::GetTableRefreshUTC(const std::string& table) const {
  const auto definition = Definition(table);
  if (!definition) LootLog.Warning("GetTableRefreshUTC {}", table);
  return definition && definition->HasPassiveGain() ? CalculateNext(*definition) - _now : seconds(0);
}

Shared<LootTableDropTable> LootDropTableService::GetLootTableInfo(int tableId) const {
  for (const auto& document : _sync.QueryAll<LootTablesCache>()) {
    if (const auto table = document.As<LootTableDropTable>(); table && table->TableId == tableId) return table;
  }
  return nullptr;
}

// Links quest and table by challenge: the first challenge requirement gives the identifier, and
// the first loot table used by that challenge supplies the drops. The quest's own rewards become
// the first-time rewards. Without a challenge or a matching table the result is empty.
QuestRewardsCollection LootDropTableService::GetQuestLootTableItems(const quests::QuestData& quest) const {
  if (quest.Requirements.empty()) {
    LootLog.Error("Quest requirements is null! => aborting...");
    return QuestRewardsCollection::Empty();
  }
  Shared<quests::ChallengeRequirementData> challenge;
  for (const auto& requirement : quest.Requirements) {
    // Keeps the first challenge requirement and ignores later ones.
    if (!challenge) challenge = requirement.As<quests::ChallengeRequirementData>();
  }
  if (!challenge) return QuestRewardsCollection::Empty();

  for (const auto& document : _sync.QueryAll<LootTablesCache>()) {
    const auto table = document.As<LootTableDropTable>();
    const auto use = table ? table->Use.As<LootTables::UseChallenge>() : nullptr;
    if (!use || use->Id != challenge->ChallengeId.value_or(0)) continue;
    QuestRewardsCollection rewards = ListDrops(*table);
    rewards.First = rewards.FirstFeatured = quest.Rewards;
    return rewards;
  }
  return QuestRewardsCollection::Empty();
}

// The clock goes first, since `Rebuild` does nothing before a reset time is known.
void LootDropTableService::OnCharacterChanged() {
  UpdateClock();
  Rebuild(_character.DropCounters());
}

void LootDropTableService::OnCountdownChanged() {
  UpdateClock();
  // The character may have arrived before its countdown, or before the definitions.
  if (_timers.empty() && !Definitions().empty()) Rebuild(_character.DropCounters());
  // After a rebuild just above, nothing is due yet, as the new timers are not earlier than `_now`.
  ApplyPassiveGain();
}

// Each later countdown is subtracted from the same reset time, so the clock advances as the
// countdown falls. Suppose 60 seconds were left and the next countdown is 86390. Against the old
// reset time the clock would jump back almost a day, so the reset time moves on one day and `_now`
// becomes 10 seconds past the old one. Corrections of up to ten minutes set the clock back without
// changing the day.
void LootDropTableService::UpdateClock() {
  const seconds countdown(_character.SecondsToInstanceReset());
  if (!_nextReset) {
    // Without a positive countdown there is no reset time to start from, so the clock stays unset.
    if (countdown <= seconds(0)) return;
    _nextReset = ComingLocalMidnight();
  } else if (*_nextReset - countdown < _now - CountdownTolerance) {
    *_nextReset += days(1);
  }
  _now = *_nextReset - countdown;
}

// Rounds `_now` up to a multiple of the interval. With an interval of 300 seconds, 1000 gives 1299
// / 300 = 4 and so 1200, while 900 stays 900. The interval is a divisor, so callers ask
// `HasPassiveGain()` first.
seconds LootDropTableService::CalculateNext(const GroupCounterDetails& definition) const {
  const seconds interval = minutes(definition.PassiveGainIntervalInMinutes);
  return (_now + interval - seconds(1)) / interval * interval;
}

// The timer is set to the next multiple of the interval, not to a full interval from now. Without
// a clock or a passive gain nothing is set.
void LootDropTableService::RestartTimer(const std::string& table) {
  const auto definition = Definition(table);
  if (_nextReset && definition && definition->HasPassiveGain()) _timers[table] = CalculateNext(*definition);
}

// Restarts the timers and reports the given counters without writing them to the character. Tables
// without a counter get a timer but no report.
void LootDropTableService::Rebuild(DropCounters counters) {
  if (Definitions().empty()) return LootLog.Error("Drop Data is null or empty! => aborting...");
  if (!_nextReset) return;
  for (const std::string& table : TableNames()) {
    RestartTimer(table);
    if (const auto counter = counters.ValueOr(table)) OnLootTablesUpdated(table, *counter);
  }
}

// Catches up on several gains at once, since much time may pass between two countdowns.
void LootDropTableService::ApplyPassiveGain() {
  for (auto& [table, due] : _timers) {
    // A gain due exactly now waits until the clock has moved past it.
    if (due >= _now) continue;
    const auto definition = Definition(table);
    const auto counter = HeldCounter(table);
    if (!definition || !definition->HasPassiveGain() || !counter) continue;

    const seconds interval = minutes(definition->PassiveGainIntervalInMinutes);
    // The due gain itself is the 1, and the division counts the full intervals since. Due at 1200
    // with an interval of 300, at 1850 it gives 650 / 300 + 1 = 3 gains, for 1200, 1500 and 1800,
    // and the next is due at 2100.
    const std::int64_t gains = (_now - due) / interval + 1;
    due += gains * interval;
    const std::int64_t uses = counter->UsesLeft + gains * definition->PassiveGainAmount;
    // Keeps the result between 0 and the maximum: 9 uses and 3 gains of 1 with a maximum of 10
    // give 10. The timer has moved on regardless, so the gains above the maximum are lost.
    counter->UsesLeft = std::max<std::int64_t>(0, std::min<std::int64_t>(uses, definition->PassiveGainMaximum));
    OnLootTablesUpdated(table, *counter);
  }
}

// Applies both things an answer may carry: energy rewards, and the details of one table's counter.
// The rewards come first, so if both concern the same table, the details have the last word.
void LootDropTableService::ProcessDropTableDetails(const backend::GSResponse& response) {
  for (const auto& reward : response.RewardsDelivered) {
    const auto energy = reward.As<EnergyReward>();
    if (!energy) continue;
    const auto counter = HoldCounter(energy->GroupCounterName, 0);
    // The reward's count is the new number of uses left, not an amount to add.
    counter->UsesLeft = energy->Count;
    OnLootTablesUpdated(energy->GroupCounterName, *counter);
    _bus.Fire(LootDropLimitRefreshedSignal{energy->GroupCounterName});
  }

  if (!response.DropTableDetails) return;
  const DropTableDetails& details = *response.DropTableDetails;
  // Details without a group name belong to the battle table.
  const std::string table = IsBlank(details.GroupName) ? TableName(EResetDropCounterTable::battle) : details.GroupName;
  // Unlike the rewards above, details do not create a counter that the character lacks.
  const auto counter = HeldCounter(table);
  if (!counter) return;
  // `std::exchange` stores the new counter and returns the old one, so this compares the uses
  // before and after. The timer restarts only if they differ.
  if (std::exchange(*counter, CounterFrom(details)).UsesLeft != details.UsesLeft) {
    RestartTimer(table);
    OnLootTablesUpdated(table, *counter);
  }
  // Fires even if the uses are unchanged, since the resets may have changed.
  _bus.Fire(LootDropLimitRefreshedSignal{table});
}

void LootDropTableService::ProcessDropTableDetailsInitial(const backend::GetCharacterDataResponse& response) {
  RebuildFrom(response.CharacterData);
}

void LootDropTableService::ProcessDropTableDetailsSync(const backend::SyncPlayerStateResponse& response) {
  RebuildFrom(response.CharacterData);
}

void LootDropTableService::RebuildFrom(const Shared<backend::CharacterData>& character) {
  if (character) {
    Rebuild(character->DropTableGroupCounter);
  } else {
    LootLog.Warning("Response character data is null => aborting...");
  }
}

// Goes through three steps: look up the cost, ask for permission to spend it, then send the
// refill. Having no cost left or being denied permission answers false.
void LootDropTableService::RefreshLimit(const std::string& table, Callback<void(bool)> onRefreshed) {
  if (table.empty()) return LootLog.Error("Table string is null or empty!");
  const auto cost = GetDropTableCurrentResetCost(table);
  if (!cost) return onRefreshed(false);

  // The cost is captured as a shared pointer, so it still exists when the permission arrives
  // later.
  _transactions.PreProcessTransaction(
      CostsData({cost}),
      {this, [this, cost, table, onRefreshed](backend::ITransactionController::Permission permission) {
         if (permission) return SendRefill(*permission, *cost, table, onRefreshed);
         LootLog.Warning("Permission denied => aborting");
         onRefreshed(false);
       }});
}

// On success the new counter is applied before the callback, so the caller can read the new values
// from it.
void LootDropTableService::SendRefill(TransactionRequestPermission permission, const crafting::Costs& cost,
                                      const std::string& table, const Callback<void(bool)>& onRefreshed) {
  const auto onAnswer = [this, table, onRefreshed](Shared<ResetDropCounterResponse> response) {
    OnRefreshed(table, *response);
    onRefreshed(true);
  };
  const auto onError = [this, onRefreshed](backend::GSError error) {
    LootLog.Error("OnRefreshedError");
    LootLog.Error("Code: {}, Message: {}", error.Code, error.Message);
    // The error is moved away here, so it has to be logged before this line.
    _bus.Fire(ui::NoticePopupSignal::FromError(std::move(error)));
    onRefreshed(false);
  };
  _missions.RefreshDropLimit(permission, cost, table, {this, onAnswer}, {this, onError});
}

// Creates the counter if the character had none, then overwrites it with the backend's details.
void LootDropTableService::OnRefreshed(const std::string& table, const backend::GSResponse& response) {
  if (!response.DropTableDetails) return LootLog.Error("Response is missing DropTableDetails!");
  *HoldCounter(table, 0) = CounterFrom(*response.DropTableDetails);
  _analytics->ReportDropTableRefresh(response.DropTableDetails->Resets, table);
  // Restarts the timers of the other tables too and reports their counters. The signal follows
  // last, so its listeners find the new state.
  Rebuild(_character.DropCounters());
  _bus.Fire(LootDropLimitRefreshedSignal{table});
}

}  // namespace corvane::items
