#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/crafting/model/crafting_costs.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/economy/rewards/reward_element.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/model/costs_data.h"
#include "game/items/popups/i_item_info_pane.h"

namespace corvane {
class SignalBus;
}
namespace corvane::app {
class IAnalyticsController;
class IAudioController;
}  // namespace corvane::app
namespace corvane::backend {
class ICharacterController;
class ITransactionController;
}  // namespace corvane::backend
namespace corvane::crafting {
class ICraftingService;
}
namespace corvane::data {
class UiAssetService;
}
namespace corvane::engine {
class Button;
class Label;
class Slider;
}  // namespace corvane::engine
namespace corvane::items {
class IGameItemService;
}

namespace corvane::ui {
class ButtonMeta;
}

namespace corvane::guards {

class GuardViewShardPanel;
class ISquadController;

/// The improving tab of the item information popup: a piece of equipment is levelled to a level that the player
/// picks, up to their own; a guard or a pilot is unlocked or raised a star with its shards. It shows the price and
/// whether the player can pay it, and follows the item through what it does.
class EquipmentUpgrader final : public engine::Component,
                                public items::IItemInfoPane,
                                public items::IInventoryObserver {
 public:
  static void Describe(Fields<EquipmentUpgrader>& f);
  void Construct(Ref<crafting::ICraftingService> crafting, Ref<backend::ITransactionController> transactions,
                 Ref<items::IInventoryController> inventory, Ref<items::IGameItemService> catalogue,
                 Ref<backend::ICharacterController> character, Ref<data::UiAssetService> assets,
                 Ref<app::IAudioController> audio, Ref<app::IAnalyticsController> analytics, Ref<SignalBus> bus,
                 Ref<economy::RewardElement::Factory> costFactory, Ref<ISquadController> squads);

  void SetItem(const items::ItemData& item) override;
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  void AddLevel();
  void SubtractLevel();
  void OnLevelButtonClicked();

  /// The level that the next levelling reaches.
  int TargetLevel() const;
  const items::CostsData& Costs() const { return _costsData; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void GetCost();
  void ShowLevelCost(const crafting::ItemLevelingCostDetails& details);
  void AddCostLine(Async<engine::Sprite> icon, std::int64_t amount, std::optional<std::int64_t> total, bool deficient,
                   const std::string& tooltip);
  void ClearCostLines();
  void OnItemLeveled(Shared<crafting::LevelItemResponse> response);
  void OnUnlock(items::TransactionRequestPermission permission);
  void OnUpgrade(items::TransactionRequestPermission permission);
  void OnUnlockCompleted(const items::ItemData& item);
  void OnItemUpgraded(Shared<crafting::UpgradeUniqueItemResponse> response);
  void ShowWhereToFind();

  Ref<crafting::ICraftingService> _crafting;
  Ref<backend::ITransactionController> _transactions;
  Ref<items::IInventoryController> _inventory;
  Ref<items::IGameItemService> _catalogue;
  Ref<backend::ICharacterController> _character;
  Ref<data::UiAssetService> _assets;
  Ref<app::IAudioController> _audio;
  Ref<app::IAnalyticsController> _analytics;
  Ref<SignalBus> _bus;
  Ref<economy::RewardElement::Factory> _costFactory;
  Ref<ISquadController> _squads;

  Ref<engine::SceneObject> _levelPanel;
  Ref<engine::Slider> _slider;
  Ref<engine::Button> _addButton;
  Ref<engine::Button> _subButton;
  Ref<engine::Label> _levelLabel;
  Ref<engine::SceneObject> _levelCosts;
  Ref<ui::ButtonMeta> _levelButton;
  /// At the top of its star chain.
  Ref<engine::SceneObject> _maxLevel;
  /// At the player's level, which no item passes.
  Ref<engine::SceneObject> _levelCap;
  Ref<GuardViewShardPanel> _shardPanel;
  Ref<engine::SceneObject> _nothing;

  std::optional<items::ItemData> _item;
  items::CostsData _costsData;
  std::vector<Ref<economy::RewardElement>> _costs;
  bool _isObserving = false;
};

}  // namespace corvane::guards
