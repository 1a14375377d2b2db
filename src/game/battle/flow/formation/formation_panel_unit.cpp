/*
 * Ties a unit's card in the side panel to its guard model on the grid. Initialize loads the guard
 * and has to finish before placement or dragging, which both move it. A drag carries the guard
 * over the ground while the grid marks the valid tiles, and the drop hands the chosen tile to the
 * panel. ShowPlacement then brings guard, tile and card in line with the unit's stored location;
 * _isDragging keeps it from moving a guard that is being carried.
 */
#include "game/battle/flow/formation/formation_panel_unit.h"

#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/flow/formation/unit_details_popup_signal.h"
#include "game/battle/playback/guard_object.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::battle {
namespace {

using engine::Tween;

constexpr float CardSeconds = 0.25f;
/// A change of the card waits this long, so that it follows where the unit ends up.
constexpr float VisibilityWaitSeconds = 0.01f;
/// A carried guard stands just above the ground.
constexpr float CarriedHeight = 0.001f;

}  // namespace

CORVANE_COMPONENT(FormationPanelUnit);

void FormationPanelUnit::Describe(Fields<FormationPanelUnit>& f) {
  f("portrait", &FormationPanelUnit::_portrait).Required();
  f("slotSound", &FormationPanelUnit::_slotSound);
  f("unslotSound", &FormationPanelUnit::_unslotSound);
  f.Operation("ShowDetailedItem", &FormationPanelUnit::ShowDetailedItem);
}

Async<> FormationPanelUnit::Initialize(Shared<guards::Unit> unit, Ref<FormationSidePanel> panel, bool lockIrrelevant) {
  _lockIrrelevant = lockIrrelevant;
  _unit = unit;
  _panel = panel;
  // Shown before the wait, so the card has its picture while the guard is still loading.
  _portrait->Show(*unit->Guard);

  _guard = (co_await _guardPool->Get(*unit->Guard, GuardObject::Setup::Formation)).As<GuardObject>();
  if (!_guard) co_return;
  Node().SetName(_guard->GuardId);
  _guard->SetActive(false);
  _guard->PlaceOn(panel->CurrentGrid());
  // Lets the guard's own interaction handler find its way back to this card.
  _guard->Node().GetOrAddComponent<GuardInteractionHandler>().PanelUnit = this;
  _analytics->ReportGuardReadyInFormation("Player", _guard->Name());
}

// Empty when the unit has no location or its location lies outside the grid.
Ref<Tile> FormationPanelUnit::GuardsLocationTile() const {
  const std::optional<guards::Location> location = LocationOf(*_unit);
  return location ? _panel->CurrentGrid()->AttackerAt(*location) : nullptr;
}

void FormationPanelUnit::ShowPlacement() {
  // Started even during a drag, since the card has to follow the unit while the guard stays under
  // the pointer.
  StartRoutine(SetVisibilityAfterWait());
  if (_isDragging) return;

  const Ref<Tile> tile = GuardsLocationTile();
  _guard->SetActive(static_cast<bool>(tile));
  if (!tile) return;

  // ClearAttackers resets this flag, so each placed unit has to claim its tile again.
  tile->IsOccupied = true;
  _guard->PlaceOn(tile);
}

Routine FormationPanelUnit::SetVisibilityAfterWait() {
  co_await Delay(VisibilityWaitSeconds);
  // Asked after the wait, so several changes in quick succession end in the last state.
  SetVisibility(IsShownInPanel());
}

void FormationPanelUnit::SetVisibility(bool visible) {
  // Stops here if nothing changed, so a running animation is not restarted.
  if (std::exchange(_isVisible, visible) == visible) return;
  const Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>();
  const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
  group->SetBlocksRaycasts(visible);

  // It fades before it closes its gap, and opens its gap before it shows. The gap always moves end to end: one that
  // turns round midway opens again from nothing, or closes again from whole.
  Tween::Cancel(Node());
  // A cancelled fade may have left the card partly visible, and it must not show while its gap
  // opens.
  if (visible) group->SetAlpha(0);
  // Hiding fades from 0 to 0.25 s and closes the gap from 0.25 to 0.5 s; showing opens the gap
  // first and fades in second.
  Tween::Alpha(group, visible ? 1 : 0, CardSeconds).After(visible ? CardSeconds : 0);
  Tween::Value(this, visible ? 0 : ShownWidth, visible ? ShownWidth : 0, CardSeconds, [rect](float width) {
    rect->SetWidth(width);
  }).After(visible ? 0 : CardSeconds);
}

bool FormationPanelUnit::IsUnitFullyEquipped() const {
  return _unit && (_lockIrrelevant ? _unit->IsFullyEquippedLockedIrrelevant() : _unit->IsFullyEquipped());
}

void FormationPanelUnit::SetSelected(bool selected) {
  // Only selecting needs full equipment. Deselecting still works after an item is lost, so the
  // highlight can be removed.
  if (selected && !IsUnitFullyEquipped()) return;
  if (const Ref<Tile> tile = GuardsLocationTile()) tile->ChangeState(Tile::Valid | (selected ? Tile::Highlight : 0));
}

void FormationPanelUnit::ShowDetailedItem() {
  // A unit that lost an item elsewhere is completed where its items are.
  if (!IsUnitFullyEquipped()) {
    return _signalBus->Fire(app::ChangeViewSignal{.State = app::States::Collection, .Data = _unit});
  }
  _signalBus->Fire(UnitDetailsPopupSignal{.Unit = _unit});
}

void FormationPanelUnit::OnBeginDrag() {
  if (!IsUnitFullyEquipped()) return;
  // Set before the panel hears of the change, because ShowPlacement checks it.
  _isDragging = true;
  _guard->PlaceOn(_panel->CurrentGrid()->AttackerAt({}));
  _panel->OnGuardPlacementChanged();
}

void FormationPanelUnit::OnDrag(std::optional<glm::vec3> groundPoint, const Ref<Tile>& tile) {
  if (!IsUnitFullyEquipped()) return;
  // Off the ground there is no point to stand on, so the guard is hidden until there is one again.
  _guard->SetActive(groundPoint.has_value());
  if (groundPoint) _guard->GetTransform().SetPosition({groundPoint->x, CarriedHeight, groundPoint->z});
  // The unit's own tile goes along so that the grid does not mark it as a new target.
  _panel->CurrentGrid()->Dragging(_panel->Rules().ValidTiles(_unit), tile, GuardsLocationTile());
}

void FormationPanelUnit::PlayUnslotSound() const {
  _audio->PlayEffect(_unslotSound);
}

void FormationPanelUnit::OnEndDrag(const Ref<Tile>& tile) {
  // Cleared before the equipment check, or a unit that lost an item during the drag would stay
  // marked as carried.
  _isDragging = false;
  // The tiles and the guard show the unit as it stands, which a drop cannot change.
  if (!IsUnitFullyEquipped()) return _panel->OnGuardPlacementChanged();
  // A drop on the opponent's side counts as a drop on no tile.
  const Ref<Tile> target = tile && !tile->IsOpponent() ? tile : nullptr;
  if (_panel->SetTileLocation(_unit, target) == Placement::Result::OverLimit) PlayUnslotSound();
  _audio->PlayEffect(target ? _slotSound : _unslotSound);
}

}  // namespace corvane::battle
