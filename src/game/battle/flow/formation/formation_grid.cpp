/*
 * Maps grid cells to the tiles of both sides and sets how those tiles and the formation cameras
 * look. CalculatePositions has to run before any lookup, since it sets the row count that Find
 * uses to turn a location into an index; until then every lookup comes back empty. The tiles hold
 * the cell, obstacle and occupancy state, and the display methods work out each look from it.
 */
#include "game/battle/flow/formation/formation_grid.h"

#include "core/statics.h"
#include "engine/scene/component_type.h"
#include "game/battle/flow/formation/placement_camera_control.h"
#include "game/battle/flow/formation/tile.h"

namespace corvane::battle {
namespace {

// Written by Awake, so the grid that woke last is the one returned.
Static<Ref<FormationGrid>> instance;

// An obstacle outweighs validity, and a cell with no verdict counts as valid.
int Validity(const Tile& tile, std::optional<bool> isValid) {
  if (tile.Info.ObstacleID) return Tile::Inactive;
  return isValid.value_or(true) ? Tile::Valid : Tile::Invalid;
}

}  // namespace

CORVANE_COMPONENT(FormationGrid);

void FormationGrid::Describe(Fields<FormationGrid>& f) {
  f("attacker", &FormationGrid::_attacker);
  f("defender", &FormationGrid::_defender);
  f("obstacle", &FormationGrid::_obstacle);
  f("virtualCameras", &FormationGrid::_virtualCameras).Required();
  f("placementCamera", &FormationGrid::_placementCamera).Required();
  f("overviewCamera", &FormationGrid::_overviewCamera).Required();
  f("attackerCameraPosition", &FormationGrid::_attackerCameraPosition);
  f("defenderCameraPosition", &FormationGrid::_defenderCameraPosition);
}

Ref<FormationGrid> FormationGrid::Instance() {
  return *instance;
}

void FormationGrid::Awake() {
  *instance = this;
}

void FormationGrid::CalculatePositions(const GridInfo& info) {
  // The list is emptied as the old obstacles are destroyed, so a second call does not pile new
  // ones on top of them.
  for (const auto& obstacle : std::exchange(_obstacles, {})) obstacle->Destroy();
  _rowCount = info.RowCount;
  // A negative product would become a huge count once cast to an unsigned type.
  const auto cells = static_cast<std::size_t>(std::max(0, info.RowCount * info.ColCount));

  // Stops at the shortest of the three, so a scene with fewer tiles than the definition is not
  // overrun. With zero rows there are no cells, and the division below is not reached.
  for (std::size_t i = 0; i < std::min({cells, _attacker.size(), _defender.size()}); ++i) {
    // Cells run down each column first. With 3 rows, index 7 is column 2, row 1, and Find turns
    // that back into 2 * 3 + 1 = 7.
    const TileInfo cell{.Col = static_cast<int>(i) / _rowCount, .Row = static_cast<int>(i) % _rowCount};
    _attacker[i]->Info = _defender[i]->Info = cell;
    // The definition may list fewer tiles than the grid has cells; the rest have no obstacle.
    if (i >= info.Tiles.size() || !info.Tiles[i].ObstacleID) continue;
    _attacker[i]->Info.ObstacleID = info.Tiles[i].ObstacleID;
    _obstacles.push_back(engine::Instantiate(_obstacle, _attacker[i]));
  }
  CleanUpGrid();
  HideInvalidPositions();
}

Ref<Tile> FormationGrid::Find(const std::vector<Ref<Tile>>& side, guards::Location location) const {
  // The upper row limit matters because a row too far would slip into the next column: with 3
  // rows, column 0 row 3 gives index 3, which is column 1 row 0.
  if (location.Row < 0 || location.Row >= _rowCount || location.Column < 0) return {};
  const auto index = static_cast<std::size_t>(location.Column) * _rowCount + location.Row;
  return index < side.size() ? side[index] : nullptr;
}

Ref<Tile> FormationGrid::AttackerAt(guards::Location location) const {
  return Find(_attacker, location);
}

Ref<Tile> FormationGrid::DefenderAt(guards::Location location) const {
  return Find(_defender, location);
}

void FormationGrid::Dragging(std::span<const TileInfo> tiles, const Ref<Tile>& activeTile,
                             const Ref<Tile>& originTile) {
  for (const TileInfo& info : tiles) {
    const Ref<Tile> tile = AttackerAt({.Row = info.Row, .Column = info.Col});
    if (!tile) continue;
    // The tile that the unit came from keeps the placement look even under the pointer.
    const int role = tile == activeTile && tile != originTile ? Tile::Hovering : Tile::Placement;
    tile->ChangeState(Validity(*tile, info.IsValid) | role);
  }
}

void FormationGrid::HideInvalidPositions() {
  for (const auto& tile : _attacker) tile->ChangeState(Validity(*tile, tile->Info.IsValid), true);
}

void FormationGrid::ShowDefenderPositions() {
  for (const auto& tile : _defender) tile->ChangeState(Tile::Invalid, true);
}

void FormationGrid::SetFormationVisuals(bool show) {
  for (const auto& tile : GetComponentsInChildren<Tile>()) show ? tile->Activate() : tile->HideAndDeactivate();
}

// Resets only the flag; FormationPanelUnit::ShowPlacement sets it again for a unit that still has
// a tile.
void FormationGrid::ClearAttackers() {
  for (const auto& tile : _attacker) tile->IsOccupied = false;
}

void FormationGrid::CleanUpGrid() {
  ClearAttackers();
  for (const auto& tile : _defender) tile->SetDefenderUnit({});
}

void FormationGrid::ShowVirtualCameras(bool show) {
  _virtualCameras->SetActive(show);
}

void FormationGrid::ChangeToPlacement() {
  _placementCamera->SetActive(true);
  _overviewCamera->SetActive(false);
}

void FormationGrid::ChangeToOverview() {
  // The overview opens top-down whatever mode it was left in.
  _overviewCamera->ChangeState(PlacementCameraControl::Mode::TopDown);
  _overviewCamera->SetActive(true);
  _placementCamera->SetActive(false);
}

void FormationGrid::SetCameraPosition(float position) {
  // Without the clamp the mix would carry on past the end points; 1.5 is treated as 1.
  _placementCamera->SetPosition(
      glm::mix(_attackerCameraPosition, _defenderCameraPosition, std::clamp(position, 0.f, 1.f)));
}

}  // namespace corvane::battle
