/*
 * Moves a squad's units between the tiles allowed to them. Positions live in the units themselves,
 * so changes show at once to whoever shares them; the entries add only the allowed tiles and the
 * last saved position. A unit must go through Add before Place or ValidTiles, since EntryOf throws
 * for an unknown one.
 */
#include "game/battle/flow/model/placement.h"

#include <algorithm>
#include <stdexcept>

namespace corvane::battle {
namespace {

using guards::Location;
using guards::Unit;

// Clearing first leaves at most one location, the one LocationOf reads.
void Stand(Unit& unit, std::optional<Location> location) {
  unit.Locations.clear();
  if (location) unit.Locations.insert_or_assign(0, *location);
}

}  // namespace

std::optional<Location> LocationOf(const Unit& unit) {
  return unit.IsPlaced() ? std::optional(unit.Locations.begin()->second) : std::nullopt;
}

Placement::Result Placement::Add(const Shared<Unit>& unit, std::vector<TileInfo> validTiles) {
  const std::optional<Location> stored = LocationOf(*unit);
  // Cleared after its tile is remembered, so Place treats the unit as a newcomer. If it is
  // refused, it stays registered without a tile and counts as modified.
  TakeOff(*unit);
  _entries.push_back({unit, std::move(validTiles), stored});
  // Of two units stored on one tile the later stands there, as if it had been dropped onto the other.
  return stored ? Place(unit, *stored) : Result::Refused;
}

Placement::Result Placement::Place(const Shared<Unit>& unit, Location target) {
  if (!Allows(unit, target)) return Result::Refused;
  const std::optional<Location> origin = LocationOf(*unit);

  if (const Shared<Unit> occupant = Occupant(target)) {
    // A swap needs both moves to be allowed, and this is checked before either unit changes.
    if (origin && !Allows(occupant, *origin)) return Result::Refused;
    Stand(*occupant, origin);
  } else if (!origin) {
    const auto placed = std::ranges::count_if(_entries, [](const Entry& entry) { return entry.Unit->IsPlaced(); });
    // Only a newcomer on a free tile raises the count. With a limit of 5 and five placed, a sixth
    // is turned away here but could still replace an occupant.
    if (placed >= _maxUnits) return Result::OverLimit;
  }
  Stand(*unit, target);
  return Result::Placed;
}

Shared<Unit> Placement::Occupant(Location location) const {
  const auto found = std::ranges::find_if(_entries, [&](const Entry& e) { return LocationOf(*e.Unit) == location; });
  return found == _entries.end() ? nullptr : found->Unit;
}

bool Placement::IsModified() const {
  return std::ranges::any_of(_entries, [](const Entry& entry) { return LocationOf(*entry.Unit) != entry.Saved; });
}

void Placement::MarkSaved() {
  for (Entry& entry : _entries) entry.Saved = LocationOf(*entry.Unit);
}

const Placement::Entry& Placement::EntryOf(const Shared<Unit>& unit) const {
  const auto found = std::ranges::find(_entries, unit, &Entry::Unit);
  if (found == _entries.end()) throw std::invalid_argument("The unit is not part of this placement");
  return *found;
}

bool Placement::Allows(const Shared<Unit>& unit, Location location) const {
  // A tile with IsValid unset is refused, and any ObstacleID blocks it, even 0.
  return std::ranges::any_of(ValidTiles(unit), [&](const TileInfo& tile) {
    return tile.Row == location.Row && tile.Col == location.Column && tile.IsValid == true && !tile.ObstacleID;
  });
}

}  // namespace corvane::battle
