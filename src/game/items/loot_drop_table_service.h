#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/dependency.h"
#include "core/event.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/group_counter_details.h"
#include "game/items/model/loot_tables.h"
#include "game/items/model/quest_rewards_collection.h"

namespace corvane {
class SignalBus;
}
namespace corvane::app {
class IAnalyticsController;
}
namespace corvane::backend {
class ICharacterController;
class IGS_MissionModule;
class ITransactionController;
struct CharacterData;
struct GetCharacterDataResponse;
struct GSResponse;
struct SyncPlayerStateResponse;
}  // namespace corvane::backend
namespace corvane::data {
class ICloudSyncController;
}
namespace corvane::quests {
struct QuestData;
}

namespace corvane::items {

/// An answer of the backend has reported on this counter.
struct LootDropLimitRefreshedSignal {
  std::string Table;
};

/// The name of a built-in counter: `GetDropTableUsesLeft(TableName(EResetDropCounterTable::arena))`.
std::string TableName(EResetDropCounterTable table);

/// The drop counters ("energy") of the current character, and what a quest's drop table can yield. A service.
///
/// The backend owns the counters. Between its answers this class advances their passive gain, and a query makes a
/// defined counter that the character does not hold yet.
class LootDropTableService final : public Object, public IInitializable, public IDisposable {
 public:
  LootDropTableService(backend::ICharacterController& character, data::ICloudSyncController& sync,
                       backend::IGS_MissionModule& missions, SignalBus& bus,
                       backend::ITransactionController& transactions, Lazy<app::IAnalyticsController> analytics);

  void Initialize() override;
  void Dispose() override;

  std::vector<std::string> TableNames() const;
  int GetDropTableUsesLeft(const std::string& table);
  /// The refills that can still be bought, of `GetDropTableResetsMax`.
  int GetDropTableResetsLeft(const std::string& table);
  int GetDropTableResetsMax(const std::string& table);
  /// Empty when no refill is left.
  Shared<crafting::Costs> GetDropTableCurrentResetCost(const std::string& table);
  /// Where the passive gain stops.
  int GetDropTableDefaultMax(const std::string& table) const;
  int GetPassiveGainAmount(const std::string& table) const;
  int AutoWinMaximum(const std::string& table) const;
  /// The counter's display key, which also names its icon.
  std::string GetEnergyName(const std::string& table) const;
  /// The time until the next passive gain.
  std::chrono::seconds GetTableRefreshUTC(const std::string& table) const;

  Shared<LootTableDropTable> GetLootTableInfo(int tableId) const;
  QuestRewardsCollection GetQuestLootTableItems(const quests::QuestData& quest) const;

  /// Buys one refill, and tells whether it was bought.
  void RefreshLimit(const std::string& table, Callback<void(bool)> onRefreshed);

  /// Takes the energy rewards and the counter that any answer may carry.
  void ProcessDropTableDetails(const backend::GSResponse& response);
  void ProcessDropTableDetailsInitial(const backend::GetCharacterDataResponse& response);
  void ProcessDropTableDetailsSync(const backend::SyncPlayerStateResponse& response);

  /// A counter was changed or rebuilt.
  Event<const std::string&, const DropCounter&> OnLootTablesUpdated;

 private:
  std::vector<Shared<GroupCounterDetails>> Definitions() const;
  Shared<GroupCounterDetails> Definition(const std::string& table) const;
  Shared<DropCounter> HeldCounter(const std::string& table) const;
  /// The character's counter, which is added if it is missing.
  Shared<DropCounter> HoldCounter(const std::string& table, std::int64_t initialUses);
  Shared<DropCounter> CounterOf(const GroupCounterDetails& definition);

  void OnCharacterChanged();
  void OnCountdownChanged();
  void UpdateClock();
  std::chrono::seconds CalculateNext(const GroupCounterDetails& definition) const;
  void RestartTimer(const std::string& table);
  void Rebuild(DropCounters counters);
  void RebuildFrom(const Shared<backend::CharacterData>& character);
  void ApplyPassiveGain();

  void SendRefill(TransactionRequestPermission permission, const crafting::Costs& cost, const std::string& table,
                  const Callback<void(bool)>& onRefreshed);
  void OnRefreshed(const std::string& table, const backend::GSResponse& response);

  backend::ICharacterController& _character;
  data::ICloudSyncController& _sync;
  backend::IGS_MissionModule& _missions;
  SignalBus& _bus;
  backend::ITransactionController& _transactions;
  Lazy<app::IAnalyticsController> _analytics;

  /// The coming instance reset on the service clock, on which every reset is a midnight.
  std::optional<std::chrono::seconds> _nextReset;
  std::chrono::seconds _now{};
  /// When each counter gains next, on the service clock.
  std::map<std::string, std::chrono::seconds> _timers;
};

}  // namespace corvane::items
