/*
 * Prices and carries out one item's unlock, leveling or upgrade. SetItem stores the item, chooses
 * the section to show and ends in GetCost, which passes the crafting service's answer to a handler
 * that fills sliders, labels, cost lines and _costsData. Slider moves and inventory changes lead
 * back to GetCost, so the price follows both. An action first sends _costsData through
 * PreProcessTransaction and goes on only with the permission it gets. Results of leveling,
 * upgrading and unlocking return to SetItem. _itemData, _gsItem and _currentItemCategory are set
 * together there and must describe the same item.
 */
#include "game/guards/equipment/equipment_upgrader.h"

#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::guards {

using items::Currencies;
using items::ItemCategory;
using items::ItemData;

namespace {

constexpr std::string_view ClassName = "EquipmentUpgrader";
/// How long the panel stays blocked after a result has come.
constexpr double ResultBlockSeconds = 0.5;

// Takes the raw number because _currentItemCategory is kept as one. A category not listed here
// counts as equipment and is handled with levels and stars.
bool IsChainItem(int category) {
  switch (static_cast<ItemCategory>(category)) {
    case ItemCategory::Pilot:
    case ItemCategory::Guard:
    case ItemCategory::Shard:
    case ItemCategory::Materials: return true;
    default: return false;
  }
}

void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component. An empty reference is skipped,
// which the optional fields rely on.
template <class C>
void SetShown(const Ref<C>& component, bool shown) {
  if (component) component->Node().SetActive(shown);
}

template <class Control>
void SetInteractable(const Ref<Control>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

CORVANE_COMPONENT(EquipmentUpgrader);

// Unlike the required fields, _unlockTransform and _levelingHeaderPart2Label may be left out, so
// code that uses them tests them first or goes through SetShown.
void EquipmentUpgrader::Describe(Fields<EquipmentUpgrader>& f) {
  f("disableLevelUpgrade", &EquipmentUpgrader::_disableLevelUpgrade);
  f("levelCostTransform", &EquipmentUpgrader::_levelCostTransform).Required();
  f("levelTransform", &EquipmentUpgrader::_levelTransform).Required();
  f("costSlider", &EquipmentUpgrader::_costSlider).Required();
  f("addButton", &EquipmentUpgrader::_addButton).Required();
  f("subButton", &EquipmentUpgrader::_subButton).Required();
  f("levelLabel", &EquipmentUpgrader::_levelLabel).Required();
  f("levelingHeaderPart2Label", &EquipmentUpgrader::_levelingHeaderPart2Label);
  f("upgradeCostTransform", &EquipmentUpgrader::_upgradeCostTransform).Required();
  f("upgradeTransform", &EquipmentUpgrader::_upgradeTransform).Required();
  f("upgradeIncompleteSlider", &EquipmentUpgrader::_upgradeIncompleteSlider).Required();
  f("upgradeCompleteSlider", &EquipmentUpgrader::_upgradeCompleteSlider).Required();
  f("upgradeBarLabel", &EquipmentUpgrader::_upgradeBarLabel).Required();
  f("maxUpgradeBarLabel", &EquipmentUpgrader::_maxUpgradeBarLabel).Required();
  f("upgradeItemCategoryImage", &EquipmentUpgrader::_upgradeItemCategoryImage).Required();
  f("upgradeItemCostTooltip", &EquipmentUpgrader::_upgradeItemCostTooltip).Required();
  f("upgradeEquipmentCostTransform", &EquipmentUpgrader::_upgradeEquipmentCostTransform).Required();
  f("upgradeEquipmentTransform", &EquipmentUpgrader::_upgradeEquipmentTransform).Required();
  f("upgradeEquipmentStarLeft", &EquipmentUpgrader::_upgradeEquipmentStarLeft).Required();
  f("upgradeEquipmentStarRight", &EquipmentUpgrader::_upgradeEquipmentStarRight).Required();
  f("unlockTransform", &EquipmentUpgrader::_unlockTransform);
  f("unlockIncompleteSlider", &EquipmentUpgrader::_unlockIncompleteSlider).Required();
  f("unlockCompleteSlider", &EquipmentUpgrader::_unlockCompleteSlider).Required();
  f("unlockBarLabel", &EquipmentUpgrader::_unlockBarLabel).Required();
  f("unlockadeBarLabel", &EquipmentUpgrader::_unlockadeBarLabel).Required();
  f("unlockItemCategoryImage", &EquipmentUpgrader::_unlockItemCategoryImage).Required();
  f("unlockItemCostTooltip", &EquipmentUpgrader::_unlockItemCostTooltip).Required();
  f("levelButton", &EquipmentUpgrader::_levelButton).Required();
  f("enhanceButton", &EquipmentUpgrader::_enhanceButton).Required();
  f("upgradeEquipmentButton", &EquipmentUpgrader::_upgradeEquipmentButton).Required();
  f("unlockButton", &EquipmentUpgrader::_unlockButton).Required();
  f("levelUpSfx", &EquipmentUpgrader::_levelUp_Sfx);
  f("lightUpgradeSfx", &EquipmentUpgrader::_lightUpgrade_Sfx);
  f("mediumUpgradeSfx", &EquipmentUpgrader::_mediumUpgrade_Sfx);
  f("heavyUpgradeSfx", &EquipmentUpgrader::_heavyUpgrade_Sfx);
  f("unlockSfx", &EquipmentUpgrader::_unlock_Sfx);
  f("shinyHeadersRequirements", &EquipmentUpgrader::_shinyHeadersRequirements);
  f.Operation("SetStateUpgrade", &EquipmentUpgrader::SetStateUpgrade);
  f.Operation("SetStateEnhance", &EquipmentUpgrader::SetStateEnhance);
  f.Operation("SetStateDismantle", &EquipmentUpgrader::SetStateDismantle);
  f.Operation("AddLevel", &EquipmentUpgrader::AddLevel);
  f.Operation("SubtractLevel", &EquipmentUpgrader::SubtractLevel);
  f.Operation("OnUnlockButtonClicked", &EquipmentUpgrader::OnUnlockButtonClicked);
  f.Operation("OnLevelButtonClicked", &EquipmentUpgrader::OnLevelButtonClicked);
  f.Operation("OnUpgradeButtonClicked", &EquipmentUpgrader::OnUpgradeButtonClicked);
}

void EquipmentUpgrader::Construct() {
  _upgradeItemCostTooltip->Disabled = true;
  _costs.clear();
  // A notified slider change prices the item again. SetItem places the slider with
  // SetValueWithoutNotify instead and asks for the price itself once everything is set.
  _costSlider->OnValueChanged += {this, [this](float) { GetCost(); }};
}

// The popup keeps the panel for its whole life; while it shows, every inventory change asks for the price again.
void EquipmentUpgrader::OnEnable() {
  if (!std::exchange(_isObserving, true)) {
    _inventoryController->Subscribe(static_cast<items::IInventoryObserver&>(*this));
  }
}

void EquipmentUpgrader::OnDisable() {
  if (std::exchange(_isObserving, false)) {
    _inventoryController->Unsubscribe(static_cast<items::IInventoryObserver&>(*this));
  }
}

void EquipmentUpgrader::UpdateInventory(const std::vector<ItemData>&) {
  GetCost();
}

bool EquipmentUpgrader::IsGuardOrPilot() const {
  const auto category = static_cast<ItemCategory>(_currentItemCategory);
  return category == ItemCategory::Pilot || category == ItemCategory::Guard;
}

bool EquipmentUpgrader::IsEquipment() const {
  return !IsChainItem(_currentItemCategory);
}

void EquipmentUpgrader::SetState(EState state) {
  const EState previous = std::exchange(_currentState, state);
  // With _disableLevelUpgrade set, equipment asked for Upgrade goes to Enhance, and SetItem runs
  // even if the state was Enhance already. Otherwise a repeated state ends here.
  if (state == EState::Upgrade && _itemData && IsEquipment() && _disableLevelUpgrade) {
    _currentState = EState::Enhance;
  } else if (state == previous) {
    return;
  }
  // SetItem takes its argument by value, so it can be given _itemData although it resets or
  // replaces that member.
  SetItem(_itemData, false);
}

// Shows an item, or the empty panel for none or for one without an id. The order matters: complete
// the data, take _gsItem and the category from it, choose the sections, set the slider, and price
// last, because GetCost reads all of these. updateVisuals counts only for items that are not
// equipment, where it refreshes the hangar's guards and pilot.
void EquipmentUpgrader::SetItem(std::optional<ItemData> itemData, bool updateVisuals) {
  ClearCostLines();
  const int playerLevel = _characterController->Level();
  if (!itemData || !itemData->Id) {
    // Only _itemData is cleared. _gsItem and _currentItemCategory keep the former item's values,
    // so test _itemData before relying on them.
    _itemData.reset();
    SetShown(_upgradeTransform, false);
    SetShown(_levelTransform, false);
    SetShown(_upgradeEquipmentTransform, false);
    SetShown(_unlockTransform, false);
    _upgradeItemCostTooltip->Disabled = true;
    _costSlider->SetWholeNumbers(true);
    _costSlider->SetMinValue(1);
    _costSlider->SetMaxValue(static_cast<float>(playerLevel));
    // A resting display: for a player at level 20 the slider runs from 1 to 20, stands at 2 and
    // cannot be moved.
    _costSlider->SetValueWithoutNotify(_costSlider->MinValue() + 1);
    _costSlider->SetInteractable(false);
    SetInteractable(_addButton, false);
    SetInteractable(_subButton, false);
    data::BindFraction(*_levelLabel, static_cast<int>(_costSlider->Value()), static_cast<int>(_costSlider->MaxValue()));
    if (_levelingHeaderPart2Label) data::BindCount(*_levelingHeaderPart2Label, _costSlider->MaxValue());
    return;
  }

  SetShown(_unlockTransform, false);
  _itemData = _gameItemService->Complete(std::move(*itemData));
  // Taken after Complete, whose result carries the GameItemData that the category, the icons and
  // the choice of section depend on.
  _gsItem = _itemData->GameItemData;
  _currentItemCategory = _gsItem.CategoryID.value_or(0);
  data::ShowOverrideSprite(_unlockItemCategoryImage, _uiAssetService->GetCategoryIcon(_gsItem.Category()));
  data::ShowOverrideSprite(_upgradeItemCategoryImage, _uiAssetService->GetCategoryIcon(_gsItem.Category()));

  const bool equipment = IsEquipment();
  // Equipment gets either the level section or the star section, never both; the other categories
  // get the upgrade section, which SetUnlock may still swap for the unlock section.
  const bool levels = _currentState != EState::Upgrade || _disableLevelUpgrade;
  SetShown(_levelTransform, equipment && levels);
  SetShown(_upgradeEquipmentTransform, equipment && !levels);
  SetShown(_upgradeTransform, !equipment);

  // Fires on each SetItem while these conditions hold, not just when the panel first opens.
  if (_ftue->TutorialIsInProgress() && IsActiveAndEnabled() &&
      _ftue->TutorialState() == tutorial::ETutorialState::Hangar) {
    _signalBus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Crafting_Panel_Opened, false});
  }
  // The buttons stay off until a price handler turns them on, so a price that does not come, or
  // the Dismantle state, leaves them off.
  SetActionsInteractable(false);

