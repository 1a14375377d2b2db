#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"
#include "game/ui/cards/equipment_card.h"

namespace corvane::guards {

struct Unit;

/// A unit's six slots as small cards, with a sign for each empty one, a dimming over the slots out of focus and a line
/// under the slot in focus. A tap on an empty slot opens its category.
class UnitInventoryPanel final : public engine::Component {
 public:
  static void Describe(Fields<UnitInventoryPanel>& f);
  void Construct();

  void SetAsUnit(Shared<Unit> unit);
  /// Dims every slot but the category's, and underlines it; Default lights all.
  void ProcessForeground(items::ItemCategory category);
  /// No focus, no dimming and no selection.
  void ToDefaultHighlightState();
  void OnCategoryClicked(items::ItemCategory category);

  void OnEmptyPilotClicked() { OnCategoryClicked(items::ItemCategory::Pilot); }
  void OnEmptyGuardClicked() { OnCategoryClicked(items::ItemCategory::Guard); }
  void OnEmptyWeaponClicked() { OnCategoryClicked(items::ItemCategory::Weapon); }
  void OnEmptyArmorClicked() { OnCategoryClicked(items::ItemCategory::Armour); }
  void OnEmptyCoreClicked() { OnCategoryClicked(items::ItemCategory::Core); }
  void OnEmptySensorClicked() { OnCategoryClicked(items::ItemCategory::Sensor); }

  items::ItemCategory CurrentCategory() const { return _currentCategory; }
  /// The card of a slot, in the order pilot, guard, weapon, armour, core, sensor; empty for an empty slot.
  Ref<ui::EquipmentCard> CardOf(items::ItemCategory category) const;

 private:
  void OnDestroy() override;
  void OnCategoryChanged(const items::ItemCategoryChangeSignal& signal) { ProcessForeground(signal.ItemCategory); }
  void OnItemChanged(const items::ItemSelectedSignal& signal) { ProcessForeground(signal.ItemData.Category()); }
  /// The card to keep for the slot's item: the one there, a new one, or none.
  Ref<ui::EquipmentCard> CheckEquipment(const std::optional<items::ItemData>& item, Ref<ui::EquipmentCard> card,
                                        const Ref<engine::SceneObject>& parent);
  void BringForegroundsToFront();

  Ref<ui::EquipmentCard::SmallPool> _pool;
  Ref<SignalBus> _signalBus;
  // Each in the order pilot, guard, weapon, armour, core, sensor: the sign of an empty slot, the dimming, the card's
  // parent and the line under the slot in focus.
  std::vector<Ref<engine::SceneObject>> _backgrounds;
  std::vector<Ref<engine::SceneObject>> _foregrounds;
  std::vector<Ref<engine::SceneObject>> _parents;
  std::vector<Ref<engine::SceneObject>> _activeItemLines;
  std::array<Ref<ui::EquipmentCard>, 6> _cards;
  Shared<Unit> _currentUnit;
  items::ItemCategory _currentCategory = items::ItemCategory::Default;

 public:
  using Services = engine::Injected<&UnitInventoryPanel::_pool, &UnitInventoryPanel::_signalBus>;
};

}  // namespace corvane::guards
