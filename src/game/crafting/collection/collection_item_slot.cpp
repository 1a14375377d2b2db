/*
 * Shows one item of a unit in its slot on a collection card, or a plus icon when the slot is
 * empty. Equipment goes straight onto the tile, while a pilot's portrait is loaded by a coroutine
 * and replaces the tile once it arrives. _generation ties the two together: each Populate raises
 * it, and a load that finds it changed gives up. Populate also stores the unit's index, which
 * OnClicked needs to select the right unit.
 */
#include "game/crafting/collection/collection_item_slot.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/crafting/collection/collection_pilot_visual.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::crafting {

CORVANE_COMPONENT(CollectionItemSlot);

void CollectionItemSlot::Describe(Fields<CollectionItemSlot>& f) {
  f("category", &CollectionItemSlot::_itemCategory).Required();
  f("tile", &CollectionItemSlot::_tile).Required();
  f("plusIcon", &CollectionItemSlot::_plusIcon).Required();
  f("pilotVisual", &CollectionItemSlot::_pilotVisual);
  f("pilotButtonArea", &CollectionItemSlot::_pilotButtonArea);
  f.Operation("OnClicked", &CollectionItemSlot::OnClicked);
}

void CollectionItemSlot::Awake() {
  if (_itemCategory == items::ItemCategory::Pilot || !_pilotVisual) return;
  _pilotVisual->Node().Destroy();
  // Cleared so that the later checks of _pilotVisual find it absent instead of using a destroyed
  // object.
  _pilotVisual = {};
}

void CollectionItemSlot::Populate(const Shared<guards::Unit>& unit) {
  _unitIndex = unit->Index;
  // Raised for an empty slot as well, so that the portrait of a pilot since removed can't appear
  // over the plus icon.
  ++_generation;
  const guards::Unit::Slot& item = (*unit)[_itemCategory];
  // A pilot slot whose template has no portrait falls through and shows the pilot on the tile,
  // like equipment.
  if (_itemCategory == items::ItemCategory::Pilot && _pilotVisual) return PopulatePilot(item);
  item ? _tile->Show(*item) : _tile->ShowEmpty(_itemCategory);
  _tile->ToggleLevel(false);
  _plusIcon->SetActive(!item);
}

void CollectionItemSlot::PopulatePilot(const guards::Unit::Slot& pilot) {
  if (pilot) {
    // Not awaited: the slot keeps its former look until the portrait is there.
    ShowPilot(*pilot, _generation).Forget();
    return;
  }
  // Resets the upgrade flag, or a tap on the empty slot would still open the item view in upgrade
  // mode.
  _pilotVisual->Clear();
  _pilotVisual->Node().SetActive(false);
  if (_pilotButtonArea) _pilotButtonArea->SetActive(false);
  _tile->Node().SetActive(true);
  _tile->ShowEmpty(_itemCategory);
  _tile->ToggleLevel(false);
  _plusIcon->SetActive(true);
}

// The pilot is taken by value, since the coroutine goes on after PopulatePilot has returned and a
// reference could dangle by then.
Async<> CollectionItemSlot::ShowPilot(items::ItemData pilot, int generation) {
  const data::QualityAssets quality = _assets->GetQualityAssets(pilot);
  engine::Sprite portrait = co_await _assets->GetPilotPortrait(pilot);
  // If pilot A starts loading as generation 1 and B as generation 2, A's portrait arriving last
  // finds 1 against 2 and is dropped.
  if (generation != _generation) co_return;
  _pilotVisual->SetPilotVisual(pilot, std::move(portrait), quality->Material.Tint);
  _pilotVisual->Node().SetActive(true);
  if (_pilotButtonArea) _pilotButtonArea->SetActive(true);
  _tile->Node().SetActive(false);
  _plusIcon->SetActive(false);
}

void CollectionItemSlot::OnClicked() {
  // The unit is selected and the equipment reloaded before the view changes, so that the item view
  // opens for this card's unit.
  _equipment->SelectSignatureUnit(_unitIndex);
  _equipment->Reload();
  const bool upgrade = _itemCategory == items::ItemCategory::Pilot && _pilotVisual && _pilotVisual->IsUpgradeable();
  const auto mode = upgrade ? items::GotoOptions::Upgrade : items::GotoOptions::None;
  _bus->Fire(app::ChangeViewSignal{app::States::Item, items::ItemViewOnLoadParams{_itemCategory, mode}});
}

}  // namespace corvane::crafting