  if (equipment) {
    // The player's level caps the item's; an item already there shows the next level, which cannot be bought.
    _costSlider->SetWholeNumbers(true);
    _costSlider->SetInteractable(true);
    const int level = _itemData->Level.value_or(1);
    // The minimum drops to 0 until the new maximum is in, so the maximum is not set below what the
    // former item left. Item level 12 and player level 20 end as a range of 12 to 20 with the
    // slider at 13, the first level that can be bought.
    _costSlider->SetMinValue(0);
    _costSlider->SetMaxValue(static_cast<float>(playerLevel));
    _costSlider->SetMinValue(static_cast<float>(level));
    SetActionsInteractable(false);
    _costSlider->SetValueWithoutNotify(std::min(_costSlider->MinValue() + 1, _costSlider->MaxValue()));
    // At the cap the range is stretched one past it: item and player at 20 give 20 to 21 with the
    // slider fixed at 21. OnGetLevelingCost then finds 21 above the player's level and keeps the
    // buttons off.
    if (_itemData->Level && level == playerLevel) {
      _costSlider->SetMaxValue(static_cast<float>(level + 1));
      _costSlider->SetMinValue(static_cast<float>(level));
      _costSlider->SetValueWithoutNotify(_costSlider->MaxValue());
      _costSlider->SetInteractable(false);
      SetInteractable(_levelButton, false);
    }
  } else if (updateVisuals) {
    _signalBus->Fire(UpdateHangarGuardsSignal{});
    _signalBus->Fire(UpdatePilotVisualsSignal{});
  }
  GetCost();
}

