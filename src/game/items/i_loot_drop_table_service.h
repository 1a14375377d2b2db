#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/backend/backend_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/loot_tables.h"
#include "game/items/model/quest_rewards_collection.h"
#include "game/quests/quests_fwd.h"

namespace corvane::items {

/// An answer of the backend has reported on this counter.
struct LootDropLimitRefreshedSignal {
  std::string Table;
};

/// The name of a built-in counter: `GetDropTableUsesLeft(TableName(EResetDropCounterTable::arena))`.
std::string TableName(EResetDropCounterTable table);

/// The drop counters ("energy") of the current character, and what a quest's drop table can yield.
class ILootDropTableService {
 public:
  virtual ~ILootDropTableService() = default;

  virtual std::vector<std::string> TableNames() const = 0;
  virtual int GetDropTableUsesLeft(const std::string& table) = 0;
  /// The refills that can still be bought, of `GetDropTableResetsMax`.
  virtual int GetDropTableResetsLeft(const std::string& table) = 0;
  virtual int GetDropTableResetsMax(const std::string& table) = 0;
  /// Empty when no refill is left.
  virtual Shared<crafting::Costs> GetDropTableCurrentResetCost(const std::string& table) = 0;
  /// Where the passive gain stops.
  virtual int GetDropTableDefaultMax(const std::string& table) const = 0;
  virtual int GetPassiveGainAmount(const std::string& table) const = 0;
  virtual int AutoWinMaximum(const std::string& table) const = 0;
  /// The counter's display key, which also names its icon.
  virtual std::string GetEnergyName(const std::string& table) const = 0;
  /// The time until the next passive gain.
  virtual std::chrono::seconds GetTableRefreshUTC(const std::string& table) const = 0;

  virtual Shared<LootTableDropTable> GetLootTableInfo(int tableId) const = 0;
  virtual QuestRewardsCollection GetQuestLootTableItems(const quests::QuestData& quest) const = 0;

  /// Buys one refill, and tells whether it was bought.
  virtual void RefreshLimit(const std::string& table, Callback<void(bool)> onRefreshed) = 0;

  /// Takes the energy rewards and the counter that any answer may carry.
  virtual void ProcessDropTableDetails(const backend::GSResponse& response) = 0;
  virtual void ProcessDropTableDetailsInitial(const backend::GetCharacterDataResponse& response) = 0;
  virtual void ProcessDropTableDetailsSync(const backend::SyncPlayerStateResponse& response) = 0;

  /// A counter was changed or rebuilt.
  Event<const std::string&, const DropCounter&> OnLootTablesUpdated;
};

}  // namespace corvane::items
