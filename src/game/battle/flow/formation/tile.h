#pragma once

#include "core/event.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {

/// One cell of either side's grid, and the slot that a guard stands on. Every look is a colour of its indicator.
class Tile final : public engine::Component {
 public:
  /// Flags: one of Valid, Invalid and Inactive, with at most one of the others.
  enum State { Idle = 0, Valid = 1, Invalid = 2, Highlight = 4, Placement = 8, Hovering = 16, Inactive = 32 };

  static void Describe(Fields<Tile>& f);

  /// A combination without a look changes nothing.
  void ChangeState(int state, bool force = false);
  int CurrentState() const { return _state; }

  void Activate();
  void HideAndDeactivate();
  /// Marks the tile of a selected guard in battle.
  void ActivateAndTweenToWhite();

  guards::Location GetLocation() const { return {.Row = Info.Row, .Column = Info.Col}; }
  bool IsOpponent() const { return _isOpponent; }
  void SetDefenderUnit(Shared<guards::Unit> unit);

  TileInfo Info;
  /// One of the player's units stands here, and is not being dragged.
  bool IsOccupied = false;

 private:
  /// A tile that shows anew is clear and inactive until the grid lays it out.
  void OnEnable() override;
  std::optional<engine::Color> ColorOf(int state) const;
  engine::Color Invisible() const;
  void TweenToColor(engine::Color color);

  Ref<engine::SpriteRenderer> _indicator;
  /// Frames the tile that a dragged unit would land on.
  bool _isOpponent = false;
  engine::Color _defaultColor;
  engine::Color _invalidColor;
  engine::Color _placementColor;
  Event<> _onDefenderPlaced;

  int _state = Inactive;
  Shared<guards::Unit> _defenderUnit;
  engine::Tween _fade;
};

}  // namespace corvane::battle