// Picks the kind of price by category first, then by state: pilots, guards, shards and materials
// are unlocked or upgraded whatever the state, while equipment is leveled in Enhance and upgraded
// in Upgrade. An empty answer leaves the display as it was.
void EquipmentUpgrader::GetCost() {
  if (!_itemData) return SetActionsInteractable(false);
  if (!IsEquipment()) {
    // Tests whether the flag is present, not whether it is true. An absent flag is looked up in
    // the inventory by id; if the item is not held, it stays absent and counts as locked.
    if (!_itemData->Unlocked) {
      const auto& held = _inventoryController->Inventory().Items;
      const auto entry = std::ranges::find_if(held, [&](const ItemData& item) { return item.Id == _itemData->Id; });
      if (entry != held.end()) _itemData->Unlocked = entry->Unlocked;
    }
    // Without an UnlockCost there is nothing to unlock, so the item goes on to the upgrade price
    // even when the flag is false.
    if (_gsItem.UnlockCost && !_itemData->Unlocked.value_or(false)) return SetUnlock(*_itemData);
    if (const auto answer = _craftingService->GetUpgradeCost(*_itemData)) OnGetUpgradeCost(*answer);
    return;
  }
  switch (_currentState) {
    case EState::Enhance:
      // The lowest purchase is one level above the item's own. SetValue notifies, so the handler
      // from Construct runs GetCost again with the corrected value, and this call stops rather
      // than price twice. With a minimum of 12, a drag to 12 jumps to 13.
      if (_costSlider->Value() < _costSlider->MinValue() + 1) return _costSlider->SetValue(_costSlider->MinValue() + 1);
      if (const auto answer = _craftingService->GetLevelingCost(*_itemData, static_cast<int>(_costSlider->Value()))) {
        OnGetLevelingCost(*answer);
      }
      return;
    case EState::Upgrade:
      if (const auto answer = _craftingService->GetUpgradeCost(*_itemData)) OnGetUpgradeCost(*answer);
      return;
    case EState::Dismantle: return;
  }
}

