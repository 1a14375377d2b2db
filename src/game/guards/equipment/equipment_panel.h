#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/ui/cards/equipment_card.h"
#include "game/ui/cards/i_item_card_contracts.h"

namespace corvane::guards {

class EquipmentContainer;
class IEquipmentController;

/// Slides the equipment panel in and out: the animator's flag "ViewItems" where the panel has an animator, else a
/// short fade.
class EquipmentViewAnimator final : public engine::Component {
 public:
  static constexpr const char* AnimatorKey = "ViewItems";

  static void Describe(Fields<EquipmentViewAnimator>& f);
  bool ViewItems() const;
  /// Only a change of the flag does anything.
  void ShowEquipmentPanel(bool value);

 private:
  Ref<engine::Animator> _animator;
  Ref<engine::CanvasGroup> _fading;
  float _fadeSeconds = 0.18f;
  bool _viewItems = false;
  engine::Tween _fade;
};

/// Shows its object only for one category of the equipment screen, or everywhere but there.
class EnableObjectOnCategory final : public engine::Component {
 public:
  static void Describe(Fields<EnableObjectOnCategory>& f);
  void Construct();

 private:
  void OnDestroy() override;
  void OnCategoryChanged(const items::ItemCategoryChangeSignal& signal);

  Ref<SignalBus> _signalBus;
  items::ItemCategory _category = items::ItemCategory::Default;
  bool _disableNotEnable = false;

 public:
  using Services = engine::Injected<&EnableObjectOnCategory::_signalBus>;
};

/// The equipment screen's panel of the category in focus: what the unit on show wears there, above the list of the
/// category's items. An empty slot shows whether the unit is empty or partly fitted, and whether something free
/// would fit, with a button that fits the best of it.
class EquipmentPanel final : public engine::Component, public items::IInventoryObserver {
 public:
  static void Describe(Fields<EquipmentPanel>& f);
  /// Starts listening. The host lets the cards be dragged onto the unit and off it.
  void Initialize(Ref<ui::IItemCardHost> host);
  void Dispose();

  void Show();
  void Hide();
  /// Only while the panel shows, and for the category already shown only when forced.
  void LoadInventoryForCategory(items::ItemCategory category, bool forceReload);
  void SelectItem(const items::ItemData& item);
  /// None shows the empty slot.
  void PopulateActiveItemInCurrentItemContent(const std::optional<items::ItemData>& item);
  void ClearActiveItemCard(bool deselectCurrent);
  void ClearActiveSelection();
  void FadeItemCards(bool removeFade);
  /// The auto-fit button: the best free item of the shown category goes into the empty slot.
  void OnAutoEquipCategoryClicked();

  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  const Ref<EquipmentContainer>& Container() const { return _itemContainer; }
  const Ref<ui::EquipmentCard>& ActiveItemCard() const { return _activeItemCard; }
  items::ItemCategory LastItemCategory() const { return _lastItemCategory; }

 private:
  void OnDestroy() override { Dispose(); }
  void OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal);
  void OnEmptyItemSelectedSignalReceived(const items::EmptyItemSelectedSignal& signal);
  void OnItemDismantlePopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal);
  void Activate(const Ref<ui::EquipmentCard>& card);

  Ref<engine::SceneObject> _activeItemContainer;
  Ref<engine::SceneObject> _noItemContainer;
  Ref<engine::LocalizedText> _noItemCategoryLabel;
  Ref<engine::SceneObject> _noItemEmptyUnit;
  Ref<engine::SceneObject> _noItemPartialUnit;
  Ref<engine::Label> _noItemUnitNumber;
  Ref<engine::SceneObject> _autoItemPartialUnit;
  Ref<engine::SceneObject> _autoItemEmptyUnit;
  Ref<EquipmentViewAnimator> _animator;
  Ref<EquipmentContainer> _itemContainer;

  Ref<SignalBus> _bus;
  Ref<IEquipmentController> _equipment;
  Ref<items::IInventoryController> _inventory;
  Ref<ui::EquipmentCard::Pool> _pool;
  Ref<ui::IItemCardHost> _host;

  Ref<ui::EquipmentCard> _activeItemCard;
  items::ItemCategory _lastItemCategory = items::ItemCategory::Default;
  bool _isListening = false;

 public:
  using Services = engine::Injected<&EquipmentPanel::_bus, &EquipmentPanel::_equipment, &EquipmentPanel::_pool,
                                    &EquipmentPanel::_inventory>;
};

}  // namespace corvane::guards
