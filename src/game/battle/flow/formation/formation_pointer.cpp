/*
 * Follows one press from touch to release through a small state machine that Process advances once
 * a frame. The press stores what lies under it, and movement past the threshold decides from those
 * stored hits whether a unit is carried, the camera slides, or the drag is refused or ignored.
 * While a unit is carried, fresh hits are taken for its preview and again for its drop. Hits come
 * from the interface first and from the world behind it where no interface is in front.
 */
#include "game/battle/flow/formation/formation_pointer.h"

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/battle_guard_click_receiver.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

/// In screen pixels.
constexpr float DragThreshold = 5;
// Pixels of drag that move the camera from one end to the other. From 0.5, a drag of 100 pixels to
// the left gives 0.5 + 100 / 400 = 0.75.
constexpr float SlideDistance = 400;
/// A drag on a card that rises by less than this share of its length scrolls the side panel.
constexpr float SidewaysShare = 0.2f;

// The front hit may also be an object of the world; without a RectTransform it counts as no
// interface.
Ref<engine::SceneObject> InterfaceAt(glm::vec2 point) {
  const Ref<engine::SceneObject> front = engine::GetSystem<engine::EventSystem>().HitFirst(point).Target;
  return engine::RectTransform::Of(front.Get()) ? front : nullptr;
}

glm::vec2 FeetOnScreen(const FormationPanelUnit& unit) {
  return engine::Camera::Main()->WorldToScreenPoint(unit.Guard()->GetTransform().Position());
}

}  // namespace

CORVANE_COMPONENT(FormationPointer);

void FormationPointer::Describe(Fields<FormationPointer>& f) {
  f("sidePanel", &FormationPointer::_sidePanel).Required();
  f("scrollView", &FormationPointer::_scrollView).Required();
}

void FormationPointer::Reset() {
  _state = State::None;
  _carried.Reset();
  _scrollView->SetEnabled(true);
  _currentPercent = Middle;
}

void FormationPointer::SlideCamera(float percent) {
  _currentPercent = std::clamp(percent, 0.f, 1.f);
  if (const Ref<FormationGrid> grid = FormationGrid::Instance()) grid->SetCameraPosition(_currentPercent);
}

void FormationPointer::Process(bool takesPresses) {
  const engine::Input& input = engine::Input::Current();
  const glm::vec2 position = input.PointerPosition();
  if (_state == State::None) {
    if (!takesPresses || !input.WasPointerPressed()) return;
    _state = State::Pressed;
    _startPosition = position;
    _oldPercent = _currentPercent;
    // Kept for the whole gesture, so a drag acts on what was pressed and not on what the pointer
    // has since reached.
    _pressed = GetRaycastHits(position, true);
  }

  const glm::vec2 moved = position - _startPosition;
  // Runs again on later frames while the state stays Pressed, as it does during a sideways drag on
  // a card.
  if (_state == State::Pressed && glm::length(moved) > DragThreshold) HandleOnDragBegin(moved);
  HandleOnDrag(position);
  if (!input.IsPointerHeld()) HandleRelease(position);
}

FormationPointer::Hits FormationPointer::GetRaycastHits(glm::vec2 point, bool isPress) const {
  Hits hits;
  if (const Ref<engine::SceneObject> front = InterfaceAt(point)) {
    hits.IsOverGraphic = true;
    hits.IsOverButton = static_cast<bool>(front->GetComponentInParent<engine::Button>());
    hits.Card = front->GetComponentInParent<FormationPanelUnit>();
    // A guard behind the panel is looked up for a press alone. A drop over the interface therefore
    // has no tile and no ground.
    if (isPress && !hits.Card) hits.Attacker = GetWorldHits(point).Attacker;
    return hits;
  }
  return GetWorldHits(point);
}