// Puts the unlock section in place of the upgrade section and measures the player's stock against
// UnlockCost. The next SetItem starts by hiding it again.
void EquipmentUpgrader::SetUnlock(const ItemData&) {
  SetShine(false);
  if (!_gsItem.UnlockCost || !_unlockTransform) {
    ClearCostLines();
    SetShown(_unlockTransform, false);
    return;
  }
  SetShown(_upgradeTransform, false);
  SetShown(_unlockTransform, true);
  SetShown(_unlockadeBarLabel, false);
  ClearCostLines();

  const ItemData requirement{.Id = static_cast<int>(_gsItem.UnlockCost->ItemID),
                             .Count = static_cast<int>(_gsItem.UnlockCost->ItemCount)};
  const int have =
      _inventoryController->GetAvailableItemsCountForPilotAndGuard(_squadController->Squad(), requirement, _itemData);
  if (std::string name = _gameItemService->GetItemName(requirement); !IsBlank(name)) {
    _unlockItemCostTooltip->SetMessage({this, [name = std::move(name)] { return name; }});
    _unlockItemCostTooltip->Disabled = false;
  }
  // The price in items is not part of the transaction data, which is 0 credits; the stock check
  // below decides whether the button works.
  _costsData = items::CostsData(Currencies::Credits, 0);

  const int need = static_cast<int>(_gsItem.UnlockCost->ItemCount);
  data::BindFraction(data::BindGSItem(*_unlockBarLabel, _gsItem), have, need);
  SetShown(_unlockBarLabel, true);
  SetShown(_unlockadeBarLabel, false);
  _unlockIncompleteSlider->SetMinValue(0);
  _unlockIncompleteSlider->SetMaxValue(static_cast<float>(need));
  _unlockIncompleteSlider->SetValueWithoutNotify(static_cast<float>(have));

  // Full stock swaps the filling bar for the complete one: 30 of 50 leaves the bar at 30 and the
  // buttons off, 50 of 50 shows the complete bar and turns them on.
  const bool can = have >= need;
  SetActionsInteractable(can);
  // _unlockButton is not among the buttons that SetActionsInteractable covers, so it needs its own
  // call.
  SetInteractable(_unlockButton, can);
  SetShown(_unlockCompleteSlider, can);
  SetShown(_unlockIncompleteSlider, !can);
}

