/*
 * Keeps a character's units and derives the battle squad from them. Changes end in StoreUnits,
 * which numbers the units, names their equipment, replaces the roster, refreshes the portrait and
 * raises SquadChanged, in that order. TransformPiece exchanges the piece in the inventory first
 * and goes on to StoreUnits only when a unit wears it. The lookups return pointers into the
 * roster, which do not outlast the next StoreUnits.
 */
#include "server/items/squads.h"

#include <algorithm>

#include "core/fields.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/items/catalogue.h"

namespace corvane::server {
namespace {

using guards::Unit;
using items::ItemData;

// Equipment ids are not compared, so two copies of one item at one level are the same piece here.
bool IsPiece(const Unit::Slot& slot, int itemId, int level) {
  return slot && slot->Id == itemId && slot->Level == level;
}

void NameFittings(Request& request, Unit& unit, const Unit* before) {
  for (const auto category : UnitSlots) {
    const Unit::Slot& slot = unit[category];
    if (!slot || !IsEquipment(category) || slot->IsEquipped()) continue;
    // Item 7 at level 3 keeps its id if this guard wore item 7 at level 3 in this slot before; at
    // level 4 it gets a new one. Both id and level must be set.
    const bool isKept = before != nullptr && IsPiece((*before)[category], *slot->Id, *slot->Level);
    unit.SetItemByCategory(category,
                           Unit::SetItemId(slot, isKept ? (*before)[category]->EquipmentId : request.NewId()));
  }
}

/// Others see a character as its strongest fighting unit, and the mean stars of its squad.
void UpdatePortrait(const Request& request, Player& player) {
  const auto squad = BattleSquadOf(request, player);
  // Keeps the last portrait when nobody can fight, and spares the mean a division by zero.
  if (squad->Units.empty()) return;
  float stars = 0;
  for (const auto& unit : squad->Units) stars += unit->StarRating();
  CharacterRecord& record = player.Record();
  record.AvgStarRating = stars / static_cast<float>(squad->Units.size());
  record.GuardId = squad->SignatureUnit()->Guard->IdOrNone();
  record.PilotId = squad->SignatureUnit()->Pilot->IdOrNone();
}

}  // namespace

const Unit* Roster::FindUnit(int guardId) const {
  const auto found = std::ranges::find_if(Units, [=](const Unit& unit) { return unit.Guard->Id == guardId; });
  return found != Units.end() ? &*found : nullptr;
}

const ItemData* Roster::FindFitting(std::string_view equipmentId) const {
  for (const Unit& unit : Units) {
    for (const auto category : UnitSlots) {
      const Unit::Slot& slot = unit[category];
      if (slot && slot->IsEquipped() && slot->EquipmentId == equipmentId) return &*slot;
    }
  }
  return nullptr;
}

int Roster::FittedCount(int itemId, int level) const {
  int count = 0;
  for (const Unit& unit : Units) {
    for (const auto category : UnitSlots) count += IsPiece(unit[category], itemId, level) ? 1 : 0;
  }
  return count;
}

void Roster::Describe(Fields<Roster>& f) {
  f("units", &Roster::Units);
}

Shared<guards::Squad> BattleSquadOf(const Request& request, const Player& player) {
  const Catalogue catalogue(request.GetContent());
  auto squad = MakeShared<guards::Squad>();
  squad->InstanceId = player.InstanceId();
  for (const Unit& stored : player.State<Roster>().Units) {
    // A placed unit that lacks a piece sits out but stays in the roster, so the next call includes
    // it once it is complete.
    if (!stored.IsPlaced() || !stored.IsFullyEquippedLockedIrrelevant()) continue;
    const auto unit = stored.Clone();
    // Numbered without gaps: if the second of three stored units sits out, the others become 0 and
    // 1. The signature index below refers to these numbers.
    unit->Index = static_cast<int>(squad->Units.size());
    catalogue.Complete(*unit);
    squad->Units.push_back(unit);
  }
  squad->SignatureUnitIndex = items::HighestPowerUnitIndex(*squad, catalogue);
  return squad;
}

int MaxUnitsOf(const Player& player) {
  if (player.IsFeatureOpen("unit_6")) return 6;
  return player.IsFeatureOpen("unit_5") ? 5 : BaseMaxUnits;
}

int FreeCountOf(const Player& player, int itemId, int level) {
  return player.State<Inventory>().Count(itemId, level) - player.State<Roster>().FittedCount(itemId, level);
}

void StoreUnits(Request& request, Player& player, std::vector<Unit> units) {
  auto& roster = player.State<Roster>();
  for (int index = 0; Unit & unit : units) {
    unit.Index = index++;
    // Must come before the roster is replaced, since the old unit is where a kept equipment id is
    // found.
    NameFittings(request, unit, roster.FindUnit(unit.Guard->IdOrNone()));
  }
  roster.Units = std::move(units);
  UpdatePortrait(request, player);
  request.Raise(SquadChanged{player});
}

void TransformPiece(Request& request, Player& player, ItemData piece, int newItemId, int newLevel) {
  const auto& roster = player.State<Roster>();
  const bool isNamed = piece.HasSavedFitting();
  if (isNamed) piece = OrRefuse(roster.FindFitting(piece.EquipmentId), "invalid-equipmentID");
  const int itemId = piece.IdOrNone();
  const int level = piece.Level.value_or(1);
  // Decided before the inventory changes the counts. With two held and one fitted a free copy is
  // used up and no unit changes; with one held and one fitted the wearer's piece turns.
  const bool isFitted = isNamed || FreeCountOf(player, itemId, level) <= 0;
  player.State<Inventory>().Remove(itemId, level, 1);
  player.State<Inventory>().Add(newItemId, newLevel, 1);
  if (!isFitted) return;

  const auto category = Catalogue(request.GetContent()).Item(itemId).Category();
  // A copy, because StoreUnits still compares the new units with the old roster.
  auto units = roster.Units;
  const auto wearer = std::ranges::find_if(units, [&](const Unit& unit) {
    return IsPiece(unit[category], itemId, level) && (!isNamed || unit[category]->EquipmentId == piece.EquipmentId);
  });
  Require(wearer != units.end(), Errors::InvalidData);
  // Carrying the equipment id over is what keeps it: NameFittings would see a changed item or
  // level and give a new one.
  wearer->SetItemByCategory(
      category, ItemData{.Id = newItemId, .Level = newLevel, .EquipmentId = (*wearer)[category]->EquipmentId});
  StoreUnits(request, player, std::move(units));
}

}  // namespace corvane::server
