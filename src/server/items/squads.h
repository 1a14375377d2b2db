// A character's units. There is one list of them, and the battle squad is those that have a tile, so a piece that is
// levelled or swapped counts in the next battle without the squad being saved again.
#pragma once

#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/guards/model/squad.h"

namespace corvane::server {

class Player;
class Request;

/// The slots of a unit, and among them those whose pieces have levels and equipment ids.
inline constexpr std::array UnitSlots{items::ItemCategory::Pilot,  items::ItemCategory::Guard,
                                      items::ItemCategory::Weapon, items::ItemCategory::Armour,
                                      items::ItemCategory::Core,   items::ItemCategory::Sensor};
[[nodiscard]] constexpr bool IsEquipment(items::ItemCategory category) {
  return category >= items::ItemCategory::Weapon && category <= items::ItemCategory::Sensor;
}

/// A state document of the character. Every unit has a guard, and the inventory holds all that is fitted.
struct Roster {
  static constexpr std::string_view Kind = "Roster";

  std::vector<guards::Unit> Units;

  /// Null when no unit has that guard.
  [[nodiscard]] const guards::Unit* FindUnit(int guardId) const;
  /// Null when no piece is fitted under that id.
  [[nodiscard]] const items::ItemData* FindFitting(std::string_view equipmentId) const;
  [[nodiscard]] int FittedCount(int itemId, int level) const;

  static void Describe(Fields<Roster>& f);
};

/// Raised after a character's units, their items or their tiles have changed.
struct SquadChanged {
  Player& Who;
};

/// The squad that attacks and defends: the placed and fully equipped units, numbered from 0 and complete
/// (`Catalogue::Complete`), with the strongest as its signature unit. It may have no units.
[[nodiscard]] Shared<guards::Squad> BattleSquadOf(const Request& request, const Player& player);

/// How many units the character may place.
[[nodiscard]] int MaxUnitsOf(const Player& player);
inline constexpr int BaseMaxUnits = 4;

/// How many of these pieces are held and not fitted.
[[nodiscard]] int FreeCountOf(const Player& player, int itemId, int level);

/// Replaces the units, which the caller has checked against the inventory. A piece that has no equipment id keeps the
/// one that it has in that slot now, or gets a new one.
void StoreUnits(Request& request, Player& player, std::vector<guards::Unit> units);

/// Turns one held piece into another, for levelling and upgrading; it stays fitted where it was. `piece` names a
/// fitting by its equipment id, or else an item and level, of which a free copy is taken before a fitted one.
/// Refuses when there is no such piece.
void TransformPiece(Request& request, Player& player, items::ItemData piece, int newItemId, int newLevel);

}  // namespace corvane::server
