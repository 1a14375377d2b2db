// Rolling loot. Nothing here grants or spends: `player.Grant(RollDrops(*table, request.GetRandom()), eventKey)`.
#pragma once

#include <vector>

#include "core/shared.h"
#include "game/items/model/loot_tables.h"

namespace corvane {
class Random;
}
namespace corvane::data {
struct DismantleDropList;
}

namespace corvane::server {

class Content;

using Loot = std::vector<Shared<items::Reward>>;

/// Empty when there is none.
[[nodiscard]] Shared<items::LootTables> FindLootTable(const Content& content, int tableId);
[[nodiscard]] Shared<items::LootTableDropTable> FindDropTableOfChallenge(const Content& content, int challengeId);

// One draw picks a rarity by its chance, and then any one of that rarity's entries. It carries its `RarityRoll`, and is
// empty when the rarity has no entries.

/// The guaranteed rewards, then `NumberOfDrops` draws.
[[nodiscard]] Loot RollDrops(const items::LootTableDropTable& table, Random& random);
/// One draw from a source's table.
[[nodiscard]] Shared<items::Reward> RollItem(const items::LootTableStandard& table, Random& random);
/// What one dismantled piece yields beside its guaranteed rewards.
[[nodiscard]] Loot RollDismantling(const data::DismantleDropList& list, Random& random);

}  // namespace corvane::server
