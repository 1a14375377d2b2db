/*
 * Declares the component behind an item popup's progression tab, along with the state its actions
 * share. An item enters through SetItem, whose one-argument form forwards to the two-argument one.
 * The public button handlers funnel into two private methods: the three state setters into
 * SetState, the level and upgrade clicks into StartAction with a flag. Crafting responses arrive
 * in the private OnGet and OnItem handlers, while the chosen item, the target level and the price
 * stay in fields between those steps.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/crafting/model/crafting_costs.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/data/data_fwd.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/items/items_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/items/popups/i_item_info_pane.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

// The header holds this controller only through a Ref, so the forward declaration is enough here;
// code that calls it needs the full interface.
class ISquadController;

/// The progression tab of the item information popup. Equipment is levelled to a level that the player picks, up to
/// their own, or raised a star; a guard, a pilot, a shard or a material is unlocked or raised along its star chain. It
/// shows the price and whether the player can pay it, and follows the item through what it does.
class EquipmentUpgrader final : public engine::Component,
                                public items::IItemInfoPane,
                                public items::IInventoryObserver {
 public:
  // The three public SetState wrappers below correspond one to one to these values.
  enum class EState { Upgrade = 0, Enhance = 1, Dismantle = 2 };
  using Signal = items::EquipmentUpgraderSignal;

  /// The outcome of setting up a star step's costs: whether the player can pay, and the last item cost's pieces.
  struct CostResult {
    // The defaults describe a step without costs: nothing is required and the player can pay. The
    // balance answers for the whole price but the two counts describe a single item cost, so
    // hasBalance can be false while available is at least required.
    bool hasBalance = true;
    int available = 0;
    int required = 0;
  };

  static void Describe(Fields<EquipmentUpgrader>& f);
  void Construct();

  /// The popup's item; it never refreshes the hangar's guards.
  void SetItem(const items::ItemData& item) override { SetItem(std::optional(item), false); }
  // Replaces the whole list with a copy, so an empty vector drops the containers given before.
  void SetStatsContainers(const std::vector<Ref<engine::SceneObject>>& containers) override {
    StatsContainers = containers;
  }
  // Takes an optional, so a caller can also pass no item at all. The popup's one-argument override
  // always comes through here with updateVisuals false.
  void SetItem(std::optional<items::ItemData> item, bool updateVisuals);
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  // SetState is private; these parameterless forms are the way to switch state from outside.
  void SetStateUpgrade() { SetState(EState::Upgrade); }
  void SetStateEnhance() { SetState(EState::Enhance); }
  void SetStateDismantle() { SetState(EState::Dismantle); }
  void AddLevel();
  void SubtractLevel();
  void OnUnlockButtonClicked();
  // The flag picks the action: false levels the item, true raises its star.
  void OnLevelButtonClicked() { StartAction(false); }
  void OnUpgradeButtonClicked() { StartAction(true); }

  // The exact opposite of OffersEquipmentStars, as both read the same flag. It starts out true, so
  // equipment stars are not offered until the flag is cleared.
  bool DisableLevelUpgrade() const { return _disableLevelUpgrade; }
  bool OffersEquipmentStars() const override { return !_disableLevelUpgrade; }
  bool IsGuardOrPilot() const;
  // Levelling is open to exactly those items that IsEquipment accepts.
  bool CanLevel() const { return IsEquipment(); }
  // Returns a reference into the component, empty while no item is set. A caller that keeps the
  // item beyond the next SetItem needs its own copy.
  const std::optional<items::ItemData>& Item() const { return _itemData; }
  EState State() const { return _currentState; }
  /// The price that the next confirmed action pays.
  const items::CostsData& Costs() const { return _costsData; }

  /// Where the host shows the stat lines of its item card; the upgrader's own rows show costs and progress only.
  std::vector<Ref<engine::SceneObject>> StatsContainers;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetState(EState state);
  bool IsEquipment() const;
  void GetCost();
  void SetUnlock(const items::ItemData& item);
  void OnGetLevelingCost(const crafting::GetItemLevelCostResponse& response);
  void OnGetUpgradeCost(const crafting::GetItemUpgradeCostResponse& response);
  CostResult SetupCostsForUpgrade(const crafting::GetItemUpgradeCostResponse& response);
  void PopulateStatsForUpgrade(const crafting::GetItemUpgradeCostResponse& response);
  void SetupEquipmentUpgradeStats(const crafting::GetItemUpgradeCostResponse& response);
  void SetActionsInteractable(bool interactable);
  void SetShine(bool on);
  // The total is optional, so a line can be added without one; the caller decides whether the line
  // counts as deficient and passes that in.
  Ref<ui::RewardElement> AddCostLine(Async<engine::Sprite> icon, std::int64_t amount, std::optional<std::int64_t> total,
                                     Ref<engine::SceneObject> parent, bool deficient, const std::string& tooltip);
  void ClearCostLines();
  void StartAction(bool upgrade);
  void OnUnlockCompleted(const items::ItemData& item);
  void OnItemLeveled(Shared<crafting::LevelItemResponse> response);
  void OnItemUpgraded(const crafting::UpgradeItemResponse& response);
  // Takes the item by value, so the result shown does not depend on the caller's object or on a
  // later change of _itemData.
  void ShowResult(items::ItemData item);
  Routine ReleaseBlockAfterResult();

  // The references from here to _uiAssetService are the ones listed in Services at the end of the
  // class. A service added here has to be added to that list as well, or injection passes it by.
  Ref<crafting::ICraftingService> _craftingService;
  Ref<backend::ITransactionController> _transactionController;
  Ref<tutorial::IFTUEController> _ftue;
  Ref<items::IInventoryController> _inventoryController;
  Ref<items::IGameItemService> _gameItemService;
  Ref<backend::ICharacterController> _characterController;
  Ref<ISquadController> _squadController;
  Ref<ui::RewardElement::Factory> _costFactory;
  Ref<crafting::IItemCollectionService> _itemCollectionService;
  Ref<app::IAudioController> _audioController;
  Ref<app::IAnalyticsController> _analyticsController;
  Ref<SignalBus> _signalBus;
  Ref<data::UiAssetService> _uiAssetService;

  bool _disableLevelUpgrade = true;
  std::optional<items::ItemData> _itemData;
  items::GSItem _gsItem;
  int _currentItemCategory = 0;
  // Starts at -1, which is no real level, until one is assigned.
  int _targetLevel = -1;
  // Costs() hands this out by reference, so whatever is stored here is what outside callers see as
  // the price.
  items::CostsData _costsData;
  EState _currentState = EState::Upgrade;
  std::vector<Ref<ui::RewardElement>> _costs;
  bool _isObserving = false;

  Ref<engine::SceneObject> _levelCostTransform;
  Ref<engine::SceneObject> _levelTransform;
  Ref<engine::Slider> _costSlider;
  Ref<engine::Button> _addButton;
  Ref<engine::Button> _subButton;
  Ref<engine::LocalizedText> _levelLabel;
  Ref<engine::LocalizedText> _levelingHeaderPart2Label;
  Ref<engine::SceneObject> _upgradeCostTransform;
  Ref<engine::SceneObject> _upgradeTransform;
  Ref<engine::Slider> _upgradeIncompleteSlider;
  Ref<engine::Slider> _upgradeCompleteSlider;
  Ref<engine::LocalizedText> _upgradeBarLabel;
  Ref<engine::LocalizedText> _maxUpgradeBarLabel;
  Ref<engine::Image> _upgradeItemCategoryImage;
  Ref<ui::TooltipDisplayer> _upgradeItemCostTooltip;
  Ref<engine::SceneObject> _upgradeEquipmentCostTransform;
  Ref<engine::SceneObject> _upgradeEquipmentTransform;
  Ref<engine::LocalizedText> _upgradeEquipmentStarLeft;
  Ref<engine::LocalizedText> _upgradeEquipmentStarRight;
  Ref<engine::SceneObject> _unlockTransform;
  Ref<engine::Slider> _unlockIncompleteSlider;
  Ref<engine::Slider> _unlockCompleteSlider;
  Ref<engine::LocalizedText> _unlockBarLabel;
  Ref<engine::SceneObject> _unlockadeBarLabel;
  Ref<engine::Image> _unlockItemCategoryImage;
  Ref<ui::TooltipDisplayer> _unlockItemCostTooltip;
  Ref<ui::ButtonMeta> _levelButton;
  Ref<ui::ButtonMeta> _enhanceButton;
  Ref<ui::ButtonMeta> _upgradeEquipmentButton;
  Ref<ui::ButtonMeta> _unlockButton;
  // The five sound names carry defaults, so they have a value even when nothing else sets them.
  std::string _levelUp_Sfx = "level_up";
  std::string _lightUpgrade_Sfx = "upgrade_light";
  std::string _mediumUpgrade_Sfx = "upgrade_medium";
  std::string _heavyUpgrade_Sfx = "upgrade_heavy";
  std::string _unlock_Sfx = "unlock";
  std::vector<Ref<engine::ShineEffect>> _shinyHeadersRequirements;

 public:
  using Services = engine::Injected<
      &EquipmentUpgrader::_craftingService, &EquipmentUpgrader::_transactionController, &EquipmentUpgrader::_ftue,
      &EquipmentUpgrader::_inventoryController, &EquipmentUpgrader::_gameItemService,
      &EquipmentUpgrader::_characterController, &EquipmentUpgrader::_squadController, &EquipmentUpgrader::_costFactory,
      &EquipmentUpgrader::_itemCollectionService, &EquipmentUpgrader::_audioController,
      &EquipmentUpgrader::_analyticsController, &EquipmentUpgrader::_signalBus, &EquipmentUpgrader::_uiAssetService>;
};

}  // namespace corvane::guards
