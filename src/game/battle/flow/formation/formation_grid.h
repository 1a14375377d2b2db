#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {

class PlacementCameraControl;
class Tile;

/// Both sides' tiles and the formation's two views, in a battlefield scene.
class FormationGrid final : public engine::Component {
 public:
  static void Describe(Fields<FormationGrid>& f);
  /// Empty while no battlefield is loaded.
  static Ref<FormationGrid> Instance();

  /// Numbers the tiles after the definition, puts its obstacles on the player's side, and clears every tile.
  void CalculatePositions(const GridInfo& info);
  /// Empty for a cell outside the grid.
  Ref<Tile> AttackerAt(guards::Location location) const;
  Ref<Tile> DefenderAt(guards::Location location) const;

  /// Shows where a dragged unit may stand. `tiles` are its pilot's; either tile may be empty.
  void Dragging(std::span<const TileInfo> tiles, const Ref<Tile>& activeTile, const Ref<Tile>& originTile);
  /// Gives the player's tiles their resting look.
  void HideInvalidPositions();
  void ShowDefenderPositions();
  void SetFormationVisuals(bool show);
  /// Forgets who stands where.
  void CleanUpGrid();
  void ClearAttackers();

  /// Hidden, they leave the picture to the battle's view.
  void ShowVirtualCameras(bool show);
  void ChangeToPlacement();
  void ChangeToOverview();
  PlacementCameraControl& Overview() const { return *_overviewCamera; }
  /// From 0 at the player's end to 1 at the opponent's.
  void SetCameraPosition(float position);

 private:
  void Awake() override;
  Ref<Tile> Find(const std::vector<Ref<Tile>>& side, guards::Location location) const;

  std::vector<Ref<Tile>> _attacker;
  std::vector<Ref<Tile>> _defender;
  engine::Template _obstacle;
  Ref<engine::SceneObject> _virtualCameras;
  Ref<engine::Transform> _placementCamera;
  Ref<PlacementCameraControl> _overviewCamera;
  glm::vec3 _attackerCameraPosition{0};
  glm::vec3 _defenderCameraPosition{0};

  int _rowCount = 0;
  std::vector<Ref<engine::SceneObject>> _obstacles;
};

}  // namespace corvane::battle
