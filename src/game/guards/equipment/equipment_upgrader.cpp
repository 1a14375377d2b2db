#include "game/guards/equipment/equipment_upgrader.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/screen/guard_view_on_load_params.h"
#include "game/guards/screen/guard_view_shard_panel.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

CORVANE_COMPONENT(EquipmentUpgrader);

void EquipmentUpgrader::Describe(Fields<EquipmentUpgrader>& f) {
  f("levelPanel", &EquipmentUpgrader::_levelPanel).Required();
  f("slider", &EquipmentUpgrader::_slider).Required();
  f("addButton", &EquipmentUpgrader::_addButton).Required();
  f("subButton", &EquipmentUpgrader::_subButton).Required();
  f("levelLabel", &EquipmentUpgrader::_levelLabel).Required();
  f("levelCosts", &EquipmentUpgrader::_levelCosts).Required();
  f("levelButton", &EquipmentUpgrader::_levelButton).Required();
  f("maxLevel", &EquipmentUpgrader::_maxLevel).Required();
  f("levelCap", &EquipmentUpgrader::_levelCap).Required();
  f("shardPanel", &EquipmentUpgrader::_shardPanel).Required();
  f("nothing", &EquipmentUpgrader::_nothing).Required();
  f.Operation("AddLevel", &EquipmentUpgrader::AddLevel);
  f.Operation("SubtractLevel", &EquipmentUpgrader::SubtractLevel);
  f.Operation("OnLevelButtonClicked", &EquipmentUpgrader::OnLevelButtonClicked);
  f.Operation("ToggleShowFindPanel", &EquipmentUpgrader::ShowWhereToFind);
}

void EquipmentUpgrader::Construct(Ref<crafting::ICraftingService> crafting,
                                  Ref<backend::ITransactionController> transactions,
                                  Ref<items::IInventoryController> inventory, Ref<items::IGameItemService> catalogue,
                                  Ref<backend::ICharacterController> character, Ref<data::UiAssetService> assets,
                                  Ref<app::IAudioController> audio, Ref<app::IAnalyticsController> analytics,
                                  Ref<SignalBus> bus, Ref<economy::RewardElement::Factory> costFactory,
                                  Ref<ISquadController> squads) {
  _squads = std::move(squads);
  _crafting = std::move(crafting);
  _transactions = std::move(transactions);
  _inventory = std::move(inventory);
  _catalogue = std::move(catalogue);
  _character = std::move(character);
  _assets = std::move(assets);
  _audio = std::move(audio);
  _analytics = std::move(analytics);
  _bus = std::move(bus);
  _costFactory = std::move(costFactory);
  _slider->SetWholeNumbers(true);
  _slider->OnValueChanged += {this, [this](float) { GetCost(); }};
  _shardPanel->OnUnlock += {this, &EquipmentUpgrader::OnUnlock};
  _shardPanel->OnUpgrade += {this, &EquipmentUpgrader::OnUpgrade};
}

void EquipmentUpgrader::OnEnable() {
  if (!std::exchange(_isObserving, true)) _inventory->Subscribe(static_cast<items::IInventoryObserver&>(*this));
  GetCost();
}

void EquipmentUpgrader::OnDisable() {
  if (std::exchange(_isObserving, false)) _inventory->Unsubscribe(static_cast<items::IInventoryObserver&>(*this));
}

void EquipmentUpgrader::UpdateInventory(const std::vector<ItemData>&) {
  if (IsActiveAndEnabled()) GetCost();
}

int EquipmentUpgrader::TargetLevel() const {
  return static_cast<int>(_slider->Value());
}

void EquipmentUpgrader::SetItem(const ItemData& item) {
  ClearCostLines();
  _item = item.Id ? std::optional(_catalogue->Complete(item)) : std::nullopt;
  const bool isEquipment = _item && !_item->GameItemData.IsPilotOrGuard() && _item->Category() != ItemCategory::Shard &&
                           _item->Category() != ItemCategory::Materials;
  _nothing->SetActive(!_item);
  _levelPanel->SetActive(isEquipment);
  _maxLevel->SetActive(false);
  _shardPanel->Node().SetActive(_item && !isEquipment);
  if (!_item) return;
  if (!isEquipment) return GetCost();

  // The player's level caps the item's; an item already there shows the next level, which cannot be bought.
  const int level = _item->Level.value_or(1);
  const int playerLevel = _character->Level();
  const bool atCap = level >= playerLevel;
  _slider->SetMinValue(0);
  _slider->SetMaxValue(static_cast<float>(atCap ? level + 1 : playerLevel));
  _slider->SetMinValue(static_cast<float>(level));
  _slider->SetInteractable(!atCap);
  _slider->SetValueWithoutNotify(static_cast<float>(std::min(level + 1, static_cast<int>(_slider->MaxValue()))));
  GetCost();
}

void EquipmentUpgrader::GetCost() {
  if (!_item || !IsActiveAndEnabled()) return;
  if (_item->GameItemData.IsPilotOrGuard() || !_levelPanel->ActiveSelf()) {
    std::optional<crafting::ShardStanding> standing = _crafting->GetShardStanding(*_item);
    _shardPanel->SetData(standing);
    // Only a guard has a screen that tells where its shards drop.
    if (standing && _item->Category() != ItemCategory::Guard) _shardPanel->Node().Find("find")->SetActive(false);
    _maxLevel->SetActive(standing && standing->IsMax);
    return;
  }
  const int level = _item->Level.value_or(1);
  const int target = TargetLevel();
  const bool valid = target > level && target <= _character->Level();
  _maxLevel->SetActive(false);
  _levelCap->SetActive(!valid);
  _levelLabel->SetText(engine::Localize("Interface/Equipment/LevelStep",
                                        {{"LEVEL", std::to_string(level)}, {"TARGET", std::to_string(target)}}));
  _addButton->SetInteractable(target < static_cast<int>(_slider->MaxValue()));
  _subButton->SetInteractable(valid && target > level + 1);
  const auto cost = valid ? _crafting->GetLevelingCost(*_item, target) : std::nullopt;
  _levelButton->SetInteractable(cost.has_value());
  ClearCostLines();
  _costsData = {};
  if (cost) ShowLevelCost(cost->UpgradeDetails);
}

