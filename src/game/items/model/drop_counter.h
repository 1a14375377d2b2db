#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"

namespace corvane::items {

/// The built-in drop counters. A member's name (`EnumName`) is its table's name.
enum class EResetDropCounterTable { arena, battle, dismantling, dailyChallenge };

/// The player's state of one counter, which limits how often its loot tables can be drawn from.
struct DropCounter {
  static void Describe(Fields<DropCounter>& f);

  std::int64_t LastUse = 0;
  std::int64_t UsesLeft = 0;
  /// Refills bought.
  std::int64_t Resets = 0;
  std::int64_t LastReset = 0;
};

/// By table name.
using DropCounters = OrderedMap<std::string, Shared<DropCounter>>;

/// A counter as a response reports it.
struct DropTableDetails {
  static void Describe(Fields<DropTableDetails>& f);

  std::string GroupName;
  int UsesLeft = 0;
  int UsesPerDay = 0;
  int Resets = 0;
  std::int64_t LastResets = 0;
  std::int64_t LastUse = 0;
  std::optional<std::int64_t> SecondsRemaining;
};

}  // namespace corvane::items
