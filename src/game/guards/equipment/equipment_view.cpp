/*
 * Runs the equipment screen, which shows one unit of the squad at a time and opens an inventory
 * for one item category. OnLoad subscribes, picks the unit and asks for the stats; until these
 * arrive, changes of index and equipment are ignored. After that, a swipe comes in through the
 * drag control and a slot tap through a category signal, and most changes end in
 * PopulateItemCards, which redraws from the current unit. The shown unit is not cached but looked
 * up from the squad and the equipment controller's index. OnDispose takes the subscriptions back
 * and stores a modified squad.
 */
#include "game/guards/equipment/equipment_view.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/guards/dialog/conversation.h"
#include "game/guards/equipment/drag_control.h"
#include "game/guards/equipment/formation_positions_panel.h"
#include "game/guards/equipment/index_circle.h"
#include "game/guards/equipment/inventory_panel.h"
#include "game/guards/equipment/kelmar_strike_icon.h"
#include "game/guards/equipment/periodic_squad_submission.h"
#include "game/guards/equipment/special_attack_panel.h"
#include "game/guards/equipment/star_panel.h"
#include "game/guards/equipment/unit_equipment_displayer.h"
#include "game/guards/hangar/hangar_controller.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/unit_slots.h"
#include "game/guards/pilot/pilot_visual_controller.h"
#include "game/guards/screen/guard_view_information_panel.h"
#include "game/guards/screen/signature_unit.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/feedback/kelmar_feedback.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/total_power_stats_panel.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;

// StoreSquad sends this name with both the Loading and the Complete signal, so the two can be
// matched as a pair.
constexpr const char* BlockerCaller = "EquipmentView";
/// Past the first or the last unit the portraits follow a swipe only so far.
constexpr float OverdragShare = 0.33f;

}  // namespace

CORVANE_COMPONENT(EquipmentView);

// Binds the text names used outside the code to fields and operations, so renaming a string here
// breaks whatever refers to it. The submit interval and the width share are the two fields not
// marked as required.
void EquipmentView::Describe(Fields<EquipmentView>& f) {
  f.Base<BaseView>();
  f("dragControl", &EquipmentView::_dragControl).Required();
  f("slots", &EquipmentView::_unitEquipmentDisplayer).Required();
  f("slotTargets", &EquipmentView::_slotTargets).Required();
  f("inventory", &EquipmentView::_inventoryPanel).Required();
  f("pilots", &EquipmentView::_pilotVisualController).Required();
  f("totalPower", &EquipmentView::_statsPanel).Required();
  f("starPanel", &EquipmentView::_starPanel).Required();
  f("unitName", &EquipmentView::_unitName).Required();
  f("formation", &EquipmentView::_formationPositionsPanel).Required();
  f("unequipAllDisabled", &EquipmentView::_unequipAllDisabled).Required();
  f("previousUnit", &EquipmentView::_previousUnit).Required();
  f("nextUnit", &EquipmentView::_nextUnit).Required();
  f("previousUnitEmpty", &EquipmentView::_previousUnitEmpty).Required();
  f("nextUnitEmpty", &EquipmentView::_nextUnitEmpty).Required();
  f("kelmarStrikeIcons", &EquipmentView::_kelmarStrikeIcons).Required();
  f("emptyUnitHint", &EquipmentView::_emptyUnitHint).Required();
  f("unitPanel", &EquipmentView::_unitPanel).Required();
  f("specialAttack", &EquipmentView::_specialAttack).Required();
  f("conversation", &EquipmentView::_conversation).Required();
  f("disclaimer", &EquipmentView::_disclaimerPanel).Required();
  f("circleRow", &EquipmentView::_circleRow).Required();
  f("circle", &EquipmentView::_circleTemplate).Required();
  f("upgradeFeedback", &EquipmentView::_upgradeFeedback).Required();
  f("submitInterval", &EquipmentView::_submitTemplateSquadInterval);
  f("elementWidthShare", &EquipmentView::_elementWidthToScreenWidthPercentage);
  f.Operation("HideInventoryPanel", &EquipmentView::OnCloseClicked);
  f.Operation("UnequipAll", &EquipmentView::OnUnequipAllClicked);
  f.Operation("PreviousUnit", &EquipmentView::OnPreviousUnit);
  f.Operation("NextUnit", &EquipmentView::OnNextUnit);
  f.Operation("OpenSlot", &EquipmentView::OpenSlot);
}