void EquipmentUpgrader::ShowLevelCost(const crafting::ItemLevelingCostDetails& details) {
  // Lines are made at once and their icons follow, so that a newer price never mixes with an older one.
  const Shared<Squad> squad = _squads->Squad();
  for (const ItemData& consumable : details.Consumables) {
    if (!consumable.Id) continue;
    const int count = consumable.Count.value_or(1);
    const int free = _inventory->GetAvailableItemsCount(squad, consumable, _item, TargetLevel());
    AddCostLine(_assets->GetCategoryIcon(*consumable.Id), count, std::nullopt, free < count,
                _catalogue->GetItemName(consumable));
    _costsData.ItemCosts.push_back({.Id = consumable.Id, .Count = count});
  }
  const std::int64_t credits = _character->Balances().Credits();
  AddCostLine(_assets->GetCurrency(items::Currencies::Credits), details.Cost, credits, credits < details.Cost,
              engine::Localize("Common/StandardCurrency"));
  std::vector<ItemData> consumed = std::move(_costsData.ItemCosts);
  _costsData = items::CostsData(items::Currencies::Credits, details.Cost);
  _costsData.ItemCosts = std::move(consumed);
}

void EquipmentUpgrader::AddCostLine(Async<engine::Sprite> icon, std::int64_t amount, std::optional<std::int64_t> total,
                                    bool deficient, const std::string& tooltip) {
  const Ref<economy::RewardElement> line =
      _costFactory->Create({.Amount = amount, .TotalAmount = total, .IsDeficient = deficient}, _levelCosts);
  line->SetIcon(std::move(icon));
  line->SetTooltip(tooltip);
  _costs.push_back(line);
}

void EquipmentUpgrader::ClearCostLines() {
  for (const Ref<economy::RewardElement>& line : std::exchange(_costs, {})) {
    if (line) line->Node().Destroy();
  }
}

void EquipmentUpgrader::AddLevel() {
  _slider->SetValue(_slider->Value() + 1);
}

void EquipmentUpgrader::SubtractLevel() {
  if (_slider->Value() > _slider->MinValue() + 1) _slider->SetValue(_slider->Value() - 1);
}

void EquipmentUpgrader::OnLevelButtonClicked() {
  if (!_item) return;
  const ItemData item = *_item;
  const int target = TargetLevel();
  _levelButton->SetInteractable(false);
  _transactions->PreProcessTransaction(_costsData, {this, [this, item, target](auto permission) {
                                                      if (!permission) return GetCost();
                                                      _crafting->LevelItem(*permission, item, target,
                                                                           {this, &EquipmentUpgrader::OnItemLeveled},
                                                                           {this, &EquipmentUpgrader::GetCost});
                                                    }});
}

void EquipmentUpgrader::OnItemLeveled(Shared<crafting::LevelItemResponse> response) {
  _audio->PlayEffect("level_up");
  const crafting::LevelItemDetails& details = *response->UpgradeDetails;
  _analytics->ReportItemEnhanced(details.NewItemData.IdOrNone(), details.OldItemData.Level.value_or(-1),
                                 details.NewItemData.Level.value_or(-1));
}

void EquipmentUpgrader::OnUnlock(items::TransactionRequestPermission permission) {
  if (_item) _inventory->Unlock(permission, *_item, {this, &EquipmentUpgrader::OnUnlockCompleted});
}

void EquipmentUpgrader::OnUnlockCompleted(const ItemData& item) {
  _audio->PlayEffect("unlock");
  _analytics->ReportItemUnlocked(item.IdOrNone());
  ItemData unlocked = *_item;
  unlocked.Unlocked = true;
  SetItem(unlocked);
}

void EquipmentUpgrader::OnUpgrade(items::TransactionRequestPermission permission) {
  if (!_item) return;
  _crafting->UpgradeItem(permission, *_item, {this, &EquipmentUpgrader::OnItemUpgraded},
                         {this, &EquipmentUpgrader::GetCost});
}

void EquipmentUpgrader::OnItemUpgraded(Shared<crafting::UpgradeUniqueItemResponse> response) {
  const ItemData item = _catalogue->Complete(response->CraftingDetails->NewItemData);
  const int stars = item.GameItemData.StarRating.value_or(1);
  constexpr int MediumFrom = 4;
  constexpr int HeavyFrom = 6;
  _audio->PlayEffect(stars >= HeavyFrom ? "upgrade_heavy" : stars >= MediumFrom ? "upgrade_medium" : "upgrade_light");
  _analytics->ReportItemUpgraded(item.IdOrNone(), stars);
}

void EquipmentUpgrader::ShowWhereToFind() {
  if (!_item || _item->Category() != ItemCategory::Guard) return;
  const auto& units = _squads->Squad()->Units;
  const auto unit =
      std::ranges::find_if(units, [&](const auto& unit) { return unit->Guard && unit->Guard->Id == _item->Id; });
  if (unit == units.end()) return;
  if (const Ref<ui::BasePopup> popup = Node().GetComponentInParent<ui::BasePopup>()) popup->Close();
  _bus->Fire(app::ChangeViewSignal{app::States::Guard, GuardViewOnLoadParams{*unit, false, true}});
}

}  // namespace corvane::guards
