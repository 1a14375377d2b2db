/*
 * Works out when a source opens for free, which currency pays for it otherwise, and what its loot
 * tables can give. The functions keep no state: the source, wallet, tables and time all come from
 * the caller. IsFree and SecondsUntilFree both measure from RechargedAt, so they agree on the
 * moment the timer ends.
 */
#include "game/economy/model/source_rules.h"

#include <algorithm>

#include "game/app/model/date_time_helper.h"

namespace corvane::economy {
namespace {

using items::Currencies;

/// Only for a source with a timer.
Instant RechargedAt(const SourceData& source) {
  // A claim at 1,000,000 ms with a timer of 60 gives 1,061 s.
  return app::DateTimeHelper::ToDateTime(source.LastClaimed, false) + std::chrono::seconds(*source.Costs.Timer() + 1);
}

}  // namespace

bool IsFree(const SourceData& source, Instant now) {
  // The timer must be tested first, since RechargedAt dereferences it.
  return source.Costs.Timer() && source.RemainingUses.value_or(0) != 0 && now > RechargedAt(source);
}

std::int64_t SecondsUntilFree(const SourceData& source, Instant now, std::int64_t secondsToReset) {
  if (!source.RemainingUses) return -1;
  // Here the timer cannot give the answer, so the caller's time to the reset is returned
  // unchanged.
  if (*source.RemainingUses < 1 || !source.Costs.Timer()) return secondsToReset;
  if (now > RechargedAt(source)) return -1;
  // Fractions are cut off, so the last part of a second gives 0, not -1.
  return std::chrono::duration_cast<std::chrono::seconds>(RechargedAt(source) - now).count();
}

std::string PriceKey(Currencies currency, int sourceId) {
  return currency == Currencies::Ticket ? backend::GSBalance::TicketKey(sourceId) : items::WalletKey(currency);
}

std::optional<Currencies> CurrencyToPay(const SourceDetails& source, const backend::GSBalance& wallet) {
  const std::int64_t tickets = source.Costs.GetTicket(source.SourceId).value_or(0);
  // The wallet must cover the whole ticket price: at a price of 2, one ticket falls through to the
  // other currencies. Those are chosen by price alone, so the player may still be unable to pay.
  if (tickets >= 1 && wallet.GetTicket(source.SourceId).value_or(0) >= tickets) return Currencies::Ticket;
  for (const Currencies currency : {Currencies::Credits, Currencies::Sparks, Currencies::PrestigePoints}) {
    if (source.Costs.Amount(items::WalletKey(currency)) >= 1) return currency;
  }
  return std::nullopt;
}

std::vector<Shared<items::ItemReward>> PossibleItems(const items::LootTables& table) {
  // Sorted from the highest rarity down; ids of equal rarity keep the order in which they were
  // added.
  std::multimap<int, int, std::greater<>> idsByRarity;
  for (const auto& [name, step] : table.RarityValues) {
    if (!step.Content) continue;
    for (const int id : step.Content->ItemId) idsByRarity.emplace(step.RarityLocaId, id);
  }
  std::vector<Shared<items::ItemReward>> possible;
  for (const auto& [rarity, id] : idsByRarity) {
    possible.emplace_back(MakeShared<items::ItemReward>(id, 1))->RarityRoll = rarity;
  }
  return possible;
}

std::map<int, float> ItemChances(const items::LootTables& table) {
  std::map<int, float> chances;
  for (const auto& [name, step] : table.RarityValues) {
    if (!step.Content || step.Content->ItemId.empty()) continue;
    // A step of 30 per cent with 4 items gives 7.5. Empty steps were skipped above, as they would
    // divide by zero.
    chances[step.RarityLocaId] =
        static_cast<float>(step.PercentChance) / static_cast<float>(step.Content->ItemId.size());
  }
  return chances;
}

int HighestRarity(const SourceDetails& source, const std::function<Shared<items::LootTables>(int tableId)>& tableOf) {
  int highest = source.RarityValueDetails.HighestValue;
  for (const auto& [name, table] : source.TableDistribution) {
    const auto found = tableOf(table.Id);
    if (!found) continue;
    for (const auto& [step, value] : found->RarityValues) highest = std::max(highest, value.RarityLocaId);
  }
  return highest;
}

}  // namespace corvane::economy
