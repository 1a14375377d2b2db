#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ordered_map.h"
#include "game/items/model/currencies.h"

namespace corvane::backend {

/// A wallet, a change to one, or a price: amounts by currency key. A value.
/// Keys are exact, but the named getters also accept the upper-case key, and the setters write the lower-case one.
class GSBalance : public OrderedMap<std::string, std::int64_t> {
 public:
  static constexpr const char* CreditsKey = "credits";
  static constexpr const char* SparksKey = "sparks";
  static constexpr const char* PrestigeKey = "prestigepoints";
  static constexpr const char* ExperienceKey = "xp";
  static constexpr const char* UpgradePointsKey = "upgradepoints";
  static constexpr const char* Ticket = "ticket";
  static constexpr const char* TimerKey = "timer";

  using OrderedMap::OrderedMap;
  using OrderedMap::operator[];

  /// The key of one table's tickets: "ticket3".
  static std::string TicketKey(int table) { return Ticket + std::to_string(table); }
  static bool CanDoTransaction(const GSBalance& current, const GSBalance& cost);

  /// The amount under the key in lower case, else in upper case, else 0.
  std::int64_t Amount(std::string_view key) const;
  /// The amount under the currency's lower-case key, else 0.
  std::int64_t operator[](items::Currencies currency) const { return ValueOr(items::WalletKey(currency)); }

  std::int64_t Credits() const { return Amount(CreditsKey); }
  std::int64_t Sparks() const { return Amount(SparksKey); }
  std::int64_t Prestige() const { return Amount(PrestigeKey); }
  /// The total, not that within the level.
  std::int64_t Experience() const { return Amount(ExperienceKey); }
  std::int64_t UpgradePoints() const { return Amount(UpgradePointsKey); }
  /// A waiting time; absent unless it is at least 1.
  std::optional<std::int64_t> Timer() const;
  std::optional<std::int64_t> GetTicket(int table) const;

  void SetCredits(std::int64_t amount) { insert_or_assign(CreditsKey, amount); }
  void SetSparks(std::int64_t amount) { insert_or_assign(SparksKey, amount); }
  void SetPrestige(std::int64_t amount) { insert_or_assign(PrestigeKey, amount); }
  void SetExperience(std::int64_t amount) { insert_or_assign(ExperienceKey, amount); }
  void SetUpgradePoints(std::int64_t amount) { insert_or_assign(UpgradePointsKey, amount); }
  void SetTimer(std::optional<std::int64_t> time) { insert_or_assign(TimerKey, time.value_or(-1)); }

  /// Takes the delta's credits, sparks, experience and upgrade points off this wallet.
  GSBalance& CalculateWithDelta(const GSBalance& delta);
};

/// Sums and differences have lower-case keys.
GSBalance operator+(const GSBalance& left, const GSBalance& right);
GSBalance operator-(const GSBalance& left, const GSBalance& right);
GSBalance operator-(GSBalance balance);

}  // namespace corvane::backend
