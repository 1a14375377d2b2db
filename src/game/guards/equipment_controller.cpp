/*
 * Tracks which items the squad's units wear and which are still free, and changes the units' slots
 * on request. Both lists are derived: Reload rebuilds them from the squad and the inventory
 * whenever either reports a change, and then announces the change. Methods that fit or remove
 * items write to the units first, mark the squad as modified where needed, and reload afterwards,
 * so the lists are out of date between those steps. Most requests act on the unit at the current
 * index, and moving an item from another unit or stripping a unit can first ask the player through
 * a notice.
 */
#include "game/guards/equipment_controller.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/text/localization.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/model/character_data.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/unit_slots.h"
#include "game/guards/screen/signature_unit.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;
using ui::ButtonTextId;
using ui::NoticeButtonData;
using ui::NoticePopupSignal;

constexpr Logger EquipmentLog("EquipmentController: ");
constexpr double TutorialPauseSeconds = 0.5;

NoticePopupSignal AsWarning(NoticePopupSignal notice) {
  notice.IsWarning = true;
  return notice;
}

// The equipment id is left out on purpose of matching a worn piece to its stack. A missing level
// counts as level 1.
bool IsSameKind(const ItemData& left, const ItemData& right) {
  return left.Id == right.Id && left.Level.value_or(1) == right.Level.value_or(1);
}

}  // namespace

EquipmentController::EquipmentController(SignalBus& bus, ISquadController& squads,
                                         items::IInventoryController& inventory,
                                         Lazy<tutorial::IFTUEController> tutorial)
    : _bus(bus), _squads(squads), _inventory(inventory), _tutorial(std::move(tutorial)) {
  bus.Subscribe<SquadChangedSignal>({this, &EquipmentController::Reload});
  // The squad controller takes the character's squad after the inventory has reported, and announces nothing.
  bus.Subscribe<Shared<backend::CharacterData>>({this, &EquipmentController::Reload});
  bus.Subscribe<backend::PlayerLoggedOutSignal>({this, &EquipmentController::Clear});
  inventory.Subscribe(*this);
}

void EquipmentController::UpdateInventory(const std::vector<ItemData>&) {
  // The list passed in is not used, since Reload reads the inventory itself.
  Reload();
}

void EquipmentController::Clear() {
  _available.clear();
  _equipped.clear();
}

void EquipmentController::SelectSignatureUnit(int position) {
  // The qualifier picks the free function, which the member of the same name would otherwise hide.
  guards::SelectSignatureUnit(position, _squads, *this, _bus);
}

void EquipmentController::Reload() {
  // Every load empties the inventory first and tells its observers, the equipment screens among them. Checking the
  // squad against that would strip it of every guard and pilot, since the squad drops what the inventory lacks.
  if (_inventory.Inventory().Items.empty()) return Clear();
  // The order matters: the free items are the stock less the equipped ones, and listeners are told
  // once both lists are ready.
  ListEquippedItems();
  ListAvailableItems();
  OnEquipmentChange({EquipmentChange::EReason::Updating});
}

void EquipmentController::ListEquippedItems() {
  _equipped.clear();
  const Shared<Squad> squad = _squads.Squad();
  // If the squad's item data cannot be filled in, the squad is submitted and the equipped list
  // stays empty, so the step after this counts the whole stock as free.
  if (!_squads.FillSquadsItemData(squad)) return _squads.SubmitTemplateSquad(squad);

  for (const auto& unit : squad->Units) {
    for (const ItemCategory category : SlotCategories) {
      const Unit::Slot& slot = (*unit)[category];
      // Guards are not listed as equipped, so a fitted guard does not lower its count among the
      // free items.
      if (!slot || category == ItemCategory::Guard) continue;
      if (std::ranges::count(_equipped, *slot, &EquippedItem::Item) == 0) {
        _equipped.push_back({*slot, unit});
      } else {
        EquipmentLog.Error("Item {} is on two units => taking it off the second", slot->IdOrNone());
        unit->SetItemByCategory(category, std::nullopt);
      }
    }
  }
}