// Needs _squads to be set already. The submission object is made here once, then started by each
// OnLoad and stopped by each OnDispose.
void EquipmentView::Construct() {
  _submission = MakeOwned<PeriodicSquadSubmission>(_squads);
}

// These hooks are made once and stay when the view is left, unlike the subscriptions that OnLoad
// and OnDispose manage. The drag handlers therefore check for themselves whether they may act.
void EquipmentView::Initialize() {
  BaseView::Initialize();
  _inventoryPanel->Initialize(this);
  _starPanel->Initialize(this);
  _dragControl->OnIndexChanged += {this, &EquipmentView::OnIndexChanged};
  _dragControl->OnHorizontalPositionRelativeToIndexChanged +=
      {this, &EquipmentView::OnHorizontalPositionRelativeToIndexChanged};
  // Passes a function instead of a guard, because the guard changes with the unit and with what is
  // fitted.
  _upgradeFeedback->FindGuard = {this, &EquipmentView::ShownGuard};
}

int EquipmentView::CurrentUnitIndex() const {
  return _equipment->CurrentUnitIndex();
}

// Can be null, for which the callers check before they use the unit.
Shared<Unit> EquipmentView::CurrentUnit() const {
  return Squad::GetUnit(_squads->Squad(), CurrentUnitIndex());
}

// Empty in three cases: there is no unit, no slot is open (the category is Default), or the open
// slot holds nothing.
std::optional<ItemData> EquipmentView::CurrentItemData() const {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit || _currentItemCategory == ItemCategory::Default) return std::nullopt;
  return unit->GetItemByCategory(_currentItemCategory);
}

// The category's place in SlotCategories is also its place in _slotTargets, so both must keep the
// same order: the third category yields _slotTargets[2]. A category not found gets the position
// one past the last, which yields an empty reference as long as there are no more targets than
// categories.
Ref<engine::SceneObject> EquipmentView::GetItemEquipTarget(ItemCategory category) const {
  const auto slot = std::ranges::find(SlotCategories, category);
  const auto position = static_cast<std::size_t>(slot - SlotCategories.begin());
  return position < _slotTargets.size() ? _slotTargets[position] : Ref<engine::SceneObject>();
}

