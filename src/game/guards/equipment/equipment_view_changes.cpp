// What fitting and taking off items does to the equipment screen.
#include "core/signal_bus.h"
#include "engine/text/localization.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/guards/equipment/equipment_view.h"
#include "game/guards/equipment/inventory_panel.h"
#include "game/guards/equipment/unit_selection_panel.h"
#include "game/guards/hangar/hangar_controller.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/unit_slots.h"
#include "game/guards/pilot/pilot_visual_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

// A unit missing at index 1 and a unit without a guard both return an empty slot, so the caller
// cannot tell the two apart.
Unit::Slot EquipmentView::PopulateSecondUnit(const Squad& squad, IEquipmentController& equipment) {
  if (squad.Units.size() < 2 || !squad.Units[1]) return std::nullopt;
  const Shared<Unit>& unit = squad.Units[1];
  for (const ItemCategory category :
       {ItemCategory::Weapon, ItemCategory::Armour, ItemCategory::Core, ItemCategory::Sensor, ItemCategory::Pilot}) {
    if ((*unit)[category]) continue;
    const std::vector<ItemData> free = equipment.GetUnequippedItemsByCategory(category);
    // Pilots alone are tested for an empty EquipmentId; for the other categories the first entry
    // of the list is taken as it comes. Without a match the slot stays empty and the loop moves on
    // to the next category.
    const auto first = std::ranges::find_if(
        free, [category](const ItemData& item) { return category != ItemCategory::Pilot || item.EquipmentId.empty(); });
    if (first != free.end()) equipment.EquipItemOnUnit(*first, unit);
  }
  // The guard is copied before its slot is cleared, because the copy is what the caller gets back.
  // The slot is cleared on the unit directly, not through the controller.
  Unit::Slot guard = unit->Guard;
  unit->SetItemByCategory(ItemCategory::Guard, std::nullopt);
  return guard;
}

// The controller decides whether the item fits and answers through the callback, so nothing on the
// screen changes before that answer.
void EquipmentView::EquipItem(const ItemData& item, Callback<void(bool)> onResult) {
  if (!item.Id || !CurrentUnit()) return;
  _equipment->EquipItem(item,
                        {this,
                         [this, item, onResult](bool fitted) {
                           // The screen handles the change before the caller hears of it; a
                           // refusal leaves the screen untouched but is still reported.
                           if (fitted) HandleEquipItemOnCurrentUnit(item);
                           onResult(fitted);
                         }},
                        IEquipmentController::AcceptSide::Left);
}

void EquipmentView::HandleEquipItemOnCurrentUnit(const ItemData& item) {
  _audio->PlayEffect("slot");
  const Shared<Unit> unit = CurrentUnit();
  // Tested on the unit as the controller left it: only a unit with no gap is queued for
  // HandleCacheUnitStatsAndPilotPositions to recalculate.
  if (unit->IsFullyEquipped()) Remember(_unitsWithChangedItems, unit);
  _squads->SetSquadModified(true);
  // Not awaited: when a guard is fitted, the lines below do not wait for the hangar to update its
  // models.
  HandleChangeEquipmentOnUnit(item, unit).Forget();
  PopulateItemCards();
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(CurrentItemData());
  SetUnequipAllButtonState();
}

void EquipmentView::RemoveItemFromCurrentUnit(const ItemData& item) {
  UnequipItemFromCurrentUnit(item);
}

void EquipmentView::UnequipItemFromCurrentUnit(const std::optional<ItemData>& item) {
  if (!item || !item->Id || !CurrentUnit()) return;
  _audio->PlayEffect("unslot");
  UnequipItemFromUnit(*item, CurrentUnit());
  // The item's category becomes the open one, so a later CurrentItemData() looks at the slot that
  // was just emptied.
  _currentItemCategory = item->Category();
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(std::nullopt);
  SetUnequipAllButtonState();
}

// Shared by removal from the unit on show and from another wearer. The controller takes the item
// off and reloads before the panels and cards are refreshed.
void EquipmentView::UnequipItemFromUnit(const ItemData& item, const Shared<Unit>& unit) {
  _equipment->UnequipItemFromUnit(item, unit);
  _equipment->Reload();
  HandleChangeEquipmentOnUnit(item, unit).Forget();
  PopulateItemCards();
}

// The wearer may be a unit that is not on show, so the open category is left alone here, unlike in
// UnequipItemFromCurrentUnit.
void EquipmentView::RemoveItemFromTheUnitEquippedOn(const ItemData& item) {
  if (!item.Id || item.EquipmentId.empty()) return;
  Shared<Unit> wearer;
  for (const Shared<Unit>& unit : _squads->Squad()->Units) {
    for (const Unit::Slot& slot : unit->GetItemDataEnumerator()) {
      // Matched by EquipmentId, not by Id. The search does not stop at a match, so the last
      // matching unit in squad order is used.
      if (slot && slot->EquipmentId == item.EquipmentId) wearer = unit;
    }
  }
  if (!wearer) return;
  _audio->PlayEffect("unslot");
  UnequipItemFromUnit(item, wearer);
}