// Turns a leveling price into cost lines, _costsData and button states. The slider's minimum is
// the item's level and its value the target. The buttons follow that range and the player's level;
// missing credits or consumables mark their lines as short but do not switch the buttons off.
void EquipmentUpgrader::OnGetLevelingCost(const crafting::GetItemLevelCostResponse& response) {
  if (!_itemData) {
    Log::Error("{}: {} item:{}", ClassName, "OnGetLevelingCost", false);
    return;
  }
  const crafting::ItemLevelingCostDetails& details = response.UpgradeDetails;
  const std::int64_t credits = _characterController->Balances().Credits();
  const int value = static_cast<int>(_costSlider->Value());
  const int minimum = static_cast<int>(_costSlider->MinValue());
  const int maximum = static_cast<int>(_costSlider->MaxValue());
  const bool hasBalance = credits >= details.Cost;
  // Fails when SetItem has stretched the range at the cap: 20 <= 21 holds, but 21 <= 20 does not.
  const bool validLevel = _itemData->Level.value_or(1) <= maximum && maximum <= _characterController->Level();
  const bool raised = minimum < value;

  SetActionsInteractable(raised && validLevel);
  SetInteractable(_addButton, value < maximum);
  // Going down stops one above the item's level: with a minimum of 12 the button works at 14 and
  // is off at 13.
  SetInteractable(_subButton, validLevel && raised && _costSlider->Value() > _costSlider->MinValue() + 1);
  SetShine(!hasBalance);
  ClearCostLines();

  const Shared<Squad> squad = _squadController->Squad();
  for (const ItemData& consumable : details.Consumables) {
    bool deficient = false;
    // A consumable with no count, or a count of 0, is not marked short; without a count its line
    // shows 1.
    if (consumable.Count && *consumable.Count > 0) {
      deficient = _inventoryController->GetAvailableItemsCount(squad, consumable, _itemData, value) < *consumable.Count;
    }
    const auto line = AddCostLine(_uiAssetService->GetCategoryIcon(_gameItemService->GetItem(consumable).Category()),
                                  consumable.Count.value_or(1), std::nullopt, _levelCostTransform, deficient,
                                  _gameItemService->GetItemName(consumable));
    line->UseBlueHue();
  }
  AddCostLine(_uiAssetService->GetCurrency(Currencies::Credits), details.Cost, credits, _levelCostTransform,
              credits < details.Cost, engine::Localize("Common/StandardCurrency"));
  // Kept for StartAction, which sends it to PreProcessTransaction, so it has to match the lines
  // just shown.
  _costsData = details.Price();

  const int shown = validLevel ? value : maximum;
  data::BindFraction(*_levelLabel, _itemData->Level.value_or(1), shown);
  if (_levelingHeaderPart2Label) data::BindCount(*_levelingHeaderPart2Label, shown);
}

// Serves equipment in the Upgrade state as well as the other categories. With details it fills the
// bar from CostResult; without them it swaps the price label for the stock label.
void EquipmentUpgrader::OnGetUpgradeCost(const crafting::GetItemUpgradeCostResponse& response) {
  const auto& details = response.CraftingDetails;
  if (!details) {
    // The top of the chain: the stock of the first shard, and nothing to buy.
    SetActionsInteractable(false);
    SetShown(_upgradeCompleteSlider, true);
    SetShown(_upgradeIncompleteSlider, false);
    ClearCostLines();
    SetShown(_maxUpgradeBarLabel, true);
    const std::optional<std::vector<int>> shards =
        _itemData ? std::optional(_craftingService->GetShardsId(*_itemData)) : std::nullopt;
    const auto& held = _inventoryController->Inventory().Items;
    const auto entry = std::ranges::find_if(held, [&](const ItemData& item) {
      // Without an item this matches an entry that has no id; with an item but no shards it looks
      // for id 0. Finding nothing shows a stock of 0.
      if (!shards) return !item.Id;
      return item.Id == (shards->empty() ? 0 : shards->front());
    });
    data::BindCount(*_maxUpgradeBarLabel, entry == held.end() ? 0 : entry->Count.value_or(0));
    SetShown(_upgradeBarLabel, false);
    if (IsEquipment() && _currentState == EState::Upgrade) SetupEquipmentUpgradeStats(response);
    return;
  }

  SetShown(_unlockTransform, false);
  SetShown(_maxUpgradeBarLabel, false);
  PopulateStatsForUpgrade(response);
  const CostResult result = SetupCostsForUpgrade(response);
  // The shine goes by the wallet alone, the buttons by the item count in CostResult, and the
  // complete bar by both. With enough items but too little currency the buttons work while the
  // headers shine and the bar stays incomplete.
  SetShine(!backend::GSBalance::CanDoTransaction(_characterController->Balances(), details->Balance()));
  _upgradeIncompleteSlider->SetMinValue(0);
  _upgradeIncompleteSlider->SetMaxValue(static_cast<float>(result.required));
  _upgradeIncompleteSlider->SetValueWithoutNotify(static_cast<float>(result.available));
  SetActionsInteractable(result.available >= result.required);
  SetShown(_upgradeCompleteSlider, result.hasBalance);
  SetShown(_upgradeIncompleteSlider, !result.hasBalance);
}