void EquipmentView::OnLoad(const app::ViewData&) {
  // A second visit must not hear everything twice.
  Bus().UnsubscribeAll(*this);
  _squads->OnSquadChanged -= {this, &EquipmentView::OnSquadChanged};
  _equipment->OnEquipmentChange -= {this, &EquipmentView::OnEquipmentChange};
  Bus().Subscribe(this, &EquipmentView::OnItemChanged);
  Bus().Subscribe(this, &EquipmentView::OnItemCategoryChanged);
  Bus().Subscribe(this, &EquipmentView::OnItemSelected);
  _squads->OnSquadChanged += {this, &EquipmentView::OnSquadChanged};
  _equipment->OnEquipmentChange += {this, &EquipmentView::OnEquipmentChange};
  _inventoryPanel->SubscribeSignals();

  Bus().Fire(ui::HeaderBackstepSignal{"Interface/Equipment/Header",
                                      {this, [this] { Bus().Fire(app::ChangeViewSignal{app::States::Hangar}); }}});
  _isActive = true;
  // Holds back OnIndexChanged and OnEquipmentChange while the steps below set up the screen and
  // the stats are still being calculated.
  _requestsFinished = false;
  _currentItemCategory = ItemCategory::Default;

  const Shared<Squad> squad = _squads->Squad();
  // The guided case uses Units[1], so it needs at least two units.
  const bool guided = _tutorial->TutorialIsInProgress() && squad->Units.size() >= 2;
  if (guided) {
    // Both are remembered so that OnDispose can put the guard back if the player leaves without
    // fitting one.
    _unitWithoutGuard = squad->Units[1];
    _takenGuard = PopulateSecondUnit(*squad, *_equipment);
  }
  // Tested for null only: if there is a current unit its index is kept, otherwise the signature
  // unit's index is taken, or 0 if the squad has none.
  const Shared<Unit> current = CurrentUnit();
  // The tutorial shows the unit whose guard it took off, also when the game starts again on this screen.
  const int index = guided ? 1 : current ? CurrentUnitIndex() : squad->SignatureUnitIndex.value_or(0);
  // Has to come first, since the circles, the drag control and the portraits below all read
  // CurrentUnitIndex().
  SelectSignatureUnit(index, *_squads, *_equipment, Bus());
  BuildCircles();
  _dragControl->SetElements(static_cast<int>(squad->Units.size()), CurrentUnitIndex());
  _pilotVisualController->Initialize(squad->Units, CurrentUnitIndex());
  _pilotVisualController->UpdatePortraits(squad->Units);
  _pilotVisualController->AssignPositionedPilotVisuals(CurrentUnitIndex());
  SetUnequipAllButtonState();
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Equipment_Loaded});

  // The chat is set and at once hidden again by the cards: it starts with the first change of unit.
  _stats->CalculateUnitsStats(squad->Units, {this, [this](const items::IStatService::UnitsStats&) {
                                               // This call can set _hasShownConversation, which is
                                               // cleared again below. Left set, it would make the
                                               // first change of unit hide the chat instead of
                                               // starting it.
                                               SetConversation();
                                               PopulateMiddlePanel();
                                               _hasShownConversation = false;
                                               PopulateItemCards();
                                               // Set last, so that swipes and equipment changes are
                                               // handled only once the first full drawing is done.
                                               _requestsFinished = true;
                                             }});
  // The condition is false while the inventory is open. Changes made there are submitted by
  // HideInventoryPanel when it closes.
  _submission->Start(_submitTemplateSquadInterval, {this, [this] { return !_isInventoryPanelVisible; }});
  // Puts the panels into their resting state; it also submits the squad at once if that is already
  // modified.
  HideInventoryPanel();
  FadeIn();
}

// The guard is given back before IsSquadModified is asked and the squad is stored, so what gets
// submitted includes it. The periodic submission is stopped before that final store.
void EquipmentView::OnDispose() {
  _isActive = false;
  // Left before the player fitted it again, as when the tutorial is skipped here, the unit gets its guard back.
  if (_unitWithoutGuard && !_unitWithoutGuard->Guard && _takenGuard)
    _unitWithoutGuard->SetItemByCategory(ItemCategory::Guard, _takenGuard);
  // Cleared so that a later visit outside the tutorial does not hand this guard to this unit
  // again.
  _unitWithoutGuard = nullptr;
  _takenGuard.reset();
  _submission->Stop();
  Bus().UnsubscribeAll(*this);
  _squads->OnSquadChanged -= {this, &EquipmentView::OnSquadChanged};
  _equipment->OnEquipmentChange -= {this, &EquipmentView::OnEquipmentChange};
  _isInventoryPanelVisible = false;
  _inventoryPanel->Hide();
  _inventoryPanel->UnsubscribeSignals();
  _conversation->Hide();
  _statsPanel->Clear();
  if (_squads->IsSquadModified()) StoreSquad();
}

// The result is ignored on purpose of the blocker: Complete is sent whether the submission
// succeeded or not, so a failed one does not leave the screen blocked.
void EquipmentView::StoreSquad() {
  Bus().Fire(ui::BlockerSignal{ui::BlockerSource::Backend, ui::BlockerStatus::Loading, BlockerCaller});
  _squads->SubmitTemplateSquad(
      _squads->Squad(),
      {this, [this](bool) {
         Bus().Fire(ui::BlockerSignal{ui::BlockerSource::Backend, ui::BlockerStatus::Complete, BlockerCaller});
       }});
}