FormationPointer::Hits FormationPointer::GetWorldHits(glm::vec2 point) const {
  Hits hits;
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return hits;

  // While a unit is carried the ray starts at its feet, not at the pointer, so the tile found is
  // the one the guard appears to stand on.
  for (const engine::RaycastHit& hit :
       engine::RaycastAll(camera->ScreenPointToRay(_carried ? point + _grabOffset : point))) {
    if (hit.Collider->GetComponentInParent<GuardObject>()) {
      if (hits.Attacker || hits.Defender) continue;
      hits.Defender = hit.Collider->GetComponentInParent<BattleGuardClickReceiver>();
      const auto handler = hit.Collider->GetComponentInParent<GuardInteractionHandler>();
      // The carried guard is under the ray as well; leaving it out lets a guard behind it be
      // found.
      if (handler && handler->PanelUnit != _carried) hits.Attacker = handler->PanelUnit;
    } else if (!hits.Ground) {
      // Flattened to height 0. The first hit that is no guard settles both ground and tile, so the
      // tile stays empty if that hit is something else.
      hits.Ground = glm::vec3(hit.Point.x, 0, hit.Point.z);
      hits.Tile = hit.Collider->GetComponent<Tile>();
    }
  }
  // A tap on the bare part of an occupied tile still finds the unit standing there.
  if (hits.Tile && !hits.Attacker && !hits.Defender) {
    hits.Attacker = _sidePanel->CardOn(*hits.Tile);
    hits.Defender = hits.Tile->GetComponentInChildren<BattleGuardClickReceiver>();
  }
  return hits;
}

void FormationPointer::HandleOnDragBegin(glm::vec2 moved) {
  // A move of (30, 4) has a vertical share of about 0.13 and scrolls; (30, 10) has about 0.32 and
  // picks the card up. Downward movement counts like upward.
  const bool sideways = _pressed.Card && std::abs(glm::normalize(moved).y) < SidewaysShare;
  if (_pressed.Card && !MayPickUp(*_pressed.Card, sideways)) {
    _state = State::Refused;
    return;
  }
  // It stays undecided, so that turning upwards later still picks the card up.
  if (sideways) return;

  const Ref<FormationPanelUnit> unit = _pressed.Card ? _pressed.Card : _pressed.Attacker;
  // Asked after the sideways check, so the callback cannot stop a card drag that merely scrolls.
  if (MayCarry && !MayCarry(_pressed)) {
    _state = State::Refused;
  } else if (!unit && _pressed.IsOverGraphic) {
    _state = State::Ignored;
  } else if (unit) {
    _state = State::Carrying;
    _carried = unit;
    // With the press at (300, 200) and the feet at (300, 160), the offset is (0, -40). A card has
    // no such point, so its guard follows the pointer itself.
    _grabOffset = _pressed.Card ? glm::vec2(0) : FeetOnScreen(*unit) - _startPosition;
    _scrollView->StopMovement();
    _scrollView->SetEnabled(false);
    OnCarryBegan();
    _carried->OnBeginDrag();
  } else {
    _state = State::Sliding;
  }
}

// A unit that has lost its items since its card was made is not picked up by its card, even while the drag only
// scrolls the panel, and one that lost some of them only while the drag would carry it.
bool FormationPointer::MayPickUp(const FormationPanelUnit& card, bool sideways) {
  if (card.IsPlaced() || card.Unit()->IsNotEquipped()) return false;
  return sideways || card.IsUnitFullyEquipped();
}

void FormationPointer::HandleOnDrag(glm::vec2 position) {
  // Measured from the position and percentage at the press, so frames do not add up and dragging
  // back restores the old view.
  if (_state == State::Sliding) SlideCamera(_oldPercent + (_startPosition.x - position.x) / SlideDistance);
  if (!_carried) return;
  const Hits hits = GetRaycastHits(position);
  _carried->OnDrag(hits.Ground, hits.Tile);
}

void FormationPointer::HandleRelease(glm::vec2 position) {
  // Cleared before the callbacks below, so IsDragging is already false when they run.
  const State ended = std::exchange(_state, State::None);
  _scrollView->SetEnabled(true);
  // A sideways scroll also ends as Pressed; the distance check keeps it from counting as a tap.
  if (ended == State::Pressed && glm::length(position - _startPosition) <= DragThreshold) OnClicked(_pressed);
  if (ended == State::Refused) OnClicked(GetRaycastHits(position, true));
  if (!_carried) return;

  // Must come before _carried is emptied, because the hits use it for the grab offset and to skip
  // the carried guard.
  const Hits hits = GetRaycastHits(position);
  Ref<Tile> target = hits.Tile;
  // A drop on the body of another guard counts as a drop on that guard's tile.
  if (!target && hits.Attacker) target = hits.Attacker->GuardsLocationTile();
  if (target && MayDrop && !MayDrop(*target)) target.Reset();
  std::exchange(_carried, {})->OnEndDrag(target);
}

}  // namespace corvane::battle
