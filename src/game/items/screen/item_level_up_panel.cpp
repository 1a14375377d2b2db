/*
 * Drives the purchase of item levels: a slider picks a target level, and the level, power, stats
 * and price that go with it are redrawn at each change. `SetData` loads an item and sets the
 * slider's range, then slider, step buttons and reload all meet in `SetTargetLevel`, which shows
 * either an offer or the max-level view. The slider itself holds the picked level, and
 * `_costsData` holds the price last offered. A click sends that price through the transaction
 * check before the item is levelled, and `OnLeveled` feeds the answer back into `SetData`. The
 * handler must be set before an equipped item is loaded.
 */
#include "game/items/screen/item_level_up_panel.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/screen/crafting_component.h"
#include "game/items/screen/i_item_handler.h"
#include "game/items/widgets/item_heading.h"
#include "game/ui/feedback/kelmar_feedback.h"
#include "game/ui/item_texts.h"
#include "game/ui/molecules/purchase_button_molecule.h"
#include "game/ui/molecules/stats_container.h"
#include "game/ui/molecules/total_power_stats_panel.h"

namespace corvane::items {

namespace {

constexpr Logger PanelLog("ItemLevelUpPanel: ");

/// The width of the level and power arrows while there is a level to buy, and while there is none.
constexpr float DeltaArrowWidth = 12;
constexpr float CollapsedArrowWidth = -10;
/// The sound of a level bought, as on the equipment screen.
constexpr const char* LevelUpSfx = "level_up";

/// Guards, pilots, shards and materials are not raised by levels here.
bool CanLevel(ItemCategory category) {
  // This is a list of exclusions: a category that is not named here counts as levelable, so a new
  // one that has no levels must be added.
  return category != ItemCategory::Pilot && category != ItemCategory::Guard && category != ItemCategory::Shard &&
         category != ItemCategory::Materials;
}

}  // namespace

CORVANE_COMPONENT(ItemLevelUpPanel);

void ItemLevelUpPanel::Describe(Fields<ItemLevelUpPanel>& f) {
  f("nothingSelected", &ItemLevelUpPanel::_nothingSelected).Required();
  f("itemInfo", &ItemLevelUpPanel::_itemInfo).Required();
  f("offerParts", &ItemLevelUpPanel::_offerParts).Required();
  f("maxLevel", &ItemLevelUpPanel::_maxLevel).Required();
  f("notEquipped", &ItemLevelUpPanel::_notEquipped).Required();
  f("heading", &ItemLevelUpPanel::_heading).Required();
  f("oldLevel", &ItemLevelUpPanel::_oldLevel).Required();
  f("newLevel", &ItemLevelUpPanel::_newLevel).Required();
  f("oldPower", &ItemLevelUpPanel::_oldPower).Required();
  f("newPower", &ItemLevelUpPanel::_newPower).Required();
  f("levelArrow", &ItemLevelUpPanel::_levelArrow).Required();
  f("powerArrow", &ItemLevelUpPanel::_powerArrow).Required();
  f("stats", &ItemLevelUpPanel::_stats).Required();
  f("totalPower", &ItemLevelUpPanel::_totalPower).Required();
  f("slider", &ItemLevelUpPanel::_slider).Required();
  f("picked", &ItemLevelUpPanel::_picked).Required();
  f("consumable", &ItemLevelUpPanel::_consumable).Required();
  f("levelUp", &ItemLevelUpPanel::_levelUp).Required();
  f("levelUpFeedback", &ItemLevelUpPanel::_levelUpFeedback).Required();
  f.Operation("OnSliderChanged", &ItemLevelUpPanel::OnSliderChanged);
  f.Operation("Step", &ItemLevelUpPanel::Step);
  f.Operation("OnLevelUpButtonClick", &ItemLevelUpPanel::OnLevelUpButtonClick);
}

void ItemLevelUpPanel::Initialize(Ref<IItemHandler> handler) {
  _handler = std::move(handler);
}

void ItemLevelUpPanel::SetData(const std::optional<ItemData>& item) {
  // Read first, while `_item`, `_playerLevel` and the slider still describe the previous load. A
  // changed item or player level gives 0, which `SetTargetLevel` raises to the first level that
  // can be bought.
  const int picked = item == _item && _playerLevel == _character->Level() ? TargetLevel() : 0;
  // A pilot is treated like an empty selection, so the code below never has one in `_item`.
  _item = item && item->Category() != ItemCategory::Pilot ? item : std::nullopt;
  _playerLevel = _character->Level();
  _nothingSelected->SetActive(!_item);
  _itemInfo->SetActive(_item.has_value());
  if (!_item) {
    _notEquipped->SetActive(false);
    return _totalPower->Hide();
  }

  _heading->Show(*_item);
  if (!_item->GameItemData.StarRating) PanelLog.Error("No star rating found");
  // The button stays off until `SetTargetLevel` has found a price; the early return below relies
  // on that too.
  _levelUp->SetInteractable(false);
  if (!CanLevel(_item->Category())) {
    PanelLog.Error("Populating slider for unlevelable category! ({})", EnumName(_item->Category()));
    return ShowMaxLevel();
  }
  // The minimum drops to 0 first so that it can't stand above the new maximum: going from an item
  // of level 40 to one of level 3 with a player of level 20 would otherwise set a maximum of 20
  // under a minimum of 40. The maximum is at least one above the item's level, so the range is
  // never empty. An item of level 10 with a player of level 10 gets 10 to 11.
  _slider->SetMinValue(0);
  _slider->SetMaxValue(float(std::max(_playerLevel, Level() + 1)));
  _slider->SetMinValue(float(Level()));
  // With a single level to buy there is nothing to choose. At item level 9 and player level 10 the
  // slider is fixed on 10; at item level 8 it can move between 9 and 10.
  _slider->SetInteractable(Level() + 1 < _playerLevel);
  SetTargetLevel(picked);
}

int ItemLevelUpPanel::TargetLevel() const {
  return int(_slider->Value());
}

// A step that would leave the range is dropped whole, not cut short. With item level 7, player
// level 10 and 8 picked, a step of 2 gives 10, while a step of 5 gives 13 and changes nothing.
void ItemLevelUpPanel::Step(int levels) {
  // The buttons do nothing past the levels that can be bought: one above the item's own, up to the player's.
  const int target = TargetLevel() + levels;
  if (!_item || target < Level() + 1 || target > _playerLevel) return;
  SetTargetLevel(target);
}

void ItemLevelUpPanel::SetTargetLevel(int level) {
  if (!_item) return;
  // The slider starts at the present level, so that it shows the gain, but there is nothing to buy there.
  const int target = std::max(std::min(level, _playerLevel), Level() + 1);
  // Set without a notification, since `OnSliderChanged` would call this method again. It must come
  // before `ShowOffer`, which reads the target back from the slider. For item level 7 and player
  // level 10, a slider dragged to 7 is put on 8.
  _slider->SetValueWithoutNotify(float(target));
  _picked->SetText(std::to_string(target));

  // The target passes the player's level only when the item has already reached it: both at 10
  // give a target of 11, and no price is asked for. A missing price from the service ends in the
  // same max-level view.
  const auto cost = target <= _playerLevel ? _crafting->GetLevelingCost(*_item, target) : std::nullopt;
  if (!cost) return ShowMaxLevel();
  ShowArrows(DeltaArrowWidth);
  _levelUp->SetInteractable(true);
  for (const Ref<engine::SceneObject>& part : _offerParts) part->SetActive(true);
  _maxLevel->SetActive(false);
  ShowWearer(true);
  ShowOffer(cost->UpgradeDetails);
}

// Needs a loaded item. It serves items that have caught up with the player, categories without
// levels, and targets for which no price is known. Level and power stay blank where the item has
// none.
void ItemLevelUpPanel::ShowMaxLevel() {
  for (const Ref<engine::SceneObject>& part : _offerParts) part->SetActive(false);
  _maxLevel->SetActive(true);
  _levelUp->SetInteractable(false);
  ShowArrows(CollapsedArrowWidth);
  _newLevel->SetText("");
  _newPower->SetText("");
  _oldLevel->SetText(_item->Level ? data::LocalizationHelper::FormatStatsNumber(float(*_item->Level)) : "");
  const GSItem& entry = _item->GameItemData;
  _oldPower->SetText(entry.BasePower
                         ? data::LocalizationHelper::FormatStatsNumber(GSItemExtension::CalculatePower(entry, Level()))
                         : "");
  _stats->PopulateItemStats(_item);
  ShowWearer(false);
}

void ItemLevelUpPanel::ShowArrows(float width) {
  for (const Ref<engine::SceneObject>& arrow : {_levelArrow, _powerArrow}) {
    if (engine::RectTransform* rect = engine::RectTransform::Of(arrow.Get())) rect->SetWidth(width);
  }
}

void ItemLevelUpPanel::ShowOffer(const crafting::ItemLevelingCostDetails& offer) {
  _oldLevel->SetText(std::to_string(Level()));
  _newLevel->SetText(std::to_string(TargetLevel()));
  ShowPowers();
  // The gain is measured against the stats that the crafting service gives for the item's present
  // level. Without such an answer the base stats stand in, or zeros if those are missing too.
  const auto current = _crafting->GetLevelingCost(*_item, Level());
  _stats->PopulateLevelUpStatsComparison(
      offer.NewStats.Stats,
      current ? current->UpgradeDetails.NewStats.Stats : _item->GameItemData.BaseStats.value_or(ItemStats::Zero()));

  // Kept for `OnLevelUpButtonClick`, so the price that is checked is the one for the level on
  // show.
  _costsData = offer.Price();
  _levelUp->SetCost(crafting::CurrencyCost("CREDITS", offer.Cost));

  // The backend also takes a consumable at every few levels: the player is to see all of the price.
  const bool needsConsumable = !_costsData.ItemCosts.empty();
  _consumable->SetActive(needsConsumable);
  if (needsConsumable) _consumable->SetData({*_costsData.ItemCosts[0].Id, *_costsData.ItemCosts[0].Count});
}

void ItemLevelUpPanel::ShowPowers() {
  _oldPower->SetText("");
  _newPower->SetText("");
  if (!_item) return PanelLog.Error("Null item for levelup power calculation");
  _oldPower->SetText(ui::CalculatePowerAsString(_item->GameItemData, Level()));
  _newPower->SetText(ui::CalculatePowerAsString(_item->GameItemData, TargetLevel()));
}

// Shows the total power of the unit that wears the item, or the not-equipped note if there is
// none. With `withTarget` the panel also gets the item at the picked level, as a copy, so that
// `_item` keeps its real level.
void ItemLevelUpPanel::ShowWearer(bool withTarget) {
  const Shared<guards::Unit> unit =
      _item->IsEquipped() ? _equipment->GetEquippingUnit(_handler->SelectedItem()) : nullptr;
  _notEquipped->SetActive(!unit);
  if (!unit) return _totalPower->Hide();
  _totalPower->Show();
  _totalPower->SetData(unit);
  if (!withTarget) return;
  ItemData preview = *_item;
  preview.Level = TargetLevel();
  _totalPower->OnItemSelected(preview);
}

void ItemLevelUpPanel::OnLevelUpButtonClick() {
  // The screen's selection, not the item loaded: a squad stored since, after a refused levelling say, gave a fitted
  // piece its own equipment id, and only the screen follows that.
  const std::optional<ItemData> item = _item ? _handler->SelectedItem() : std::nullopt;
  if (!item) return;
  if (!CanLevel(item->Category())) return PanelLog.Error("Cannot level up {}!", EnumName(item->Category()));
  // Item and target are copied at the click, so moving the slider while the check runs doesn't
  // change what is bought. An empty permission ends the purchase without a request.
  const auto send = [this, item, target = TargetLevel()](backend::ITransactionController::Permission permission) {
    if (!permission) return;
    _crafting->LevelItem(
        *permission, *item, target,
        {this, [this](Shared<crafting::LevelItemResponse> answer) { OnLeveled(*answer->UpgradeDetails); }},
        {this, [this] { _handler->FollowSquad(); }});
  };
  _transactions->PreProcessTransaction(_costsData, {this, send});
}

void ItemLevelUpPanel::OnLeveled(const crafting::LevelItemDetails& details) {
  _levelUpFeedback->PlayFeedbackEffects();
  _audio->PlayEffect(LevelUpSfx);
  // The completed item has a new level, so `SetData` no longer finds it equal to `_item` and the
  // pick moves to the next level. An item raised from 7 to 9 then offers 10, if the player's level
  // allows it.
  const ItemData item = _catalogue->Complete(details.NewItemData);
  // The panel shows the new level, and the next step's price, before the screen hears of it.
  SetData(item);
  _handler->OnItemLeveledUp(item);
  _analytics->ReportItemEnhanced(item.IdOrNone(), details.OldItemData.Level.value_or(-1), item.Level.value_or(-1));
}

}  // namespace corvane::items