// Circles are reused between visits and never removed. With five circles from before and three
// units now, none is created and positions 3 and 4 are switched off.
void EquipmentView::BuildCircles() {
  const auto& units = _squads->Squad()->Units;
  while (_circles.size() < units.size())
    _circles.push_back(engine::Instantiate<IndexCircle>(_circleTemplate, _circleRow));
  for (std::size_t position = 0; position < _circles.size(); ++position) {
    _circles[position]->Node().SetActive(position < units.size());
    _circles[position]->Initialize(static_cast<int>(position), this, _dragControl);
  }
  // Fired after the circles are set up, so listeners find them in place.
  Bus().Fire(items::CircleIndexChangeSignal{CurrentUnitIndex()});
  for (const Shared<Unit>& unit : units)
    Bus().Fire(items::UnitEquippedStateChangeSignal{unit, unit->GetEquippedState()});
}

void EquipmentView::OnIndexChanged(int index) {
  // A report of the index already shown is dropped, which spares a full redraw.
  if (!_requestsFinished || index == CurrentUnitIndex()) return;
  // Comes before the rest because PopulateMiddlePanel, PopulateItemCards and CurrentItemData look
  // up the unit through the new index.
  SelectSignatureUnit(index, *_squads, *_equipment, Bus());
  _pilotVisualController->AssignPositionedPilotVisuals(index);
  PopulateMiddlePanel();
  if (!_isCircleIndexChangedSignalFiringLocked) Bus().Fire(items::CircleIndexChangeSignal{index});
  _inventoryPanel->LoadInventoryForCategory(_currentItemCategory, true);
  if (!_isPopulateItemCardsLocked) {
    // The cards hide the conversation, so SetConversation must follow them or a chat just started
    // would vanish. While the lock is set both steps are skipped here; HandleIndexChangeFinished
    // performs the same pair.
    PopulateItemCards();
    SetConversation();
  }
  SetUnequipAllButtonState();
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(CurrentItemData());
}

void EquipmentView::HandleIndexChangeFinished() {
  PopulateItemCards();
  SetConversation();
}

// Turns a drag distance into a share of one element's width. With a width of 200, a position of
// -50 gives -0.25; on the first unit, where nothing lies before it, OverdragShare cuts that to
// -0.0825.
void EquipmentView::OnHorizontalPositionRelativeToIndexChanged(float relativePosition) {
  if (!_isActive) return;
  const float width = _dragControl->ElementWidth();
  // Avoids a division by zero while the elements have no width.
  if (width <= 0) return;
  float share = relativePosition / width;
  const int last = static_cast<int>(_squads->Squad()->Units.size()) - 1;
  if ((relativePosition < 0 && CurrentUnitIndex() == 0) || (relativePosition > 0 && CurrentUnitIndex() == last)) {
    share *= OverdragShare;
  }
  _pilotVisualController->Move(share);
}

// Only moves the drag control; the view follows when that reports the new index to OnIndexChanged.
void EquipmentView::OnPreviousUnit() {
  _dragControl->JumpToPreviousIndex();
}

// Goes through the bus rather than opening the panel directly, so every listener learns the
// category; this view reacts in OnItemCategoryChanged.
void EquipmentView::OpenSlot(ItemCategory category) {
  Bus().Fire(items::ItemCategoryChangeSignal{category});
}

void EquipmentView::OnNextUnit() {
  _dragControl->JumpToNextIndex();
}