EquipmentUpgrader::CostResult EquipmentUpgrader::SetupCostsForUpgrade(
    const crafting::GetItemUpgradeCostResponse& response) {
  // The old lines go before any new one is made. CraftingDetails is dereferenced next, so the
  // caller must have ruled out an empty one, as OnGetUpgradeCost does with its early return.
  ClearCostLines();
  const crafting::UpgradingItemCostDetails& details = *response.CraftingDetails;
  const Ref<engine::SceneObject> parent = IsEquipment() ? _upgradeEquipmentCostTransform : _upgradeCostTransform;
  const backend::GSBalance& wallet = _characterController->Balances();
  const backend::GSBalance price = details.Balance();

  // Walks the enumerators by number, so a currency is priced only if its value lies from Sparks to
  // ALL. Those without a price, or with a price of 0, get no line.
  for (int value = static_cast<int>(Currencies::Sparks); value <= static_cast<int>(Currencies::ALL); ++value) {
    const auto currency = static_cast<Currencies>(value);
    const std::string key = items::WalletKey(currency);
    const auto amount = price.Find(key);
    if (!amount || *amount <= 0) continue;
    const std::int64_t have = wallet.ValueOr(key);
    AddCostLine(_uiAssetService->GetCurrency(currency), *amount, have, parent, have < *amount,
                data::LocalizationHelper::GetLocalized(currency));
  }

  CostResult result;
  const Shared<Squad> squad = _squadController->Squad();
  for (const Shared<crafting::ItemCost>& cost : details.Items()) {
    const bool self = _itemData && _itemData->Id == cost->ItemID;
    ItemData requirement{.Id = cost->ItemID, .Count = static_cast<int>(cost->ItemCount)};
    // When the price asks for the item's own id, the requirement also names the very piece being
    // upgraded.
    if (self) requirement.EquipmentId = _itemData->EquipmentId;
    // One is taken off when the price asks for the item's own id, so that the piece being upgraded
    // does not pay for itself: a count of 3 leaves 2, and a count of 0 stays 0 instead of becoming
    // -1.
    result.available =
        std::max(0, _inventoryController->GetAvailableItemsCountForPilotAndGuard(squad, requirement, _itemData) -
                        (self ? 1 : 0));
    result.required = static_cast<int>(cost->ItemCount);
    const std::string name = _gameItemService->GetItemName(requirement);
    const bool featured = details.FeaturedCost == cost->ItemID;
    // A featured cost that has a name gives the label its own item; otherwise the label goes by
    // the item being upgraded.
    const items::GSItem shown = featured && !IsBlank(name) ? _gameItemService->GetItem(requirement) : _gsItem;
    data::BindFraction(data::BindGSItem(*_upgradeBarLabel, shown), result.available, result.required);
    SetShown(_upgradeBarLabel, true);
    result.hasBalance = backend::GSBalance::CanDoTransaction(wallet, price) && result.available >= result.required;
    // These costs already show on the bar, and a line would repeat them: copies of the item
    // itself, and the featured cost of a pilot or guard.
    if (self || (featured && IsGuardOrPilot())) continue;
    AddCostLine(_uiAssetService->GetItemIcon(_gameItemService->GetItem(cost->ItemID).IconID), result.required,
                result.available, parent, !result.hasBalance, _gameItemService->GetItemName(cost->ItemID));
  }
  _costsData = items::CostsData(details.Cost);
  return result;
}

void EquipmentUpgrader::PopulateStatsForUpgrade(const crafting::GetItemUpgradeCostResponse& response) {
  if (IsEquipment() && _currentState == EState::Upgrade) SetupEquipmentUpgradeStats(response);
}

