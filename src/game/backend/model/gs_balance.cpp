/*
 * Implements wallet arithmetic and lookups over currency keys that may arrive in either case.
 * Results are written under lower-case keys, which take precedence when read.
 */
#include "game/backend/model/gs_balance.h"

#include <algorithm>

#include "core/text.h"

namespace corvane::backend {

namespace {

/// A setter leaves a stale "XP" beside the "xp" that it writes, so the lower-case entry holds, as in the getters.
GSBalance Folded(const GSBalance& balance) {
  GSBalance folded;
  for (const auto& [key, amount] : balance) {
    const std::string lower = ToLower(key);
    // With "XP" 5 and "xp" 8, both passes look up "xp" and get 8, and the second `emplace` changes
    // nothing. With "XP" alone, its own 5 is used.
    folded.emplace(lower, balance.ValueOr(lower, amount));
  }
  return folded;
}

}  // namespace

bool GSBalance::CanDoTransaction(const GSBalance& current, const GSBalance& cost) {
  // Only currencies named in the cost are checked, so an empty cost always passes.
  return std::ranges::all_of(cost, [&](const auto& price) { return current.Amount(price.first) >= price.second; });
}

std::int64_t GSBalance::Amount(std::string_view key) const {
  return ValueOr(ToLower(key), ValueOr(ToUpper(key)));
}

std::optional<std::int64_t> GSBalance::Timer() const {
  const std::int64_t time = ValueOr(TimerKey);
  // `SetTimer` stores -1 for no time, which reads back as absent here.
  return time >= 1 ? std::optional(time) : std::nullopt;
}

std::optional<std::int64_t> GSBalance::GetTicket(int table) const {
  const std::int64_t* tickets = Find(TicketKey(table));
  return tickets ? std::optional(*tickets) : std::nullopt;
}

GSBalance& GSBalance::CalculateWithDelta(const GSBalance& delta) {
  // Prestige, tickets and the timer are left alone. 100 credits with a delta of 30 become 70.
  for (const char* key : {CreditsKey, SparksKey, ExperienceKey, UpgradePointsKey})
    insert_or_assign(key, Amount(key) - delta.Amount(key));
  return *this;
}

GSBalance operator+(const GSBalance& left, const GSBalance& right) {
  GSBalance sum = Folded(left);
  for (const auto& [key, amount] : right) sum[ToLower(key)] += amount;
  return sum;
}

GSBalance operator-(const GSBalance& left, const GSBalance& right) {
  return left + -right;
}

GSBalance operator-(GSBalance balance) {
  for (auto& [key, amount] : balance) amount = -amount;
  return balance;
}

}  // namespace corvane::backend
