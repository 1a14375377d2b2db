#pragma once

// When a source is free, what it costs and what it can drop.

#include <functional>
#include <map>

#include "core/clock.h"
#include "game/economy/model/source.h"
#include "game/items/model/currencies.h"
#include "game/items/model/loot_tables.h"

namespace corvane::economy {

/// A use is left today, and the timer has run out by more than a second, which covers the difference between clocks.
bool IsFree(const SourceData& source, Instant now);
/// In whole seconds, and -1 when there is nothing to wait for.
std::int64_t SecondsUntilFree(const SourceData& source, Instant now, std::int64_t secondsToReset);

/// The key of a price and of the wallet's amount for it. Each source has tickets of its own: "ticket3".
std::string PriceKey(items::Currencies currency, int sourceId);
/// A ticket if the player has one, else the first of credits, sparks and prestige that has a price.
std::optional<items::Currencies> CurrencyToPay(const SourceDetails& source, const backend::GSBalance& wallet);

/// One of each item that the table names, the rarest first.
std::vector<Shared<items::ItemReward>> PossibleItems(const items::LootTables& table);
/// By rarity, the chance in per cent that one draw gives any one of its items.
std::map<int, float> ItemChances(const items::LootTables& table);
/// The rarest that any of the source's tables can drop, and at least the source's own highest value. Tables
/// that cannot be found are passed over.
int HighestRarity(const SourceDetails& source, const std::function<Shared<items::LootTables>(int tableId)>& tableOf);

}  // namespace corvane::economy
