#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/group_counter_details.h"
#include "game/items/model/loot_tables.h"
#include "game/items/model/quest_rewards_collection.h"
#include "game/quests/quests_fwd.h"

namespace corvane::items {

/// The drop counters ("energy") of the current character, and what a quest's drop table can yield. A service.
///
/// The backend owns the counters. Between its answers this class advances their passive gain, and a query makes a
/// defined counter that the character does not hold yet.
class LootDropTableService final : public Object,
                                   public ILootDropTableService,
                                   public IInitializable,
                                   public IDisposable {
 public:
  LootDropTableService(backend::ICharacterController& character, data::ICloudSyncController& sync,
                       backend::IGS_MissionModule& missions, SignalBus& bus,
                       backend::ITransactionController& transactions, Lazy<app::IAnalyticsController> analytics);

  void Initialize() override;
  void Dispose() override;

  std::vector<std::string> TableNames() const override;
  int GetDropTableUsesLeft(const std::string& table) override;
  int GetDropTableResetsLeft(const std::string& table) override;
  int GetDropTableResetsMax(const std::string& table) override;
  Shared<crafting::Costs> GetDropTableCurrentResetCost(const std::string& table) override;
  int GetDropTableDefaultMax(const std::string& table) const override;
  int GetPassiveGainAmount(const std::string& table) const override;
  int AutoWinMaximum(const std::string& table) const override;
  std::string GetEnergyName(const std::string& table) const override;
  std::chrono::seconds GetTableRefreshUTC(const std::string& table) const override;

  Shared<LootTableDropTable> GetLootTableInfo(int tableId) const override;
  QuestRewardsCollection GetQuestLootTableItems(const quests::QuestData& quest) const override;

  void RefreshLimit(const std::string& table, Callback<void(bool)> onRefreshed) override;

  void ProcessDropTableDetails(const backend::GSResponse& response) override;
  void ProcessDropTableDetailsInitial(const backend::GetCharacterDataResponse& response) override;
  void ProcessDropTableDetailsSync(const backend::SyncPlayerStateResponse& response) override;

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
