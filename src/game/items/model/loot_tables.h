#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/economy/model/rarity_value_data.h"
#include "game/items/model/item_data.h"
#include "game/items/model/reward.h"

namespace corvane::items {

/// A document of "LootTables".
struct LootTables : data::ISyncType {
  static void Describe(Fields<LootTables>& f);

  /// What draws from a drop table.
  struct UseBase {
    static void Describe(Fields<UseBase>& f);

    virtual ~UseBase() = default;

    std::string Type;
  };

  struct UseChallenge : UseBase {
    static void Describe(Fields<UseChallenge>& f);

    int Id = 0;
  };

  struct UseDismantling : UseBase {};
  struct UseGenericBattle : UseBase {};

  virtual ~LootTables() = default;

  int TableId = 0;
  std::string Type;
  OrderedMap<std::string, economy::RarityValueData> RarityValues;
};

/// A table that challenges, battles or dismantling draw from.
struct LootTableDropTable final : LootTables {
  static void Describe(Fields<LootTableDropTable>& f);

  /// The drop counter that a draw spends.
  std::string GroupCounterName;
  int GroupCounterCost = 0;
  int NumberOfDrops = 0;
  Shared<UseBase> Use;
  OrderedMap<std::string, std::vector<Shared<Reward>>> Items;
  std::vector<Shared<Reward>> GuarenteedReward;
};

/// The table of a source.
struct LootTableStandard final : LootTables {
  static void Describe(Fields<LootTableStandard>& f);

  /// A localization id, like the description.
  int Name = 0;
  int Description = 0;
  OrderedMap<std::string, std::vector<ItemData>> Items;
};

}  // namespace corvane::items