void EquipmentController::ListAvailableItems() {
  _available.clear();
  // Each entry is a copy, so lowering its count leaves the inventory as it is.
  for (ItemData entry : _inventory.Inventory().Items) {
    const auto fitted =
        std::ranges::count_if(_equipped, [&](const EquippedItem& worn) { return IsSameKind(worn.Item, entry); });
    // A stack of 5 with 2 pieces fitted is listed with 3. A single fitted piece comes to 0 and
    // drops out, as does an entry without a count.
    entry.Count = entry.Count.value_or(0) - static_cast<int>(fitted);
    if (*entry.Count > 0) _available.push_back(std::move(entry));
  }
}

std::vector<EquippedItem> EquipmentController::GetEquippedItemsByCategory(ItemCategory category) const {
  std::vector<EquippedItem> found;
  std::ranges::copy_if(_equipped, std::back_inserter(found),
                       [&](const EquippedItem& worn) { return worn.Item.Category() == category; });
  return found;
}

std::vector<ItemData> EquipmentController::GetUnequippedItemsByCategory(ItemCategory category) const {
  std::vector<ItemData> found;
  std::ranges::copy_if(_available, std::back_inserter(found), [&](const ItemData& item) {
    // Pilots and guards must also be unlocked, and a missing flag counts as locked.
    return item.Category() == category && (!item.GameItemData.IsPilotOrGuard() || item.Unlocked.value_or(false));
  });
  return found;
}

bool EquipmentController::IsItemEquippedOnUnit(const ItemData& item, const Shared<Unit>& unit) const {
  if (!unit) return false;
  const Unit::Slot& slot = (*unit)[item.Category()];
  // The equipment id tells apart two pieces of the same kind on different units.
  return slot && slot->IsEquipped() && slot->EquipmentId == item.EquipmentId;
}

// Here the whole item has to equal the slot's content, where IsItemEquippedOnUnit compares the
// equipment id. With several matches, the first unit in the list is returned.
Shared<Unit> EquipmentController::GetEquippingUnit(const std::optional<ItemData>& item) const {
  if (!item) return nullptr;
  const auto& units = _squads.Squad()->Units;
  const auto found = std::ranges::find_if(units, [&](const auto& unit) { return (*unit)[item->Category()] == item; });
  return found == units.end() ? nullptr : *found;
}

Shared<Unit> EquipmentController::UnitAt(int position) const {
  return Squad::GetUnit(_squads.Squad(), position);
}

// Puts a single piece of a stack in the slot of its category, over whatever was there. The piece
// gets a temporary equipment id from a running counter, so two pieces fitted from one stack can be
// told apart. The caller has to reload.
void EquipmentController::Fit(ItemData item, Unit& unit) {
  item.Count = 1;
  item.EquipmentId = fmt::format("{}{}", ItemData::TempPrefix, _nextTemporaryId++);
  // The category is read before the item is moved, because the order in which a call's arguments
  // are evaluated is not fixed.
  const ItemCategory category = item.Category();
  unit.SetItemByCategory(category, std::move(item));
}

void EquipmentController::EquipItemOnUnit(const ItemData& item, const Shared<Unit>& unit) {
  Fit(item, *unit);
  Reload();
}

// The result is reported at once, except for an item that is already equipped and is not a guard:
// then it waits for the player's answer to a notice. An equipped guard is refused.
void EquipmentController::EquipItem(const ItemData& item, Callback<void(bool)> onResult, AcceptSide accept) {
  if (_squads.Squad()->Units.empty()) {
    onResult(false);
    return EquipmentLog.Error("EquipItem No units in the squad.");
  }
  if (item.IsEquipped()) {
    if (item.Category() != ItemCategory::Guard) return AskToMove(item, std::move(onResult), accept);
    return onResult(false);
  }
  const Shared<Unit> unit = UnitAt(_currentUnitIndex);
  if (!unit) {
    onResult(false);
    return EquipmentLog.Error("EquipItem NotEquipped unit == null");
  }
  // The flag is set before the reload, so listeners told of the change already find the squad
  // marked as modified.
  _squads.SetSquadModified(true);
  EquipItemOnUnit(item, unit);
  onResult(true);
}

