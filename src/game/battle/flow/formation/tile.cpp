/*
 * Colours one grid cell's indicator according to a state made of flags, with each change faded
 * from the tint of the moment. `ChangeState` asks `ColorOf` for the look, which also depends on
 * whether the tile is occupied or holds a defender. `TweenToColor` keeps a single fade alive, so
 * the latest request wins.
 */
#include "game/battle/flow/formation/tile.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {
namespace {

using engine::Color;

constexpr float FadeSeconds = 0.25f;

}  // namespace

CORVANE_COMPONENT(Tile);

void Tile::Describe(Fields<Tile>& f) {
  f("indicator", &Tile::_indicator).Required();
  f("isOpponent", &Tile::_isOpponent);
  f("defaultColor", &Tile::_defaultColor);
  f("invalidColor", &Tile::_invalidColor);
  f("placementColor", &Tile::_placementColor);
  f("onDefenderPlaced", &Tile::_onDefenderPlaced);
}

void Tile::OnEnable() {
  TweenToColor(Invisible());
  _state = Inactive;
}

void Tile::ChangeState(int state, bool force) {
  // Occupancy and the defender can change while the state does not; `force` then works out the
  // colour again.
  if (state == _state && !force) return;
  const std::optional<Color> color = ColorOf(state);
  if (!color) return;
  _state = state;
  TweenToColor(*color);
}

std::optional<Color> Tile::ColorOf(int state) const {
  switch (state) {
    case Idle:
    case Valid | Placement:
    case Valid | Hovering: return IsOccupied ? _defaultColor : _placementColor;
    case Valid: return IsOccupied ? _defaultColor : Invisible();
    case Invalid: return _defenderUnit ? _defaultColor : Invisible();
    // An empty tile gets its present tint as the target, which stops a running fade where it is.
    case Valid | Highlight: return IsOccupied ? Color::White : _indicator->Tint;
    case Invalid | Highlight: return Color::White;
    case Invalid | Placement:
    case Invalid | Hovering:
    case Inactive | Highlight:
    case Inactive | Placement:
    case Inactive | Hovering: return _invalidColor;
    case Inactive: return Invisible();
    // For example `Highlight` alone, 4, has no look, while `Valid | Highlight`, 5, has one.
    default: return std::nullopt;
  }
}

Color Tile::Invisible() const {
  return _indicator->Tint.WithAlpha(0);
}

void Tile::TweenToColor(Color color) {
  _fade.Cancel();
  const auto apply = [this](Color step) { _indicator->Tint = step; };
  _fade = engine::Tween::Value(this, _indicator->Tint, color, FadeSeconds, apply).Unscaled();
}

void Tile::Activate() {
  _indicator->SetActive(true);
}

void Tile::HideAndDeactivate() {
  TweenToColor(Invisible());
  // Hung on the fade that has just been started, so the indicator stays active until it is clear.
  _fade.OnComplete({this, [this] { _indicator->SetActive(false); }});
}

void Tile::ActivateAndTweenToWhite() {
  Activate();
  // `_state` stays as it was, so returning to that state's own colour takes a forced
  // `ChangeState`.
  TweenToColor(Color::White);
}

void Tile::SetDefenderUnit(Shared<guards::Unit> unit) {
  _defenderUnit = std::move(unit);
  // Clearing the unit with null raises no event, and neither case repaints the tile.
  if (_defenderUnit) _onDefenderPlaced();
}

}  // namespace corvane::battle
