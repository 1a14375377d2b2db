#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/battle/flow/model/grid_info.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {

/// Where a placed unit stands.
std::optional<guards::Location> LocationOf(const guards::Unit& unit);

/// The rules of standing a squad on its grid. It writes each placement into the unit's own record.
class Placement {
 public:
  enum class Result { Placed, Refused, OverLimit };

  explicit Placement(int maxUnits = 0) : _maxUnits(maxUnits) {}

  /// Takes in a unit with the tiles that its pilot allows. It keeps its stored tile if the rules let it.
  Result Add(const Shared<guards::Unit>& unit, std::vector<TileInfo> validTiles);
  /// On an occupied tile the two swap, if both may; an occupant without a tile to go to leaves the grid.
  Result Place(const Shared<guards::Unit>& unit, guards::Location target);
  static void TakeOff(guards::Unit& unit) { unit.Locations.clear(); }

  std::span<const TileInfo> ValidTiles(const Shared<guards::Unit>& unit) const { return EntryOf(unit).ValidTiles; }
  /// Empty for a free tile.
  Shared<guards::Unit> Occupant(guards::Location location) const;
  int MaxUnits() const { return _maxUnits; }

  /// Some unit stands elsewhere than at the last `MarkSaved`.
  bool IsModified() const;
  void MarkSaved();

 private:
  struct Entry {
    Shared<guards::Unit> Unit;
    std::vector<TileInfo> ValidTiles;
    std::optional<guards::Location> Saved;
  };

  const Entry& EntryOf(const Shared<guards::Unit>& unit) const;
  bool Allows(const Shared<guards::Unit>& unit, guards::Location location) const;

  int _maxUnits;
  std::vector<Entry> _entries;
};

}  // namespace corvane::battle
