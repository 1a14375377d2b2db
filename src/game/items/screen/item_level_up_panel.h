#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/crafting/model/crafting_costs.h"
#include "game/guards/guards_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class CraftingComponent;
class IGameItemService;
class IItemHandler;
class ItemHeading;

/// The item screen's level-up mode: the player picks a level up to their own, sees what it brings, and buys it.
class ItemLevelUpPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemLevelUpPanel>& f);
  void Initialize(Ref<IItemHandler> handler);

  /// The same item again keeps the level that was picked.
  void SetData(const std::optional<ItemData>& item);
  /// The purchase button: the price goes to the check, and with its leave the item is levelled.
  void OnLevelUpButtonClick();

 private:
  int Level() const { return _item->Level.value_or(1); }
  int TargetLevel() const;
  void SetTargetLevel(int level);
  void OnSliderChanged() { SetTargetLevel(TargetLevel()); }
  void Step(int levels);
  void ShowMaxLevel();
  void ShowArrows(float width);
  void ShowPowers();
  void ShowOffer(const crafting::ItemLevelingCostDetails& offer);
  void ShowWearer(bool withTarget);
  void OnLeveled(const crafting::LevelItemDetails& details);

  Ref<IGameItemService> _catalogue;
  Ref<backend::ICharacterController> _character;
  Ref<crafting::ICraftingService> _crafting;
  Ref<backend::ITransactionController> _transactions;
  Ref<app::IAudioController> _audio;
  Ref<app::IAnalyticsController> _analytics;
  Ref<guards::IEquipmentController> _equipment;
  Ref<IItemHandler> _handler;

  Ref<engine::SceneObject> _nothingSelected;
  Ref<engine::SceneObject> _itemInfo;
  /// Shown only while there is a level to buy.
  std::vector<Ref<engine::SceneObject>> _offerParts;
  Ref<engine::SceneObject> _maxLevel;
  Ref<engine::SceneObject> _notEquipped;
  Ref<ItemHeading> _heading;
  Ref<engine::Label> _oldLevel;
  Ref<engine::Label> _newLevel;
  Ref<engine::Label> _oldPower;
  Ref<engine::Label> _newPower;
  Ref<engine::SceneObject> _levelArrow;
  Ref<engine::SceneObject> _powerArrow;
  Ref<ui::StatsContainer> _stats;
  Ref<ui::TotalPowerStatsPanel> _totalPower;
  Ref<engine::Slider> _slider;
  /// The level picked, beside the slider.
  Ref<engine::Label> _picked;
  Ref<CraftingComponent> _consumable;
  Ref<ui::PurchaseButtonMolecule> _levelUp;
  Ref<ui::KelmarFeedback> _levelUpFeedback;

  std::optional<ItemData> _item;
  int _playerLevel = 0;
  CostsData _costsData;

 public:
  using Services =
      engine::Injected<&ItemLevelUpPanel::_catalogue, &ItemLevelUpPanel::_character, &ItemLevelUpPanel::_crafting,
                       &ItemLevelUpPanel::_transactions, &ItemLevelUpPanel::_audio, &ItemLevelUpPanel::_analytics,
                       &ItemLevelUpPanel::_equipment>;
};

}  // namespace corvane::items