// Explains in a notice why the item cannot simply be fitted. If no unit wears it, or the current
// one does, there is just an Ok button and the answer is false; if another unit does, the player
// may accept the move.
void EquipmentController::AskToMove(const ItemData& item, Callback<void(bool)> onResult, AcceptSide accept) {
  const auto& units = _squads.Squad()->Units;
  const auto wearer = std::ranges::find_if(units, [&](const auto& unit) { return IsItemEquippedOnUnit(item, unit); });
  const int position = static_cast<int>(wearer - units.begin());
  const NoticeButtonData::Action decline(this, [onResult] { onResult(false); });
  if (wearer == units.end() || position == _currentUnitIndex) {
    return _bus.Fire(
        AsWarning(NoticePopupSignal::OneButton({}, engine::Localize("Notices/equipOnCurrentUnitWarning"),
                                               NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::Ok), decline)));
  }

  const Unit::Slot& guard = (*wearer)->Guard;
  // The name shown is that of the guard on the wearing unit, not of the item, and is empty if that
  // unit has no guard.
  const std::string guardName = guard ? engine::Localize("Equipment/Name/" + guard->GameItemData.NameID) : "";
  // The item and position are captured by value, since the answer comes after this method has
  // returned. Move looks the units up again then, and takes the unit that is current at that time
  // as the target.
  const NoticeButtonData::Action move(this, [this, item, position, onResult] {
    Move(item, position);
    onResult(true);
  });
  NoticeButtonData left = NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Accept, move);
  // Cancel has no action of its own; the refusal comes from the decline action given to the
  // notice.
  NoticeButtonData right = NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::Cancel);
  const bool acceptLeft = accept == AcceptSide::Left;
  // The buttons are built with accept on the left and trade places for the other side, and the
  // flag below has to follow the accept button.
  if (!acceptLeft) std::swap(left, right);
  NoticePopupSignal notice = NoticePopupSignal::TwoButtons(
      {}, engine::Localize("Notices/equipFromOtherUnitWarning", {{"ITEM_NAME", guardName}}), std::move(left),
      std::move(right), decline);
  // Accepting must not also report a refusal.
  (acceptLeft ? notice.NoDisposeButtonLeft : notice.NoDisposeButtonRight) = true;
  _bus.Fire(AsWarning(std::move(notice)));
}

void EquipmentController::Move(const ItemData& item, int fromPosition) {
  const Shared<Unit> from = UnitAt(fromPosition);
  const Shared<Unit> to = UnitAt(_currentUnitIndex);
  // Both units are looked up before either is changed, so a missing one leaves the squad
  // untouched. Taking the item off marks the squad as modified, and fitting it reloads once for
  // both changes.
  if (!from || !to) return EquipmentLog.Error("EquipItem IsEquipped otherUnit == null || unit == null");
  UnequipItemFromUnit(item, from);
  EquipItemOnUnit(item, to);
}

// A guard stays on its unit, and the call then changes nothing. There is no reload here, so the
// caller must do it.
void EquipmentController::UnequipItemFromUnit(const ItemData& item, const Shared<Unit>& unit) {
  if (!unit || item.Category() == ItemCategory::Guard) return;
  unit->SetItemByCategory(item.Category(), std::nullopt);
  _squads.SetSquadModified(true);
}

void EquipmentController::UnequipItem(const ItemData& item) {
  UnequipItemFromUnit(item, UnitAt(_currentUnitIndex));
  Reload();
}

// With force the unit is stripped at once and the pilot category opened; otherwise a notice asks
// first. A unit with nothing fitted is left alone.
void EquipmentController::UnequipAllItemsFromCurrentUnit(bool force) {
  const Shared<Unit> unit = UnitAt(_currentUnitIndex);
  if (!unit || unit->IsNotEquipped()) return;
  if (force) {
    StripCurrentUnit();
    return _bus.Fire(items::ItemCategoryChangeSignal{ItemCategory::Pilot});
  }

  NoticePopupSignal notice = NoticePopupSignal::TwoButtons(
      "Notices/stripUnitTitle", "Notices/stripUnitMessage",
      {ButtonTextId::Reset,
       {this, &EquipmentController::StripCurrentUnit},
       ui::BackgroundColorType::Red,
       ui::ButtonIconType::None,
       ui::UIColors::Negative},
      {ButtonTextId::No, [] {}, ui::BackgroundColorType::Green, ui::ButtonIconType::None, ui::UIColors::Positive});
  notice.Subline = "Notices/stripUnitSubline";
  // Players count units from one, so index 0 is shown as 1.
  notice.LocaParams = {{"AMOUNT", std::to_string(unit->Index + 1)}};
  _bus.Fire(AsWarning(std::move(notice)));
}