// Sets the stars before and after side by side at the same level: an item with 2 stars at level 12
// whose successor has 3 binds 2 and 12 on the left, 3 and 12 on the right. Without a successor the
// right side is hidden, which is why the top of the chain calls this too.
void EquipmentUpgrader::SetupEquipmentUpgradeStats(const crafting::GetItemUpgradeCostResponse& response) {
  const auto& details = response.CraftingDetails;
  const bool next = details && details->NewItemData.Id;
  const int level = _itemData ? _itemData->Level.value_or(1) : 1;
  data::BindFraction(*_upgradeEquipmentStarLeft, _gsItem.StarRating.value_or(1), level);
  if (next) {
    const items::GSItem nextItem = _gameItemService->Complete(details->NewItemData).GameItemData;
    data::BindFraction(*_upgradeEquipmentStarRight, nextItem.StarRating.value_or(1), level);
  }
  SetShown(_upgradeEquipmentStarRight, next);
}

void EquipmentUpgrader::SetActionsInteractable(bool interactable) {
  SetInteractable(_enhanceButton, interactable);
  SetInteractable(_levelButton, interactable);
  SetInteractable(_upgradeEquipmentButton, interactable);
}

void EquipmentUpgrader::SetShine(bool on) {
  for (const Ref<engine::ShineEffect>& shine : _shinyHeadersRequirements) {
    if (shine) shine->SetEnabled(on);
  }
}

Ref<ui::RewardElement> EquipmentUpgrader::AddCostLine(Async<engine::Sprite> icon, std::int64_t amount,
                                                      std::optional<std::int64_t> total,
                                                      Ref<engine::SceneObject> parent, bool deficient,
                                                      const std::string& tooltip) {
  // The line is made at once and its icon follows, so that a newer price never mixes with an older one.
  const Ref<ui::RewardElement> line =
      _costFactory->Create({.Amount = amount, .TotalAmount = total, .IsDeficient = deficient}, parent);
  line->SetIcon(std::move(icon));
  line->SetTooltip(tooltip);
  // Remembered so that ClearCostLines can destroy it before the next price; a line left out of
  // _costs would stay on the panel.
  _costs.push_back(line);
  return line;
}

void EquipmentUpgrader::ClearCostLines() {
  // _costs is emptied before the first Destroy, so it never holds a line that is on its way out.
  for (const Ref<ui::RewardElement>& line : std::exchange(_costs, {})) {
    if (line) line->Node().Destroy();
  }
}

void EquipmentUpgrader::AddLevel() {
  // SetValue notifies, so the handler from Construct fetches the price of the new level.
  _costSlider->SetValue(_costSlider->Value() + 1);
}

void EquipmentUpgrader::SubtractLevel() {
  // The same floor as in the button's state, tested again so that no call goes below the first
  // level that can be bought: 14 becomes 13, and 13 stays for an item at level 12.
  if (_costSlider->Value() > _costSlider->MinValue() + 1) _costSlider->SetValue(_costSlider->Value() - 1);
}

void EquipmentUpgrader::OnUnlockButtonClicked() {
  if (!_itemData) return;
  // The item is tested again along with the permission, as SetItem may have emptied the panel
  // between the click and the answer. Without a permission nothing is sent.
  _transactionController->PreProcessTransaction(_costsData, {this, [this](auto permission) {
                                                               if (!permission || !_itemData) return;
                                                               _inventoryController->Unlock(
                                                                   *permission, *_itemData,
                                                                   {this, &EquipmentUpgrader::OnUnlockCompleted});
                                                             }});
}

void EquipmentUpgrader::OnUnlockCompleted(const ItemData& item) {
  SetItem(item, false);
  _audioController->PlayEffect(_unlock_Sfx);
  _analyticsController->ReportItemUnlocked(item.IdOrNone());
}

