/*
 * Carries out what the panels ask of the selected item: equipping, swapping, crafting, unlocking
 * and upgrading, and storing the squad when the screen is left. Equipment changes first point the
 * equipment controller at the signature unit. Results come back through callbacks, which bring the
 * list up to date with `Refresh`, or with `FollowSquad` where the selection should stay. An
 * upgrade or a squad submission reports itself as busy when it starts and must report an end on
 * each outcome.
 */
#include "core/log.h"
#include "core/text.h"
#include "core/waits.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/screen/item_upgrade_panel.h"
#include "game/items/screen/item_view.h"
#include "game/items/screen/item_view_item_list_panel.h"
#include "game/ui/click_block.h"

namespace corvane::items {
namespace {

constexpr Logger ActionLog("ItemView: ");

constexpr int LastLightStar = 3;
constexpr int LastMediumStar = 5;

using Permission = backend::ITransactionController::Permission;

std::string UpgradeSoundOf(const GSItem& item) {
  if (item.Category() == ItemCategory::Pilot) return "upgrade_pilot";
  // An item without a rating counts as one star. With the limits above, 3 stars sound light, 4 and
  // 5 medium, and 6 heavy.
  const int stars = item.StarRating.value_or(1);
  if (stars <= LastLightStar) return "upgrade_light";
  return stars <= LastMediumStar ? "upgrade_medium" : "upgrade_heavy";
}

}  // namespace

void ItemView::EditSignatureUnit() {
  const auto& units = _squads->Squad()->Units;
  // The controller takes an index, so the unit is looked up in the squad's own list.
  _equipment->SetCurrentUnitIndex(int(std::ranges::find(units, SignatureUnit()) - units.begin()));
}

void ItemView::EquipItem(const ItemData& item) {
  EditSignatureUnit();
  _equipment->EquipItem(item);
  // `EquippedItem` is read after the change, so the selection lands on the item as the unit now
  // wears it.
  Refresh(EquippedItem());
}

void ItemView::SwapItem(const ItemData& item) {
  EditSignatureUnit();
  // The controller asks the player first, so the change comes later, if at all.
  _equipment->OnEquipmentChange -= {this, &ItemView::OnSwapped};
  // The removal above keeps a single subscription when an earlier swap was never confirmed.
  // Subscribing has to come before `EquipItem`, or a change made during that call would be missed.
  _equipment->OnEquipmentChange += {this, &ItemView::OnSwapped};
  _equipment->EquipItem(item);
}

void ItemView::OnSwapped() {
  // The subscription serves one change; left in place, it would also refresh the screen for later,
  // unrelated ones.
  _equipment->OnEquipmentChange -= {this, &ItemView::OnSwapped};
  Refresh(EquippedItem());
}

void ItemView::UnequipItem(const ItemData& item) {
  // The selection is copied before the unit changes. If the removed item is itself selected, its
  // equipment id is cleared, so that the search looks for it as an unworn item. A different
  // selection is kept as it is.
  std::optional<ItemData> wanted = _selectedItem.value_or(item);
  if (wanted == item && !IsBlank(wanted->EquipmentId)) {
    ActionLog.Warning("Item was unequipped, but it still has equipment id => removing it...");
    wanted->EquipmentId.clear();
  }
  EditSignatureUnit();
  _equipment->UnequipItem(item);
  Refresh(wanted);
}

void ItemView::FollowSquad() {
  if (!_selectedItem) return;
  FillList();
  const ItemList& entries = _list->Entries();
  const auto entry = std::ranges::find_if(entries, [&](const ItemListEntry& listed) {
    // For a worn item the guard identifies the entry, so the selection survives when that guard's
    // item has changed. An unworn item has no guard and must be equal.
    return _selectedGuardId ? listed.GuardId == _selectedGuardId : listed.Item == _selectedItem;
  });
  if (entry == entries.end()) return Refresh({});
  // The stored copy is replaced by the fresh entry. `Select` is not called, so the mode's panel is
  // not filled anew; the mark has to be set again because the refill dropped it.
  _selectedItem = entry->Item;
  _list->Mark(int(entry - entries.begin()), true);
}

void ItemView::CraftItem(const ItemData& item) {
  const auto onCrafted = [this] {
    _upgradePanel->PlayCraftingFeedbacks();
    _audio->PlayEffect("crafted");
    FollowSquad();
  };
  // Both callbacks end in `FollowSquad`, so the list is read again however the crafting ends.
  _crafting->CraftNewItem(TransactionRequestPermission::Create(), item, {this, onCrafted},
                          {this, &ItemView::FollowSquad});
}

void ItemView::UnlockItem(const ItemData& item) {
  const auto unlock = [this, item](Permission permission) {
    // Without a permission the unlock is dropped and the screen stays as it was.
    if (permission) _inventory->Unlock(*permission, item, {this, &ItemView::OnUnlockCompleted});
  };
  _transactions->PreProcessTransaction({Currencies::Credits, 0}, {this, unlock});
}

void ItemView::OnUnlockCompleted(const ItemData& item) {
  // The refresh comes first, so that the feedback plays on panels that already show the unlocked
  // pilot.
  Refresh(item);
  _audio->PlayEffect("unlock");
  _analytics->ReportItemUnlocked(item.IdOrNone());
  _upgradePanel->PlayPilotFeedback();
}

void ItemView::UpgradeItem(const ItemData& item, TransactionRequestPermission permission) {
  ReportBusy(ui::BlockerSource::Device, ui::BlockerStatus::Loading);
  const Callback<void()> onFailure{this, &ItemView::OnUpgradeFailed};
  if (item.Category() == ItemCategory::Pilot) {
    _crafting->UpgradeItem(permission, item, {this, &ItemView::OnItemUpgraded}, onFailure);
  } else {
    _crafting->UpgradeEquipment(permission, item, {this, &ItemView::OnItemUpgraded}, onFailure);
  }
}

Async<> ItemView::OnItemUpgraded(Shared<crafting::UpgradeItemResponse> response) {
  const ItemData item = _catalogue->Complete(response->CraftingDetails->NewItemData);
  _audio->PlayEffect(UpgradeSoundOf(item.GameItemData));
  if (item.Category() == ItemCategory::Pilot) {
    _upgradePanel->PlayPilotFeedback();
  } else {
    _upgradePanel->PlayUpgradeFeedbacks();
  }
  _analytics->ReportItemUpgraded(item.IdOrNone(), item.GameItemData.StarRating.value_or(-1));

  co_await Delay(_upgradePanel->ItemUpgradeDuration());
  // The old item stays on screen while the feedback plays. Only after the refresh is the loading
  // that `UpgradeItem` reported ended, so input does not resume on outdated data.
  Refresh(item);
  ReportBusy(ui::BlockerSource::Device, ui::BlockerStatus::Complete);
}

void ItemView::OnUpgradeFailed() {
  ReportBusy(ui::BlockerSource::Device, ui::BlockerStatus::Failed);
  FollowSquad();
}

void ItemView::SyncChangesToNetwork() {
  if (!_squads->IsSquadModified()) return;
  // Taken before the request is sent and released in `onAnswer`, whether the answer is good or
  // bad; otherwise the block would outlast a failure.
  _syncHold = ui::ClickBlock::Take();
  ReportBusy(ui::BlockerSource::Backend, ui::BlockerStatus::Loading);

  const auto onAnswer = [this](bool wasOk) {
    if (!wasOk) {
      ActionLog.Error("OnSubmitTemplateSquadResponseReceived: Error submitting template squad!{}",
                      backend::CauseOf(_squads->TemplateSquadStoreFailure()));
    }
    _syncHold.Release();
    ReportBusy(ui::BlockerSource::Backend, ui::BlockerStatus::Complete);
  };
  // The signature unit's index is captured now and written back once the squad is stored, so the
  // choice made before sending stands. The equipment is reloaded after that.
  const auto onStored = [this, owner = _squads->Squad()->SignatureUnitIndex] {
    _squads->Squad()->SignatureUnitIndex = owner;
    _equipment->Reload();
  };
  _squads->SubmitTemplateSquad(_squads->Squad(), {this, onAnswer}, {this, onStored});
}

void ItemView::ReportBusy(ui::BlockerSource source, ui::BlockerStatus status, bool showGraphic) {
  Bus().Fire(ui::BlockerSignal{.Source = source, .Status = status, .Caller = "ItemView", .ShowGraphic = showGraphic});
}

}  // namespace corvane::items
