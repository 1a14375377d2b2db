/*
 * Shows one item of a price as held against needed and keeps that count in step with the
 * inventory. SetData completes the item, looks up its recipe and subscribes; from then on
 * UpdateInventory recounts and raises OnCountChanged for its listeners.
 */
#include "game/items/screen/crafting_component.h"

#include <fmt/format.h>

#include "core/enum_names.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/crafting/i_crafting_service.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::items {

CORVANE_COMPONENT(CraftingComponent);

constexpr Logger ComponentLog("CraftingComponent: ");

void CraftingComponent::Describe(Fields<CraftingComponent>& f) {
  f("tile", &CraftingComponent::_tile).Required();
  f("count", &CraftingComponent::_count).Required();
  f("craftable", &CraftingComponent::_craftable).Required();
  f("back", &CraftingComponent::_back).Required();
  f("sufficientColor", &CraftingComponent::_sufficientColor);
  f("insufficientColor", &CraftingComponent::_insufficientColor);
  f.Operation("OnClick", &CraftingComponent::OnClick);
}

void CraftingComponent::SetData(const crafting::ItemCost& cost) {
  _item = _catalogue->Complete({.Id = cost.ItemID});
  _needed = cost.ItemCount;
  // Pilots and shards have no recipe. The item is kept all the same, so that the find panel can say where it drops.
  const ItemCategory category = _item.Category();
  if (category == ItemCategory::Pilot || category == ItemCategory::Shard) {
    ComponentLog.Error("Can't craft {}", EnumName(category));
    _craftingCosts.clear();
  } else {
    _craftingCosts = _crafting->GetCraftingCost(_item.GameItemData).Cost;
  }
  _tile->Show(_item);
  // Follows the setting of the item, since UpdateInventory matches changes against its id.
  _inventory->Subscribe(*this);
  // Needs the recipe to be settled, because the craftable mark shows only when there is one.
  SetSelected(false);
  SetCost();
}

void CraftingComponent::SetSelected(bool selected) {
  _back->SetActive(selected);
  _craftable->SetActive(!selected && !_craftingCosts.empty());
}

void CraftingComponent::UpdateInventory(const std::vector<ItemData>& changes) {
  // Changes to other items cause neither a recount nor an event.
  if (std::ranges::count(changes, _item.Id, &ItemData::Id) == 0) return;
  SetCost();
  OnCountChanged();
}

// Counts afresh over the whole inventory, as several entries can share an id; an entry without a
// count adds nothing. Entries of 3 and 4 against a need of 5 read "7/5" in the sufficient color.
void CraftingComponent::SetCost() {
  _held = 0;
  for (const ItemData& entry : _inventory->Inventory().Items) {
    if (entry.Id == _item.Id) _held += entry.Count.value_or(0);
  }
  _count->SetText(fmt::format("{}/{}", _held, _needed));
  _count->SetColor(IsCostMet() ? _sufficientColor : _insufficientColor);
}

engine::Transform& CraftingComponent::FeedbackTransform() const {
  return _tile->GetTransform();
}

}  // namespace corvane::items