void EquipmentController::StripCurrentUnit() {
  // The unit is looked up again because this may run from the notice's button, some time after the
  // question was asked.
  const Shared<Unit> unit = UnitAt(_currentUnitIndex);
  if (!unit) return;
  for (const ItemCategory category : SlotCategories) {
    if (category != ItemCategory::Guard) unit->SetItemByCategory(category, std::nullopt);
  }
  _squads.SetSquadModified(true);
  Reload();
}

// Fills an empty slot and tells whether it did; a filled slot is not upgraded. The free list is
// not refreshed here, so callers reload before asking for the same category again.
bool EquipmentController::FitBestFreeItem(ItemCategory category, Unit& unit) {
  const std::vector<ItemData> candidates = GetUnequippedItemsByCategory(category);
  if (unit[category] || candidates.empty()) return false;
  // From the back, so that the latest of equals wins.
  const auto best = std::ranges::max_element(candidates.rbegin(), candidates.rend(), {}, [](const ItemData& item) {
    // The rating decides first and the level only between equals: 4 stars at level 2 beat 3 stars
    // at level 9.
    return std::pair(item.GameItemData.StarRating, item.Level.value_or(1));
  });
  Fit(*best, unit);
  _squads.SetSquadModified(true);
  return true;
}

void EquipmentController::AutoEquipItemByCategory(ItemCategory category) {
  // A category without a slot is ignored.
  if (std::ranges::count(SlotCategories, category) == 0) return;
  const Shared<Unit> unit = UnitAt(_currentUnitIndex);
  if (!unit) return EquipmentLog.Error("EquipItem couldn't find unit.");
  if (FitBestFreeItem(category, *unit)) Reload();
}

Async<> EquipmentController::AutoEquipUnit(int index) {
  const Shared<Unit> unit = UnitAt(index);
  if (!unit) {
    EquipmentLog.Error("Auto equip using {} couldn't find a unit.", index);
    co_return;
  }

  _currentUnitIndex = index;
  // This must be read before the slots are filled, or a unit completed here would look as if it
  // had needed nothing and the squad would not be submitted.
  const bool hadEmptySlots = !unit->IsFullyEquippedLockedIrrelevant();
  // One reload after the loop is enough, since each category draws on its own free items and is
  // visited once.
  for (const ItemCategory category : SlotCategories) FitBestFreeItem(category, *unit);
  Reload();
  // The store and the tutorial's pause run on; fitting the unit is done now.
  if (hadEmptySlots) _squads.SubmitTemplateSquad(_squads.Squad(), {this, &EquipmentController::OnAutoEquipStored});
  if (_tutorial->TutorialIsInProgress()) PauseForEffect().Forget();
  co_return;
}

// A failed store is logged, and the lists are rebuilt either way.
void EquipmentController::OnAutoEquipStored(bool stored) {
  if (!stored)
    EquipmentLog.Error("Error submitting template squad{}", backend::CauseOf(_squads.TemplateSquadStoreFailure()));
  Reload();
}

Async<> EquipmentController::PauseForEffect() {
  co_await Delay(TutorialPauseSeconds);
  _bus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::AutoEquip_Pause_Done});
}

// Looks for the first unit that has empty slots, all of which can be filled from the free items.
// The index is written in every case: the unit found on success, the last position checked on
// failure, and 0 for a squad without units.
bool EquipmentController::CanUserEquipNewUnit(int& index) const {
  index = 0;
  int position = 0;
  for (const auto& unit : _squads.Squad()->Units) {
    index = position++;
    const auto canBeFilled = [&](ItemCategory category) {
      // One free item is enough, since a unit has one slot for each category. A unit lacking a
      // core and a sensor is passed over if only a core is free.
      return (*unit)[category] || !GetUnequippedItemsByCategory(category).empty();
    };
    if (!unit->IsFullyEquippedLockedIrrelevant() && std::ranges::all_of(SlotCategories, canBeFilled)) return true;
  }
  return false;
}

}  // namespace corvane::guards
