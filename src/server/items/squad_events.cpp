// The events that read and save a character's units. A squad with a fault is answered with its log and is not saved.
#include <algorithm>

#include "core/fields.h"
#include "game/backend/model/character_data.h"
#include "game/guards/model/squad_responses.h"
#include "game/items/model/item_responses.h"
#include "game/items/model/pilot_tiles.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/items/catalogue.h"
#include "server/items/squads.h"

namespace corvane::server {
namespace {

using guards::Unit;
using items::ItemCategory;
using items::ItemData;

constexpr std::string_view SquadName = "Guards Collection";
// RequireUnits holds every submitted list to this size before any unit in it is looked at.
constexpr size_t MaxSubmittedUnits = 100;
// Bounds only GetUnitStats, where the level comes straight from the request. Units that are saved
// are held to the inventory instead.
constexpr int MaxItemLevel = 1000;
constexpr const char* NoGuard = "unit-requires-guard";
constexpr const char* InvalidItem = "invalid-itemID";
constexpr const char* InvalidTile = "invalid-grid-restriction";

// UnitIndex is the index that the client gave the unit, not its place in the list. ItemId stays
// empty when the fault concerns no item, as with a missing guard.
struct Fault {
  int UnitIndex = 0;
  std::string Code;
  std::optional<int> ItemId;
};

/// Rebuilds submitted units from the character's own pieces, handing each out once.
class Outfitter {
 public:
  Outfitter(const Request& request, const Player& player)
      : _catalogue(request.GetContent()), _roster(player.State<Roster>()), _left(player.State<Inventory>()) {}

  /// The unit with nothing but the pieces that could be had; the others are noted as faults.
  Unit Fit(const Unit& submitted) {
    Unit unit{.Index = submitted.Index};
    // Nothing more can be done without a guard: Identify looks the stored unit up by it, and a
    // roster finds its units by it.
    if (!submitted.Guard) {
      Faults.push_back({submitted.Index, NoGuard});
      return unit;
    }
    for (const ItemCategory category : UnitSlots) {
      if (!submitted[category]) continue;
      const ItemData piece = Identify(submitted, category);
      // The category is tested before Take, so a weapon named in the armour slot does not use up a
      // copy that a later unit may need. A slot that fails does not end the loop, so one unit can
      // note several faults.
      if (_catalogue.FindItem(piece.IdOrNone()).Category() == category && Take(piece)) {
        // The piece carries only an item id and a level. NameFittings gives equipment its
        // equipment id when the units are stored.
        unit.SetItemByCategory(category, piece);
      } else {
        Faults.push_back({submitted.Index, InvalidItem, piece.Id});
      }
    }
    return unit;
  }

  /// A stored unit without the pieces that have gone to others.
  Unit FitWhatIsLeft(Unit unit) {
    // Call this only after the units with a better claim have been through Fit. With one copy of a
    // weapon held, the first to take it keeps it and this unit's slot is emptied, without a fault.
    for (const ItemCategory category : UnitSlots) {
      if (unit[category] && !Take(*unit[category])) unit.SetItemByCategory(category, std::nullopt);
    }
    return unit;
  }

  // Callers save only while this is empty. PlaceUnits adds its tile faults here too, and the
  // entries of one unit stand together because units are handled one after another.
  std::vector<Fault> Faults;

 private:
  /// A piece arrives as its equipment id, as an item and level, or as an item alone when it has just been fitted.
  ItemData Identify(const Unit& submitted, ItemCategory category) const {
    const ItemData& item = *submitted[category];
    // Guards and pilots are held at level 1, so a submitted level is ignored.
    if (!IsEquipment(category)) return {.Id = item.Id, .Level = 1};
    // A known equipment id outranks the submitted item and level: the piece is whatever is fitted
    // under that id now.
    if (const ItemData* fitting = _roster.FindFitting(item.EquipmentId))
      return {.Id = fitting->Id, .Level = fitting->Level};
    if (item.Level) return {.Id = item.Id, .Level = item.Level};

    // With neither a known fitting nor a level, the same item in the same slot of this guard's
    // stored unit keeps its level. Otherwise a unit sent back unchanged could come out with
    // another copy.
    const Unit* stored = _roster.FindUnit(submitted.Guard->IdOrNone());
    if (stored != nullptr && (*stored)[category] && (*stored)[category]->Id == item.Id)
      return {.Id = item.Id, .Level = (*stored)[category]->Level};
    return {.Id = item.Id, .Level = BestLevelLeft(item.IdOrNone())};
  }

  /// Prefers a copy that no unit wears.
  int BestLevelLeft(int itemId) const {
    // Pairs compare by their first member, so a free copy beats a worn one of a higher level. With
    // one copy at level 5 that is worn and two at level 3 of which one is worn, {false, 5} loses
    // to {true, 3} and the answer is 3. An item that is not held gives level 1, and Take then
    // turns it down.
    std::pair best{false, 1};
    for (const Inventory::Stack& stack : _left.Stacks) {
      if (stack.ItemId == itemId)
        best = std::max(best, {stack.Count > _roster.FittedCount(itemId, stack.Level), stack.Level});
    }
    return best.second;
  }

