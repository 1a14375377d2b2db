// The stat, power and star rules of items and units, for the game and the backend alike.
#pragma once

#include <optional>

#include "game/items/model/gs_item.h"

namespace corvane::crafting {
struct ItemLevelDetails;
}
namespace corvane::guards {
struct Squad;
struct Unit;
}  // namespace corvane::guards

namespace corvane::items {

struct ItemData;

/// Where the rules look things up. An item that carries its catalogue entry is not looked up again.
class IItemLookup {
 public:
  virtual ~IItemLookup() = default;

  /// With its stats resolved; the empty entry when there is none.
  [[nodiscard]] virtual GSItem FindItem(int itemId) const = 0;
  /// Null when there are none.
  [[nodiscard]] virtual const crafting::ItemLevelDetails* FindLevelDetails(int itemId) const = 0;
};

/// Equipment's stats at its level, the modifiers of a pilot or a guard, and zeros for anything else.
[[nodiscard]] ItemStats StatsOfItem(const ItemData& item, const IItemLookup& lookup);
/// The equipment's stats, raised by the modifiers. None for an empty unit, or when an item has neither.
[[nodiscard]] std::optional<ItemStats> UnitStats(const guards::Unit& unit, const IItemLookup& lookup);

/// Logs an error and answers 0 for an entry that lacks its power.
[[nodiscard]] float ItemPower(const GSItem& item, int level);
/// 0 unless all six slots are filled.
[[nodiscard]] int TotalPower(const guards::Unit& unit, const IItemLookup& lookup);
/// The `Index` of the first of the most powerful units; 0 when none has any power.
[[nodiscard]] int HighestPowerUnitIndex(const guards::Squad& squad, const IItemLookup& lookup);

/// The mean stars of the six slots or, for a squad that the backend keeps (`isPibs`), of the filled ones.
[[nodiscard]] float UnitStarRating(const guards::Unit& unit, bool isPibs, const IItemLookup& lookup);

}  // namespace corvane::items