// Redraws whatever depends on the current unit and copes with there being none. It hides the
// conversation as its first step, so a caller that wants one calls SetConversation afterwards.
void EquipmentView::PopulateItemCards() {
  _conversation->Hide();
  const Shared<Unit> unit = CurrentUnit();
  _unitEquipmentDisplayer->Setup(unit, this);
  _emptyUnitHint->SetActive(unit && unit->IsNotEquipped());

  // A slot can be empty, and an item in it can lack an id, so both are checked before the id is
  // used.
  const Unit::Slot pilot = unit ? unit->Pilot : std::nullopt;
  if (pilot && pilot->Id) {
    const auto positions = _catalogue->GetPilotPositions({{.PilotID = *pilot->Id}});
    // The positions are keyed by the id as text: pilot 12 is looked up under "12".
    _formationPositionsPanel->SetPilotPositions(positions.Find(std::to_string(*pilot->Id)));
  } else {
    _formationPositionsPanel->Clear();
  }
  _starPanel->PopulateStarRatingPanel();
  items::ShowItemName(*_unitName, *_catalogue, unit && unit->Guard ? *unit->Guard : items::ItemData());
  // Also shown for a partly equipped unit, while the hint above needs one that wears nothing.
  _disclaimerPanel->SetActive(unit && !unit->IsFullyEquipped());
  _specialAttack->SetSpecialAttack(unit ? unit->Guard : std::nullopt);
  PopulateKelmarStrikesPanel();
  _inventoryPanel->ShowUnit(unit, _squads->Squad(), CurrentUnitIndex());
  ShowStats();
}

// Icons and attack ids are paired by position. With three icons and two ids the third icon is
// hidden; ids beyond the last icon are not shown. Without a guard the list is empty, so every icon
// is hidden.
void EquipmentView::PopulateKelmarStrikesPanel() {
  const Shared<Unit> unit = CurrentUnit();
  const Unit::Slot guard = unit ? unit->Guard : std::nullopt;
  const std::vector<int> ids =
      guard && guard->Id ? _catalogue->GetItem(*guard).CustomAttributes.SpecialAttackIDs : std::vector<int>();
  for (std::size_t i = 0; i < _kelmarStrikeIcons.size(); ++i) {
    if (!_kelmarStrikeIcons[i]) continue;
    if (i >= ids.size()) {
      _kelmarStrikeIcons[i]->Hide();
      continue;
    }
    _kelmarStrikeIcons[i]->Show();
    _kelmarStrikeIcons[i]->Initialize(ids[i]);
  }
}

void EquipmentView::ShowStats() {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit) return _statsPanel->Clear();
  _statsPanel->SetData(unit);
}

// Starts a chat once and hides it on later calls. A unit lacking a guard or a pilot returns
// without setting the flag, so the chat waits for the next unit that has both.
void EquipmentView::SetConversation() {
  if (_hasShownConversation) return _conversation->Hide();
  const Shared<Unit> unit = CurrentUnit();
  if (!unit || !unit->Guard || !unit->Guard->Id || !unit->Pilot || !unit->Pilot->Id) return;
  _conversation->Set(_catalogue->GetItem(*unit->Pilot), _catalogue->GetItem(*unit->Guard));
  _hasShownConversation = true;
}

void EquipmentView::SetUnequipAllButtonState() {
  const Shared<Unit> unit = CurrentUnit();
  _unequipAllDisabled->SetActive(!unit || unit->IsNotEquipped());
}

// With three units and index 0, last is 2: there is no previous arrow, but a next one. An empty
// squad makes last -1, so neither arrow shows.
void EquipmentView::PopulateMiddlePanel() {
  const std::vector<Shared<Unit>>& units = _squads->Squad()->Units;
  const int index = CurrentUnitIndex();
  const int last = static_cast<int>(units.size()) - 1;
  _previousUnit->SetActive(index > 0);
  _nextUnit->SetActive(index < last);
  // A plus marks a neighbour that wears nothing yet.
  const auto wearsNothing = [&](int at) {
    // Must precede the cast below, which would turn -1 into a huge position.
    if (at < 0 || at > last) return false;
    const Shared<Unit>& unit = units[static_cast<std::size_t>(at)];
    return unit && unit->IsNotEquipped();
  };
  _previousUnitEmpty->SetActive(index >= 1 && wearsNothing(index - 1));
  _nextUnitEmpty->SetActive(index < last && wearsNothing(index + 1));
}

// Dragging is switched off while the inventory is open, and the visible flag also feeds the
// condition given to the periodic submission.
void EquipmentView::ShowInventoryPanel() {
  _isInventoryPanelVisible = true;
  _inventoryPanel->Show();
  _dragControl->Deactivate();
  _unitPanel->SetActive(false);
}

