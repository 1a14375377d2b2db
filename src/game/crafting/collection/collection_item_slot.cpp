#include "game/crafting/collection/collection_item_slot.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/crafting/i_crafting_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::crafting {

CORVANE_COMPONENT(CollectionItemSlot);

void CollectionItemSlot::Describe(Fields<CollectionItemSlot>& f) {
  f("category", &CollectionItemSlot::_itemCategory).Required();
  f("tile", &CollectionItemSlot::_tile).Required();
  f("plusIcon", &CollectionItemSlot::_plusIcon).Required();
  f("upgradeMark", &CollectionItemSlot::_upgradeMark).Required();
  f.Operation("OnClicked", &CollectionItemSlot::OnClicked);
}

void CollectionItemSlot::Construct(Ref<SignalBus> bus, Ref<ICraftingService> crafting,
                                   Ref<guards::IEquipmentController> equipment) {
  _bus = std::move(bus);
  _crafting = std::move(crafting);
  _equipment = std::move(equipment);
}

void CollectionItemSlot::Populate(const Shared<guards::Unit>& unit) {
  _unitIndex = unit->Index;
  const guards::Unit::Slot& item = (*unit)[_itemCategory];
  item ? _tile->Show(*item) : _tile->ShowEmpty(_itemCategory);
  _tile->ToggleLevel(false);
  _plusIcon->SetActive(!item);

  // Only a pilot's slot says that its next star is affordable, and only it leads to the upgrade.
  const bool isPilot = _itemCategory == items::ItemCategory::Pilot;
  const auto shards = item && isPilot ? _crafting->GetShardStanding(*item) : std::nullopt;
  _isUpgradeable = shards && shards->CanUpgrade();
  _upgradeMark->SetActive(_isUpgradeable);
  if (item && isPilot && !shards && item->Unlocked.value_or(true)) WarnOfAStepWithoutItsShard(*item);
}

void CollectionItemSlot::WarnOfAStepWithoutItsShard(const items::ItemData& pilot) {
  // A pilot below its top star whose step does not price the shard that it features: the content is at fault.
  const auto answer = _crafting->GetUpgradeCost(pilot);
  const auto& step = answer ? answer->CraftingDetails : std::nullopt;
  if (step && step->NewItemData.Id && step->NewItemData.Id != pilot.Id) Log::Warning("why is cost null?");
}

void CollectionItemSlot::OnClicked() {
  _equipment->SelectSignatureUnit(_unitIndex);
  _equipment->Reload();
  const auto mode = _isUpgradeable ? items::GotoOptions::Upgrade : items::GotoOptions::None;
  _bus->Fire(app::ChangeViewSignal{app::States::Item, items::ItemViewOnLoadParams{_itemCategory, mode}});
}

}  // namespace corvane::crafting
