/*
 * Shows one item in a popup with tabs to improve or dismantle it. `Show` completes the item from
 * the catalogue, fills the card, description and stat lines, hands the item to the panes of both
 * pages and then sets the tabs, which depend on the completed item. An item change signal runs the
 * same path again with the new data. The manager opens the popup in answer to an upgrader signal
 * when none is open.
 */
#include "game/items/popups/item_info_popup.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/toggle.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/items/model/item_change_signal.h"
#include "game/items/popups/i_item_info_pane.h"
#include "game/ui/controls/tab.h"
#include "platform/platform_services.h"

namespace corvane::items {
namespace {

/// The card's stat rectangles go with the item.
void HandOver(const engine::SceneObject& page, const ItemData& item, const ui::ItemCard& card) {
  // Inactive panes are included because one on a hidden tab needs the item too. The containers go
  // first, so that they are in place when `SetItem` runs.
  for (const auto& pane : page.GetComponentsInChildren<IItemInfoPane>(engine::Inactive::Include)) {
    pane->SetStatsContainers(card.Stats());
    pane->SetItem(item);
  }
}

}  // namespace

CORVANE_COMPONENT(ItemInfoPopup);

void ItemInfoPopup::Describe(Fields<ItemInfoPopup>& f) {
  f.Base<BasePopup>();
  f("card", &ItemInfoPopup::_card).Required();
  f("info", &ItemInfoPopup::_info).Required();
  f("enhanceTab", &ItemInfoPopup::_enhanceTab).Required();
  f("upgradeTab", &ItemInfoPopup::_upgradeTab).Required();
  f("dismantleTab", &ItemInfoPopup::_dismantleTab).Required();
  f("uniqueTooltip", &ItemInfoPopup::_uniqueTooltip).Required();
  f("equippedTooltip", &ItemInfoPopup::_equippedTooltip).Required();
  f("autoShowWarning", &ItemInfoPopup::_autoShowWarning).Required();
  f("upgrader", &ItemInfoPopup::_upgrader).Required();
  f("dismantler", &ItemInfoPopup::_dismantler).Required();
  f.Operation("OnUpgradeTabSelected", &ItemInfoPopup::OnUpgradeTabSelected);
  f.Operation("SetAutoShowWarning", &ItemInfoPopup::SetAutoShowWarning);
}

void ItemInfoPopup::OnEnable() {
  _bus->Subscribe(this, &ItemInfoPopup::OnItemChangeSignalReceived);
  _bus->Subscribe(this, &ItemInfoPopup::OnItemSelectedSignalReceived);
  // Set without a notification, so that loading the stored choice does not count as the player
  // changing it.
  _autoShowWarning->SetOnWithoutNotify(_platform->Preferences.GetInt(AutoShowDismantleWarningPopupPersistentKey) == 1);
}

void ItemInfoPopup::OnDisable() {
  _bus->UnsubscribeAll(*this);
}

std::string ItemInfoDescription(data::ILocalizationController& localization, const GSItem& entry) {
  return IsBlank(entry.DescriptionID) ? std::string()
                                      : localization.GetTranslation(entry.DescriptionID, "Equipment/Desc");
}

void ItemInfoPopup::Show(Signal signal) {
  UpdateItem(signal.ItemData);
  HandOver(*_dismantler, _item, *_card);
  SetTabs(signal.ShowDismantle);
}

void ItemInfoPopup::UpdateItem(const ItemData& item) {
  _item = _catalogue->Complete(item);
  _card->SetItem({.ItemData = _item});
  // The callback holds its own copy of the entry, so a later change of `_item` does not alter what
  // it reads.
  engine::ShowLocalized(*_info, {&*_info, [localization = _localization, entry = _item.GameItemData] {
                                   return ItemInfoDescription(*localization, entry);
                                 }});
  ShowStats();
  HandOver(*_upgrader, _item, *_card);
}

void ItemInfoPopup::ShowStats() {
  // The old lines are destroyed before the list is cleared, as it holds the references needed to
  // reach them.
  for (const Ref<Stat>& line : _stats) {
    if (line) line->Node().Destroy();
  }
  _stats.clear();
  const std::vector<StatData> rows = _statService->ListStats(_statService->GetItemStats(_item), false);
  const std::vector<Ref<engine::SceneObject>>& places = _card->Stats();
  // Rows beyond the card's places are dropped: six rows on a card with four places show four.
  const int shown = static_cast<int>(std::min(rows.size(), places.size()));
  _card->FitStats(shown);
  for (int i = 0; i < shown; ++i) _stats.push_back(_statLines->Create(places[i], rows[i]));
}

void ItemInfoPopup::SetTabs(bool showDismantle) {
  const bool isUnique = _item.GameItemData.IsPilotOrGuard();
  // A pilot or guard never counts as fitted here, so the two tooltips exclude each other.
  const bool isFitted = !isUnique && _item.IsEquipped();
  _uniqueTooltip->SetActive(isUnique);
  _equippedTooltip->SetActive(isFitted);

  const auto panes = _upgrader->GetComponentsInChildren<IItemInfoPane>(engine::Inactive::Include);
  const bool equipmentStars =
      std::ranges::any_of(panes, [](const Ref<IItemInfoPane>& pane) { return pane->OffersEquipmentStars(); });
  ui::Tab& improveTab = isUnique ? *_upgradeTab : *_enhanceTab;
  // Asking for the dismantle tab is not enough: equipped items, pilots and guards open on their
  // improving tab instead.
  const bool dismantles = showDismantle && !isUnique && !isFitted;
  _enhanceTab->SetActive(!isUnique);
  _upgradeTab->SetActive(isUnique || equipmentStars);
  if (isUnique) _enhanceTab->DisableState();
  // For equipment the upgrade tab is merely deactivated if a pane offers stars, and disabled
  // otherwise. Below, the tab not chosen is deactivated before the chosen one is activated.
  if (!isUnique) equipmentStars ? _upgradeTab->Deactivate() : _upgradeTab->DisableState();
  (dismantles ? improveTab : *_dismantleTab).Deactivate();
  (dismantles ? *_dismantleTab : improveTab).Activate();
}

void ItemInfoPopup::OnUpgradeTabSelected() {
  // Gives the panes the item and the card's containers again, provided that an item has been set.
  if (_item.Id) HandOver(*_upgrader, _item, *_card);
}

void ItemInfoPopup::OnItemChangeSignalReceived(const ItemData::ChangeSignal& change) {
  if (!change.LevelItemDetails && !change.UpgradeDetails) return;
  // Level details take precedence when the signal carries both; a signal with neither has been
  // ignored above.
  ItemData item = change.LevelItemDetails ? change.LevelItemDetails->NewItemData : change.UpgradeDetails->NewItemData;
  item.GameItemData = _catalogue->GetItem(item);
  Show({item});
}

void ItemInfoPopup::SetAutoShowWarning(bool on) {
  // Stored as 1 or 0, since `OnEnable` takes only 1 as on.
  _platform->Preferences.SetInt(AutoShowDismantleWarningPopupPersistentKey, on ? 1 : 0);
}

ItemInfoPopupManager::ItemInfoPopupManager(engine::Template source, Container& container, SignalBus& bus)
    : PopupManager(std::move(source), container, bus) {
  bus.Subscribe(this, &ItemInfoPopupManager::OnUpgraderSignalReceived);
}

void ItemInfoPopupManager::OnUpgraderSignalReceived(const EquipmentUpgraderSignal& signal) {
  // The `false` makes the popup open on the improving tab rather than the dismantle tab. A popup
  // that is already open is left as it is.
  if (signal.Activate && signal.Item && !Current()) OnSignalReceived(ItemInfoPopupSignal{*signal.Item, false});
}

}  // namespace corvane::items
