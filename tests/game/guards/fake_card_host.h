#pragma once

#include "game/ui/cards/i_item_card_contracts.h"

namespace corvane::test {

/// The equipment screen as the cards see it: it counts what it is asked to fit and to take off.
class FakeCardHost final : public Object, public ui::IItemCardHost {
 public:
  bool IsInventoryPanelVisible() const override { return Visible; }
  items::ItemCategory CurrentItemCategory() const override { return Category; }
  Ref<engine::SceneObject> GetItemEquipTarget(items::ItemCategory) const override { return {}; }
  void EquipItem(const items::ItemData&, Callback<void(bool)>) override { ++Fitted; }
  void RemoveItemFromCurrentUnit(const items::ItemData&) override { ++TakenOff; }

  bool Visible = true;
  items::ItemCategory Category = items::ItemCategory::Weapon;
  int Fitted = 0;
  int TakenOff = 0;
};

}  // namespace corvane::test