void EquipmentView::UnequipAllItemsFromCurrentUnit(bool force) {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit || unit->IsNotEquipped()) return;
  // Forced removal strips at once and then announces the pilot category; otherwise nothing is
  // taken off until the player confirms the notice.
  if (force) {
    StripCurrentUnit();
    return Bus().Fire(items::ItemCategoryChangeSignal{items::ItemCategory::Pilot});
  }
  // The confirm button calls StripCurrentUnit, which looks up the current unit again when pressed
  // instead of keeping the one found above.
  ui::NoticePopupSignal notice = ui::NoticePopupSignal::TwoButtons(
      "Notices/stripUnitTitle", "Notices/stripUnitMessage",
      {ui::ButtonTextId::Reset,
       {this, &EquipmentView::StripCurrentUnit},
       ui::BackgroundColorType::Blue,
       ui::ButtonIconType::Cross,
       ui::UIColors::Positive},
      {ui::ButtonTextId::No, [] {}, ui::BackgroundColorType::Red, ui::ButtonIconType::None, ui::UIColors::Negative});
  notice.Subline = "Notices/stripUnitSubline";
  notice.IsWarning = true;
  // A guard whose NameID is "X" gives the key "Equipment/Name/X"; a unit without a guard puts an
  // empty name into the notice.
  const std::string guardName =
      unit->Guard ? engine::Localize("Equipment/Name/" + unit->Guard->GameItemData.NameID) : "";
  notice.LocaParams = {{"ITEM_NAME", guardName}};
  Bus().Fire(std::move(notice));
}

void EquipmentView::StripCurrentUnit() {
  const Shared<Unit> unit = CurrentUnit();
  if (!unit) return;
  // A guard stays where it is: the controller takes off everything else.
  for (const Unit::Slot& slot : unit->GetItemDataEnumerator()) {
    if (slot && slot->Id) _equipment->UnequipItemFromUnit(*slot, unit);
  }
  // One reload after the loop covers all the slots, whereas UnequipItemFromUnit reloads for each
  // single item.
  _equipment->Reload();
  _audio->PlayEffect("unslot");
  PopulateItemCards();
  PopulateMiddlePanel();
  _squads->SetSquadModified(true);
  SetUnequipAllButtonState();
}

// Item and unit are taken by value because callers do not wait: the coroutine needs its own copies
// after it suspends for the hangar.
Async<> EquipmentView::HandleChangeEquipmentOnUnit(ItemData item, Shared<Unit> unit) {
  const ItemCategory category = _catalogue->GetItem(item).Category();
  if (category == ItemCategory::Pilot) Remember(_unitsWithChangedPilots, CurrentUnit());
  _inventoryPanel->LoadInventoryForCategory(category, true);
  const Shared<Squad> squad = _squads->Squad();
  if (category == ItemCategory::Guard) {
    // Without a current hangar there are no models to update, and the steps after the branch still
    // run. Only the squad's signature unit is passed on.
    if (const Ref<HangarController> hangar = HangarController::Current()) {
      co_await hangar->UpdateGuardGameObjects({squad->SignatureUnit()});
    }
  } else if (category == ItemCategory::Pilot) {
    _pilotVisualController->UpdatePortraits(squad->Units);
  }
  // The index circles listen for this signal, and the one whose index equals the unit's recolours
  // itself.
  Bus().Fire(items::UnitEquippedStateChangeSignal{unit, unit->GetEquippedState()});
  _inventoryPanel->UnitSelection()->UpdateUnit(unit);
  PopulateMiddlePanel();
  OnSquadChanged(squad);
  _inventoryPanel->PopulateActiveItemInCurrentItemContent(CurrentItemData());
  // During the tutorial the squad is submitted with each change instead of waiting for the next
  // interval.
  if (_tutorial->TutorialIsInProgress()) _squads->SubmitTemplateSquad(squad);
}

void EquipmentView::HandleCacheUnitStatsAndPilotPositions() {
  // The list is emptied as it is taken, so a unit remembered from here on belongs to the next
  // pass.
  const std::vector<Shared<Unit>> changed = std::exchange(_unitsWithChangedItems, {});
  _unitsWithChangedPilots.clear();
  if (!changed.empty()) _stats->CalculateUnitsStats(changed, {});
  _hasShownConversation = false;
  // The lists and the conversation flag are reset even when the requests are unfinished; only
  // redrawing the cards depends on them.
  if (!_requestsFinished) return;
  PopulateItemCards();
}

// Skips null and units already listed, so fitting three items to one full unit leaves a single
// entry.
void EquipmentView::Remember(std::vector<Shared<Unit>>& units, const Shared<Unit>& unit) {
  if (unit && std::ranges::find(units, unit) == units.end()) units.push_back(unit);
}

}  // namespace corvane::guards
