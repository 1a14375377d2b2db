#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/items/widgets/item_card.h"

namespace corvane {
class SignalBus;
}
namespace corvane::engine {
class LocalizedText;
}
namespace corvane::items {
class ItemContainer;
}
namespace corvane::platform {
class PlatformServices;
}
namespace corvane::tutorial {
class IFTUEController;
}

namespace corvane::guards {

class EquipmentView;
class IEquipmentController;
class ItemButtonsPanel;

/// The equipment screen's inventory of one category: the items that the unit on show could wear, as a list or as
/// tiles, with a larger card of the selected one and what can be done with it.
class InventoryPanel final : public engine::Component, public items::IInventoryObserver {
 public:
  static constexpr const char* TiledStatePersistenceKey = "equipment_tiled";

  static void Describe(Fields<InventoryPanel>& f);
  void Construct(Ref<SignalBus> bus, Ref<IEquipmentController> equipment, Ref<items::ItemCard::Pool> pool,
                 Ref<items::IInventoryController> inventory, Ref<tutorial::IFTUEController> tutorial,
                 Shared<platform::PlatformServices> platform);
  void Initialize(Ref<EquipmentView> view);

  void SubscribeSignals();
  void UnsubscribeSignals();
  void Show();
  void Hide();
  /// The close button: the screen hides the panel.
  void Close();
  bool IsShown() const;

  /// Only while the panel shows.
  void LoadInventoryForCategory(items::ItemCategory category, bool forceReload);
  void PopulateActiveItemInCurrentItemContent(const std::optional<items::ItemData>& item);
  void ChangeTiled(bool isTiled);
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  const Ref<items::ItemContainer>& Container() const { return _itemContainer; }

 private:
  void OnDestroy() override { UnsubscribeSignals(); }
  void OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal);
  void OnItemDismantledPopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal);
  void ClearActiveItemCard();
  void RetrieveTiledState();
  void ShowModeButtons();

  Ref<SignalBus> _bus;
  Ref<IEquipmentController> _equipment;
  Ref<items::ItemCard::Pool> _pool;
  Ref<items::IInventoryController> _inventory;
  Ref<tutorial::IFTUEController> _tutorial;
  Shared<platform::PlatformServices> _platform;

  Ref<engine::SceneObject> _activeItemContainer;
  Ref<items::ItemContainer> _itemContainer;
  Ref<ItemButtonsPanel> _itemButtonsPanel;
  Ref<engine::SceneObject> _tileButton;
  Ref<engine::SceneObject> _listButton;
  Ref<engine::LocalizedText> _title;
  /// Shown over an empty list.
  Ref<engine::SceneObject> _empty;

  Ref<EquipmentView> _equipmentView;
  Ref<items::ItemCard> _activeItemCard;
  items::ItemCategory _lastItemCategory = items::ItemCategory::Default;
  bool _isSubscribed = false;
};

}  // namespace corvane::guards
