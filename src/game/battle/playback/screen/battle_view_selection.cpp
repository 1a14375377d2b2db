// Inspecting a guard of either side.
#include <limits>
#include <utility>

#include "engine/animation/virtual_camera.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "game/battle/flow/formation/formation_unit_information_panel.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/battle_field.h"
#include "game/battle/playback/battle_guard_click_receiver.h"
#include "game/battle/playback/screen/battle_view.h"
#include "game/battle/playback/screen/unit_status_card.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::battle {
namespace {

constexpr float DimmedCard = 0.5f;

// The hit counts as interface only when its target has a `RectTransform`; a hit on anything else,
// or on nothing, gives false.
bool HitsInterface(glm::vec2 point) {
  return engine::RectTransform::Of(engine::GetSystem<engine::EventSystem>().HitFirst(point).Target.Get()) != nullptr;
}

// Takes the first hit along the ray that carries a receiver, so a collider without one does not
// hide a guard behind it. Empty when there is no main camera.
Ref<BattleGuardClickReceiver> GuardAt(glm::vec2 point) {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return {};
  for (const engine::RaycastHit& hit : engine::RaycastAll(camera->ScreenPointToRay(point))) {
    if (const auto receiver = hit.Collider->GetComponent<BattleGuardClickReceiver>()) return receiver;
  }
  return {};
}

}  // namespace

void BattleView::HandleOnClicked(glm::vec2 point) {
  const Ref<BattleGuardClickReceiver> tapped = GuardAt(point);
  // A tap on the interface leaves the selection alone, so pressing a button does not close the
  // panels. The exception needs both a guard under the point and the tutorial step; only then does
  // the tap reach through.
  if (HitsInterface(point) && !(tapped && TutorialAwaitsInspection())) return;
  if (!tapped) return HideUnitInformationPanels();
  Select(tapped->IsAttacker ? _player : _enemy, *tapped);
}

// That step's own overlay lies over the guard that it asks for.
bool BattleView::TutorialAwaitsInspection() const {
  return _tutorial->TutorialIsInProgress() && _tutorial->TutorialState() == tutorial::ETutorialState::OutcomeQuest &&
         _tutorial->CurrentViewState() == app::States::Battle &&
         _tutorial->WaitingForHook() == tutorial::TutorialHooks::UnitInfoShown;
}

// The step stops the replay where a guard fell, most likely in an attack's close shot; the guards that it asks the
// player to tap may stand outside that, so the whole field shows, cut to at once, until the step is done.
void BattleView::ShowWholeField(bool show) {
  // A repeated `true` must stop here: it would save the maximum itself as `_viewPriority`, and the
  // later restore would leave this view on top.
  if (show == _showsWholeField) return;
  const Ref<BattleField> field = BattleField::Instance();
  if (!field || !field->View) return;
  // Set only after the view is found, so a call made without a field changes nothing and can be
  // repeated.
  _showsWholeField = show;
  engine::VirtualCamera& view = *field->View;
  if (show) {
    _viewPriority = std::exchange(view.Priority, std::numeric_limits<int>::max());
    view.BeginShot(0);
  } else {
    view.Priority = _viewPriority;
    view.EndShot();
  }
}

void BattleView::Select(Side& side, BattleGuardClickReceiver& receiver) {
  // A fallen guard can't be inspected; tapping one keeps the current selection.
  if (receiver.Guard->Health <= 0) return;
  // Only a different guard's tile is put out. Tapping the selected guard again refreshes its panel
  // without hiding its tile first.
  if (side.Selected && side.Selected->Tile && side.Selected != &receiver) side.Selected->Tile->HideAndDeactivate();
  side.Selected = receiver;
  side.Information->Populate(receiver.Unit);
  if (receiver.Tile) receiver.Tile->ActivateAndTweenToWhite();
  SetHealthBarVisibility();
}

// Leaves the cards as they are; callers run `SetHealthBarVisibility` once after their loop, when
// both sides are settled.
void BattleView::Unselect(Side& side) {
  if (side.Selected && side.Selected->Tile) side.Selected->Tile->HideAndDeactivate();
  side.Selected.Reset();
  side.Information->Hide();
}

void BattleView::HideUnitInformationPanels() {
  for (Side* side : Sides()) Unselect(*side);
  SetHealthBarVisibility();
}

// Clears only the side whose selected guard fell, so an inspection on the other side goes on.
void BattleView::OnGuardDestroyed(const GuardDestroyedSignal& signal) {
  for (Side* side : Sides()) {
    if (side->Selected && side->Selected->Guard == signal.GuardObject) Unselect(*side);
  }
  SetHealthBarVisibility();
}

void BattleView::SetHealthBarVisibility() {
  // One selection dims the cards of both sides: with only a player guard selected, its card goes
  // to 1 and all other cards with a guard to 0.5. With none selected, all return to 1.
  const float others = _player.Selected || _enemy.Selected ? DimmedCard : 1;
  for (const Side* side : Sides()) {
    for (const Ref<UnitStatusCard>& card : side->Cards) {
      if (card->Guard()) card->TweenVisibility(side->Selected && side->Selected->Guard == card->Guard() ? 1 : others);
    }
  }
}

}  // namespace corvane::battle
