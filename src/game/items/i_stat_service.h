#pragma once

#include <string>
#include <vector>

#include "core/callback.h"
#include "core/shared.h"
#include "game/guards/model/squad.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_data.h"
#include "game/items/model/stat_data.h"

namespace corvane::items {

struct StatComparison {
  /// Also lists the stats that neither side has.
  bool IncludeAll = true;
  bool IncludeDelta = true;
  /// The rows show the left record's values, not the right one's.
  bool ShowLeft = false;
};

/// The stats and the power of items and units. To show stats, use a `StatsContainer`.
class IStatService {
 public:
  using UnitsStats = std::vector<GSItem::UnitIndexStatsData>;

  virtual ~IStatService() = default;

  // By the identifiers of `StatFields`, in the player's language.
  virtual std::string GetStatName(const std::string& identifier) = 0;
  virtual std::string GetStatDescription(const std::string& identifier) = 0;
  virtual std::string GetStatTooltip(const std::string& identifier) = 0;

  /// Answers within the call, unless the backend has to be asked. Units without items are left out, and the list is
  /// empty after a failure.
  virtual void CalculateUnitsStats(std::vector<Shared<guards::Unit>> units, Callback<void(const UnitsStats&)> done) = 0;
  /// At the item's level; for a pilot or a guard, its modifiers.
  virtual ItemStats GetItemStats(const ItemData& item) = 0;
  /// The mean of all six slots; with `isPibs`, of the filled ones.
  virtual float CalculateUnitStarRating(const Shared<guards::Unit>& unit, bool isPibs) = 0;
  /// 0 unless all six slots are filled.
  virtual int CalculateTotalPower(const Shared<guards::Unit>& unit) = 0;
  int CalculateTotalPowerDelta(const Shared<guards::Unit>& unit, const Shared<guards::Unit>& comparison) {
    return CalculateTotalPower(comparison) - CalculateTotalPower(unit);
  }
  /// The `Index` of the strongest unit; 0 when none has any power.
  virtual int GetHighestPowerUnitIndex(const Shared<guards::Squad>& squad) = 0;

  /// A row for each stat that the record has, or for all thirteen.
  virtual std::vector<StatData> ListStats(const ItemStats& stats, bool includeAll) = 0;
  virtual std::vector<StatData> CompareStats(const ItemStats& left, const ItemStats& right, StatComparison how) = 0;
};

}  // namespace corvane::items
