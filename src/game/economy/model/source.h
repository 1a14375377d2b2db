#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "game/backend/model/gs_balance.h"
#include "game/data/model/sync_type.h"

namespace corvane::economy {

/// The source that exists only during the tutorial, and holds the chosen starting package.
inline constexpr int TutorialSourceId = 9999;
/// In place of a source's id, in a request for details.
inline constexpr int AllSources = -1;
inline constexpr int MostOpeningsAtOnce = 10;

struct SourceRarity {
  int HighestValue = 0;
  OrderedMap<std::string, int> ValueSegments;

  static void Describe(Fields<SourceRarity>& f);
};

struct TableId {
  int Id = 0;

  static void Describe(Fields<TableId>& f);
};

/// A document of "SourceDetails": the definition of one source.
struct SourceDetails : data::ISyncType {
  int SourceId = 0;
  int VisualEffectId = 0;
  std::optional<int> UsesPerDay;
  int TotalDropCount = 0;
  backend::GSBalance Costs;
  OrderedMap<std::string, TableId> TableDistribution;
  SourceRarity RarityValueDetails;

  static void Describe(Fields<SourceDetails>& f);
};

/// The player's state of one source.
struct SourceData {
  int SourceId = 0;
  std::optional<int> RemainingUses;
  backend::GSBalance Costs;      ///< The entry "timer", in seconds, marks a source that opens for free.
  std::int64_t LastClaimed = 0;  ///< Unix milliseconds.

  static void Describe(Fields<SourceData>& f);
};

}  // namespace corvane::economy
