/*
 * Draws the stacks of the hopper in a fixed set of slots and plays their dissolve effect. SetData
 * makes the slots on its first call and reuses them later, clearing each one before it is filled.
 * A tap travels from the slot's callback to OnItemSelected with the stack that the slot shows.
 */
#include "game/items/screen/item_dismantle_panel.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/model/dismantle_hopper.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::items {

/// One slot of the hopper.
class DismantleItem final : public engine::Component {
 public:
  static void Describe(Fields<DismantleItem>& f);

  void SetItem(const ItemData& stack, Callback<void()> onTap) {
    _onTap = std::move(onTap);
    _card->SetActive(true);
    _tile->Show(stack);
    _tile->SetAmount(data::LocalizationHelper::FormatXAmount(stack.Count.value_or(0)));
  }

  // Strips the effects that Dissolve left behind, on inactive graphics too, so that a reused card
  // does not come back dissolved. They go immediately, because SetItem may refill the card
  // straight after.
  void Hide() {
    for (const auto& effect : GetComponentsInChildren<engine::DissolveEffect>(engine::Inactive::Include))
      effect->DestroyComponentNow();
    _card->SetActive(false);
  }

  void Dissolve() {
    for (const auto& graphic : _card->GetComponentsInChildren<engine::Graphic>()) {
      // Reuses an effect that is already there, so dissolving twice does not stack two on one
      // graphic.
      auto& effect = graphic->Node().GetOrAddComponent<engine::DissolveEffect>();
      effect.SetEdgeColor(_dissolveColor);
      effect.Play();
    }
  }

 private:
  void Clicked() { _onTap(); }

  Ref<engine::SceneObject> _card;
  Ref<ui::ItemTile> _tile;
  engine::Color _dissolveColor;
  Callback<void()> _onTap;
};

CORVANE_COMPONENT(DismantleItem);

void DismantleItem::Describe(Fields<DismantleItem>& f) {
  f("card", &DismantleItem::_card).Required();
  f("tile", &DismantleItem::_tile).Required();
  f("dissolveColor", &DismantleItem::_dissolveColor);
  f.Operation("Clicked", &DismantleItem::Clicked);
}

CORVANE_COMPONENT(ItemDismantlePanel);

void ItemDismantlePanel::Describe(Fields<ItemDismantlePanel>& f) {
  f("scroll", &ItemDismantlePanel::_scroll).Required();
  f("slot", &ItemDismantlePanel::_slot).Required();
}

void ItemDismantlePanel::SetData(const std::vector<ItemData>& stacks) {
  // Once the slots exist this loop does nothing.
  while (std::ssize(_cards) < DismantleHopper::Capacity) {
    _cards.push_back(engine::Clone(*_slot, _slot->Node().GetParent(), {.Active = true}));
  }
  for (std::size_t i = 0; i < _cards.size(); ++i) {
    _cards[i]->Hide();
    // With 3 stacks, slots 0 to 2 are filled and the rest stay hidden. The callback holds its own
    // copy of the stack, since the caller's vector need not outlive this call.
    if (i < stacks.size()) _cards[i]->SetItem(stacks[i], {this, [this, stack = stacks[i]] { OnItemSelected(stack); }});
  }
}

void ItemDismantlePanel::DissolveActiveItems() {
  for (const Ref<DismantleItem>& card : _cards) card->Dissolve();
}

void ItemDismantlePanel::OnDisable() {
  // Scrolls back to the origin, so that the next showing does not begin where the last one ended.
  if (_scroll) _scroll->ScrollTo({0, 0});
}

}  // namespace corvane::items