void EquipmentView::HideInventoryPanel() {
  _isInventoryPanelVisible = false;
  _inventoryPanel->Hide();
  _dragControl->Activate();
  _unitPanel->SetActive(true);
  // Without this reset, tapping the same slot again would do nothing, as OnItemCategoryChanged
  // ignores the category already open.
  _currentItemCategory = ItemCategory::Default;
  _inventoryPanel->ToDefaultHighlightState();
  // So that a unit's circle, tapped now, does not open the inventory again.
  Bus().Fire(items::ItemCategoryChangeSignal{ItemCategory::Default});
  // Replaces the preview that OnItemSelected may have left in the stats panel.
  ShowStats();
  // A position of 0 puts the portraits back in their resting place.
  OnHorizontalPositionRelativeToIndexChanged(0);
  // The follow-up step runs either way: at once for an unmodified squad, otherwise after the
  // submission has answered, whatever its result.
  if (!_squads->IsSquadModified()) return HandleCacheUnitStatsAndPilotPositions();
  _squads->SubmitTemplateSquad(_squads->Squad(), {this, [this](bool) { HandleCacheUnitStatsAndPilotPositions(); }});
}

// Default must be ignored, because HideInventoryPanel fires it itself and would otherwise reopen
// the panel it has just closed.
void EquipmentView::OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal) {
  if (!IsActiveAndEnabled() || signal.ItemCategory == ItemCategory::Default ||
      signal.ItemCategory == _currentItemCategory) {
    return;
  }
  // Set before CurrentItemData is called below, which reads it.
  _currentItemCategory = signal.ItemCategory;
  ShowInventoryPanel();
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(CurrentItemData());
  _inventoryPanel->LoadInventoryForCategory(_currentItemCategory, false);
}

void EquipmentView::OnItemSelected(const items::ItemSelectedSignal& signal) {
  const Shared<Unit> unit = CurrentUnit();
  if (!IsActiveAndEnabled() || !unit) return;
  const ItemData item = _catalogue->Complete(signal.ItemData);
  const Unit::Slot& worn = unit->GetItemByCategory(item.Category());
  if (std::ranges::find(SlotCategories, item.Category()) == SlotCategories.end()) return;
  // Selecting the item already worn passes nothing, so there is no comparison of an item with
  // itself.
  _statsPanel->OnItemSelected(worn && *worn == item ? std::nullopt : std::optional(item));
}

void EquipmentView::OnItemChanged(const ItemData::ChangeSignal&) {
  if (!IsActiveAndEnabled()) return;
  _inventoryPanel->LoadInventoryForCategory(_currentItemCategory, true);
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(CurrentItemData());
  PopulateItemCards();
}

// The callback is empty because this view draws nothing from the answer here; its redraw happens
// in OnEquipmentChange.
void EquipmentView::OnSquadChanged(Shared<Squad> squad) {
  if (IsActiveAndEnabled()) _stats->CalculateUnitsStats(squad->Units, {});
}

void EquipmentView::OnEquipmentChange() {
  if (!IsActiveAndEnabled() || !_requestsFinished) return;
  const Shared<Squad> squad = _squads->Squad();
  _pilotVisualController->UpdatePortraits(squad->Units);
  // The event does not say which unit changed, so the state of every unit is sent, not just that
  // of the shown one.
  for (const Shared<Unit>& unit : squad->Units)
    Bus().Fire(items::UnitEquippedStateChangeSignal{unit, unit->GetEquippedState()});
  PopulateItemCards();
  SetUnequipAllButtonState();
  PopulateMiddlePanel();
}

// Null when there is no hangar, no unit or no guard fitted, so whoever calls FindGuard has to
// expect that.
Ref<engine::SceneObject> EquipmentView::ShownGuard() const {
  const Ref<HangarController> hangar = HangarController::Current();
  const Shared<Unit> unit = CurrentUnit();
  return hangar && unit && unit->Guard ? hangar->GuardOf(*unit->Guard) : nullptr;
}

}  // namespace corvane::guards
