#pragma once

#include <vector>

#include "core/async.h"
#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/model/placement.h"
#include "game/guards/guards_fwd.h"
#include "game/guards/model/squad.h"
#include "game/items/items_fwd.h"

namespace corvane::battle {

class FormationGrid;
class Tile;

/// The cards of the units that may fight, the strongest first, and the count of those placed. It holds the placement.
class FormationSidePanel final : public engine::Component {
 public:
  static void Describe(Fields<FormationSidePanel>& f);

  /// Sorts the squad's own list by power. The tutorial's squad may field guards that are still locked.
  Async<> Initialize(Shared<guards::Squad> squad, Ref<FormationGrid> grid, int gridId, bool isTutorial);
  /// Leaves the placed guards on their tiles for the battle, and parks the others.
  void HandOverGuards();
  /// Removes the cards and parks the guards that were not handed over.
  void Clear();

  /// Without a tile the unit leaves the grid, which counts as refused.
  Placement::Result SetTileLocation(const Shared<guards::Unit>& unit, const Ref<Tile>& tile);
  void OnGuardPlacementChanged();

  /// Without the one that is being dragged.
  std::vector<Shared<guards::Unit>> PlacedUnits() const;
  int PlacedUnitsCount() const { return _placedCount; }
  Ref<FormationPanelUnit> CardOn(const Tile& tile) const;
  Placement& Rules() { return _placement; }
  const Ref<FormationGrid>& CurrentGrid() const { return _grid; }

  Event<> OnPlacementChanged;

 private:
  void ShowPlacement();
  /// The notice that a unit was refused a tile because the squad already fields all that it may.
  void ShowOverLimit();
  std::vector<TileInfo> PilotTiles(const guards::Unit& unit, int gridId) const;

  Ref<FormationPanelUnit::Factory> _cardFactory;
  Ref<items::IStatService> _stats;
  Ref<items::IGameItemService> _catalogue;
  Ref<guards::ISquadController> _squads;
  Ref<guards::IGuardLoadingService> _guardPool;
  Ref<SignalBus> _signalBus;

  Ref<engine::SceneObject> _content;
  /// The counter of placed units: its background, title and value.
  Ref<engine::Image> _guardsPlacedBackgroundImage;
  Ref<engine::Label> _guardsPlacedTitleText;
  Ref<engine::Label> _guardsPlacedCountText;
  /// The counter's look with no unit placed, and with at least one.
  engine::Sprite _redSprite;
  engine::Sprite _blueSprite;
  /// Shown while no card is left in the panel.
  Ref<engine::SceneObject> _emptyHint;
  engine::Color _redColor;
  engine::Color _blueColor;

  Ref<FormationGrid> _grid;
  Placement _placement;
  std::vector<Ref<FormationPanelUnit>> _cards;
  int _placedCount = 0;
  bool _holdsGuards = false;

 public:
  using Services =
      engine::Injected<&FormationSidePanel::_cardFactory, &FormationSidePanel::_stats, &FormationSidePanel::_catalogue,
                       &FormationSidePanel::_squads, &FormationSidePanel::_guardPool, &FormationSidePanel::_signalBus>;
};

}  // namespace corvane::battle