// Storing an edited squad first, and taking the equipment id that storing gives, is the crafting service's part.
void EquipmentUpgrader::StartAction(bool upgrade) {
  if (!_itemData) return;
  // The target is read at the click, so moving the slider before the permission arrives does not
  // change the level asked for.
  _targetLevel = static_cast<int>(_costSlider->Value());
  _itemData = _gameItemService->Complete(*_itemData);
  _transactionController->PreProcessTransaction(
      _costsData,
      {this, [this, upgrade](auto permission) {
         if (!permission || !_itemData) return;
         const ItemData& item = *_itemData;
         // Materials get an empty callback, so neither ShowResult nor a sound follows from here;
         // an inventory change brings the new price through UpdateInventory.
         if (item.Category() == ItemCategory::Materials) {
           _craftingService->CraftNewItem(*permission, item, {});
         } else if (IsGuardOrPilot()) {
           _craftingService->UpgradeItem(
               *permission, item,
               {this, [this](Shared<crafting::UpgradeUniqueItemResponse> r) { OnItemUpgraded(*r); }});
         } else if (!upgrade) {
           // Only leveling uses _targetLevel. GetCost goes along as a second callback, which gives
           // the service a way to have the price refreshed without a result.
           _craftingService->LevelItem(*permission, item, _targetLevel, {this, &EquipmentUpgrader::OnItemLeveled},
                                       {this, &EquipmentUpgrader::GetCost});
         } else {
           _craftingService->UpgradeEquipment(
               *permission, item, {this, [this](Shared<crafting::UpgradeEquipmentResponse> r) { OnItemUpgraded(*r); }});
         }
       }});
}

void EquipmentUpgrader::OnItemLeveled(Shared<crafting::LevelItemResponse> response) {
  _audioController->PlayEffect(_levelUp_Sfx);
  const crafting::LevelItemDetails& details = *response->UpgradeDetails;
  ShowResult(details.NewItemData);
  // A missing level is reported as -1, which keeps it apart from the level 1 that the display
  // assumes.
  _analyticsController->ReportItemEnhanced(details.NewItemData.IdOrNone(), details.OldItemData.Level.value_or(-1),
                                           details.NewItemData.Level.value_or(-1));
}

void EquipmentUpgrader::OnItemUpgraded(const crafting::UpgradeItemResponse& response) {
  // The collection lookup below uses _currentItemCategory as it was for the item before the
  // upgrade, so it has to come before ShowResult, where SetItem overwrites that member.
  const ItemData& upgraded = response.CraftingDetails->NewItemData;
  // The sound follows the stars of the collection's entry: only the first three stars have one.
  const auto entries =
      _itemCollectionService->GenerateCollectionItemData(static_cast<ItemCategory>(_currentItemCategory), true);
  const auto entry =
      std::ranges::find_if(entries, [&](const auto& candidate) { return candidate.Item.Id == upgraded.Id; });
  if (entry != entries.end()) {
    // A missing rating counts as one star and plays the light sound, while the report below sends
    // -1 for it. An item not found in the collection plays nothing.
    const int stars = entry->Item.GameItemData.StarRating.value_or(1);
    if (stars == 1) _audioController->PlayEffect(_lightUpgrade_Sfx);
    if (stars == 2) _audioController->PlayEffect(_mediumUpgrade_Sfx);
    if (stars == 3) _audioController->PlayEffect(_heavyUpgrade_Sfx);
  }
  const ItemData item = _gameItemService->Complete(upgraded);
  _analyticsController->ReportItemUpgraded(item.IdOrNone(), item.GameItemData.StarRating.value_or(-1));
  // The equipment panel moves the cards' shared selection on the selection signal that follows.
  ShowResult(item);
}

// The common end of leveling and upgrading: it puts the new item on the panel, schedules the
// release of the block and tells the rest of the screen.
void EquipmentUpgrader::ShowResult(ItemData item) {
  // Must come before SetItem replaces _itemData. The equipment panel compares this id with its
  // active card to see that the changed item is still the one worn.
  if (_itemData) item.EquipmentId = _itemData->EquipmentId;
  item.GameItemData = _gameItemService->GetItem(item);
  SetItem(item, true);
  StartRoutine(ReleaseBlockAfterResult());
  GetCost();
  // Sent last and with both flags set: the category has not changed, so without force the
  // equipment panel would keep its old list, and the selection has to move to the item in its new
  // form.
  _signalBus->Fire(items::ItemSelectedSignal{item, true, true});
}

Routine EquipmentUpgrader::ReleaseBlockAfterResult() {
  // Holds the release back for half a second; the routine runs beside ShowResult, which does not
  // wait for it.
  co_await Delay(ResultBlockSeconds);
  _signalBus->Fire(ui::BlockerSignal{.Source = ui::BlockerSource::Backend,
                                     .Status = ui::BlockerStatus::Complete,
                                     .Caller = std::string(ClassName),
                                     .IgnoreBlocker = false,
                                     .ShowGraphic = true});
}

}  // namespace corvane::guards