  // The piece must have a level, which is read unchecked.
  bool Take(const ItemData& piece) {
    if (_left.Count(piece.IdOrNone(), *piece.Level) == 0) return false;
    _left.Remove(*piece.Id, *piece.Level, 1);
    return true;
  }

  Catalogue _catalogue;
  const Roster& _roster;
  // A copy, unlike the roster: Take counts down here, and the stored inventory stays as it is
  // whether or not the units are saved.
  Inventory _left;
};

void RequireUnits(const std::vector<Shared<Unit>>& units) {
  const auto isThere = [](const Shared<Unit>& unit) { return static_cast<bool>(unit); };
  // A list read from text can hold null entries, and the handlers dereference each one without
  // asking again.
  Require(units.size() <= MaxSubmittedUnits && std::ranges::all_of(units, isThere), Errors::InvalidData);
}

std::vector<Shared<Unit>> ReadUnits(const Request& request) {
  auto units = request.ReadFromText<std::vector<Shared<Unit>>>("UNITS");
  RequireUnits(units);
  return units;
}

Shared<guards::Squad> TemplateSquadOf(const Request& request, const Player& player, bool withLocations) {
  const Catalogue catalogue(request.GetContent());
  auto squad = MakeShared<guards::Squad>();
  squad->Name = SquadName;
  squad->InstanceId = player.InstanceId();
  for (const Unit& stored : player.State<Roster>().Units) {
    // Cloned because Complete and the clearing below write to the unit, and the stored one must
    // not change. The local is a second pointer to the same clone, so the edits show in the squad.
    const auto unit = squad->Units.emplace_back(stored.Clone());
    catalogue.Complete(*unit);
    if (!withLocations) unit->Locations.clear();
  }
  return squad;
}

void GetTemplateSquads(Request& request) {
  request.Reply("squads", std::vector{TemplateSquadOf(request, request.GetPlayer(), request.Flag("INCLUDE_LOCATION"))});
}

// The submitted list replaces the whole roster, so a stored unit that is left out is dropped.
// SaveBattleSquad, in contrast, keeps the units that it was not sent.
void SubmitTemplateSquad(Request& request) {
  Player& player = request.GetPlayer();
  const auto submitted = request.ReadFromText<guards::Squad>("UPDATED_SQUAD");
  RequireUnits(submitted.Units);

  Outfitter outfitter(request, player);
  std::vector<Unit> units;
  for (const auto& each : submitted.Units) {
    Unit& unit = units.emplace_back(outfitter.Fit(*each));
    // Only saving the battle squad moves a unit.
    if (const Unit* stored = unit.Guard ? player.State<Roster>().FindUnit(*unit.Guard->Id) : nullptr)
      unit.Locations = stored->Locations;
  }
  if (outfitter.Faults.empty()) StoreUnits(request, player, std::move(units));

  guards::SubmitTemplateSquadResponse::Data result;
  for (const Fault& fault : outfitter.Faults) {
    // Comparing with the last entry is enough, since a unit's faults are adjacent. Faults of units
    // 0, 0 and 2 give the invalid units 0 and 2, but three logs.
    if (result.InvalidUnits.empty() || result.InvalidUnits.back() != fault.UnitIndex)
      result.InvalidUnits.push_back(fault.UnitIndex);
    result.InvalidUnitLogs.push_back(
        {.UnitIndex = fault.UnitIndex, .ErrorCode = fault.Code, .Additional = {{fault.ItemId, fault.Code}}});
  }
  request.Reply("response", result);
  // Read after the units are stored, so it shows the new squad on success and the unchanged one
  // after a fault.
  request.Reply("currentSquad", TemplateSquadOf(request, player, false));
}

// A location that is outside the grid matches no tile and is turned down like a restricted one.
bool MayStand(const Content& content, int pilotId, guards::Location location) {
  const auto* stored = content.Find("Grids", &battle::GridInfo::GridID, 0);
  const auto grid = items::RestrictGrid(stored != nullptr ? *stored : items::DefaultGrid(),
                                        Catalogue(content).Item(pilotId).GridRestrictions);
  return std::ranges::any_of(grid.Tiles, [=](const battle::TileInfo& tile) {
    return tile.Row == location.Row && tile.Col == location.Column && tile.IsValid == true;
  });
}

std::vector<Unit> PlaceUnits(const Request& request, const std::vector<Shared<Unit>>& submitted, Outfitter& outfitter) {
  std::vector<Unit> units;
  std::vector<guards::Location> taken;
  for (const auto& each : submitted) {
    // Setup and layout errors refuse the whole request, while pieces and tiles that do not fit are
    // gathered as faults. The key 0 is asked for first because `at` throws without it.
    Require(each->IsFullyEquippedLockedIrrelevant() && each->Locations.contains(0), "invalid-squad-setup");
    const guards::Location location = each->Locations.at(0);
    Require(std::ranges::find(taken, location) == taken.end(), "invalid-squad-layout");
    taken.push_back(location);

    Unit& unit = units.emplace_back(outfitter.Fit(*each));
    unit.Locations.emplace(0, location);
    // Fit may have left the pilot out, in which case its fault is already noted and there is no
    // restriction to test.
    if (unit.Pilot && !MayStand(request.GetContent(), *unit.Pilot->Id, location))
      outfitter.Faults.push_back({unit.Index, InvalidTile, unit.Pilot->Id});
  }
  return units;
}

/// The stored units in their order, with the placed ones put in and all others off the grid.
std::vector<Unit> WithReserves(Roster placed, const Roster& stored, Outfitter& outfitter) {
  // Every placed unit must have its guard, which holds because this runs only when there are no
  // faults. With stored guards 1, 2, 3 and placed guards 3, 4 the result is 1, 2, 3, 4, with 1 and
  // 2 off the grid.
  std::vector<Unit> units;
  for (const Unit& unit : stored.Units) {
    if (const Unit* fighter = placed.FindUnit(*unit.Guard->Id)) {
      units.push_back(*fighter);
    } else {
      units.emplace_back(outfitter.FitWhatIsLeft(unit)).Locations.clear();
    }
  }
  for (const Unit& unit : placed.Units) {
    if (stored.FindUnit(*unit.Guard->Id) == nullptr) units.push_back(unit);
  }
  return units;
}

void SaveBattleSquad(Request& request) {
  Player& player = request.GetPlayer();
  const auto submitted = ReadUnits(request);
  Require(!submitted.empty() && std::ssize(submitted) <= MaxUnitsOf(player), "invalid-squad-setup");

  Outfitter outfitter(request, player);
  Roster placed{PlaceUnits(request, submitted, outfitter)};
  guards::SaveBattleSquadResponse response;
  // Settled before the reserves are fitted: a reserve that loses a piece to a fighter does not
  // stop the save.
  response.SquadSaved = outfitter.Faults.empty();
  if (response.SquadSaved)
    StoreUnits(request, player, WithReserves(std::move(placed), player.State<Roster>(), outfitter));
  for (const Fault& fault : outfitter.Faults) {
    response.InvalidUnitLog.push_back(
        {.UnitIndex = fault.UnitIndex, .ErrorCode = fault.Code, .Additional = {{ItemData{.Id = fault.ItemId}}}});
  }
  request.Reply(response);
}

void GetSavedSquads(Request& request) {
  const auto squad = BattleSquadOf(request, request.GetPlayer());
  std::vector<guards::Squad::Battle> saved;
  // BattleSquadOf leaves out units that lack a piece, so the answer can be an empty list even
  // though units are placed.
  if (!squad->Units.empty()) {
    saved.push_back({.Units = squad->Units,
                     .EventCode = request.Text("BATTLE_SHORTCODE"),
                     .SquadSetup = "BOTH",
                     .InstanceID = squad->InstanceId,
                     .SignatureUnitIndex = squad->SignatureUnitIndex,
                     .IsPIBS = false});
  }
  request.Reply("savedSquads", saved);
}

/// Of any units, held or not: the client also asks about an opponent's.
void GetUnitStats(Request& request) {
  const Catalogue catalogue(request.GetContent());
  items::GetUnitStatsResponse response;
  for (const auto& unit : ReadUnits(request)) {
    // An empty slot passes, and a piece without a level counts as level 1.
    for (const auto& slot : unit->GetItemDataEnumerator())
      Require(!slot || slot->Level.value_or(1) <= MaxItemLevel, "invalid-level");
    const auto stats = items::UnitStats(*unit, catalogue);
    Require(stats.has_value(), InvalidItem);
    response.UnitStatList.push_back({unit->Index, *stats});
  }
  request.Reply(response);
}

void AddSquads(Request& request, const CharacterDataWanted& wanted) {
  wanted.Data.MaxUnitPerSquad = BaseMaxUnits;
  wanted.Data.TemplateSquads = {TemplateSquadOf(request, wanted.Who, false)};
  // A placed unit that lacks a piece is listed too: it fights again once it has one, and the client must know that.
  const auto placed = TemplateSquadOf(request, wanted.Who, true);
  // Needs the locations that the call above kept. Unlike BattleSquadOf, this leaves each unit the
  // index it has in the roster.
  std::erase_if(placed->Units, [](const Shared<Unit>& unit) { return !unit->IsPlaced(); });
  wanted.Data.BattleSquads = {placed};
}

}  // namespace

CORVANE_SERVER_AREA("items", area) {
  area.Event("GET_TEMPLATE_SQUADS", &GetTemplateSquads);
  area.Event("SUBMIT_TEMPLATE_SQUAD", &SubmitTemplateSquad);
  area.Event("SAVE_BATTLE_SQUAD", &SaveBattleSquad);
  area.Event("GET_SAVED_SQUADS", &GetSavedSquads);
  area.Event("GET_UNIT_STATS", &GetUnitStats);
  area.On(&AddSquads);
}

}  // namespace corvane::server
