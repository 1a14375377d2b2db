/*
 * Opens the item screen, keeps its mode, category and selection, and routes taps to the panels.
 * `Refresh` settles mode and category, draws the tabs, refills the list and ends in `Select`,
 * which stores the selected item and hands it to the panel of the current mode. Positions are
 * indexes into the list panel's entries, so they hold until the next `FillList`. A category of
 * `Default` marks the screen as left: `OnDispose` sets it, and `Refresh` then returns at once.
 */
#include "game/items/screen/item_view.h"

#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/crafting/i_dismantling_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/items/screen/item_category_dropdown_panel.h"
#include "game/items/screen/item_dismantle_panel.h"
#include "game/items/screen/item_interaction_panel.h"
#include "game/items/screen/item_level_up_panel.h"
#include "game/items/screen/item_upgrade_panel.h"
#include "game/items/screen/item_upgrade_stats_panel.h"
#include "game/items/screen/item_view_item_list_panel.h"
#include "game/items/screen/item_view_tab_button.h"
#include "game/items/widgets/item_heading.h"
#include "game/ui/find/find_panel.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/outcome_panel.h"
#include "game/ui/molecules/total_power_stats_panel.h"

namespace corvane::items {
namespace {

using ViewMode = ItemView::ViewMode;
// The order matters: a mode's index here is also the index of its tab and its page, and the number
// behind a `GotoOptions` value. `None` is absent, so it has no tab.
constexpr std::array Modes{ViewMode::Equip, ViewMode::LevelUp, ViewMode::Upgrade, ViewMode::Dismantle};

ViewMode ModeOf(GotoOptions option) {
  return Modes.at(static_cast<std::size_t>(option));
}

}  // namespace

CORVANE_COMPONENT(ItemView);

void ItemView::Describe(Fields<ItemView>& f) {
  f.Base<BaseView>();
  f("list", &ItemView::_list).Required();
  f("dropdown", &ItemView::_dropdown).Required();
  f("showEquipped", &ItemView::_showEquipped).Required();
  f("showEquippedText", &ItemView::_showEquippedText).Required();
  f("tabs", &ItemView::_tabs).Required();
  f("pages", &ItemView::_pages).Required();
  f("selectedItemPanel", &ItemView::_selectedItemPanel).Required();
  f("equippedItemPanel", &ItemView::_equippedItemPanel).Required();
  f("totalPower", &ItemView::_totalPower).Required();
  f("levelUpPanel", &ItemView::_levelUpPanel).Required();
  f("upgradePanel", &ItemView::_upgradePanel).Required();
  f("findPanelContainer", &ItemView::_findPanelContainer).Required();
  f("comparison", &ItemView::_comparison).Required();
  f("craftComponent", &ItemView::_craftComponent).Required();
  f("dismantlePanel", &ItemView::_dismantlePanel).Required();
  f("outcome", &ItemView::_outcome).Required();
  f.Operation("SetMode", &ItemView::SetMode);
  f.Operation("SwitchCategory", &ItemView::SwitchCategory);
  f.Operation("ToggleShowEquippedItems", &ItemView::ToggleShowEquippedItems);
  f.Operation("DismantleItemsInHopper", &ItemView::DismantleItemsInHopper);
}

void ItemView::Initialize() {
  BaseView::Initialize();
  const Ref<IItemHandler> handler(*this);
  _selectedItemPanel->Initialize(handler);
  _equippedItemPanel->Initialize(handler);
  _levelUpPanel->Initialize(handler);
  _upgradePanel->Initialize(handler);
  _list->OnItemTapped += {this, &ItemView::OnItemTapped};
  _dropdown->OnCategoryChosen += {this, &ItemView::SetCategory};
  _dismantlePanel->OnItemSelected += {this, &ItemView::OnHopperItemSelected};
}

void ItemView::OnLoad(const app::ViewData& data) {
  const ItemViewOnLoadParams params = ReadItemViewParams(data);
  _category = OpeningCategory(params.ItemCategory);
  // Taken before the requested item can replace `_category` below, so the way back does not depend
  // on that item.
  _headerStepCategory = _category;
  ShowHeaderStep();

  // `OnDispose` leaves the hopper and the outcome item as they are, so a new visit has to empty
  // both before `Refresh` draws them.
  _hopper.Clear();
  _outcomeItem.reset();
  _mode = ModeOf(params.GoToOption);
  const auto item = params.Item ? std::optional(_catalogue->Complete(*params.Item)) : std::nullopt;
  if (item && IsListed(item->Category())) {
    _category = item->Category();
    // The item that was asked for may be on another unit, as a pilot of the collection often is.
    FillList();
    // The search needs the list of the item's own category, hence the fill above. Dismantling is
    // left out, because that mode lists no worn items and selects none. `Refresh` fills the list
    // again, with the switch as it stands by then.
    if (_mode != ViewMode::Dismantle && !FindInList(_list->Entries(), *item)) SetShowEquippedItems(true);
  }
  _dropdown->FastHide();
  Refresh(item);
  FadeIn();
}

void ItemView::ShowHeaderStep() {
  Bus().Fire(ui::HeaderBackstepSignal{"Interface/DetailedUnitPopup/EquipmentHeader",
                                      {this, [this, category = _headerStepCategory] {
                                         // The category is captured by value, so a step that the
                                         // header already holds keeps its own category when the
                                         // field changes.
                                         Bus().Fire(app::ChangeViewSignal{app::States::Item, category});
                                       }}});
}

void ItemView::OnDispose() {
  _findPanel->Get()->HideIn(*_findPanelContainer);
  // A swap may still be waiting for the player's answer. Without this line `OnSwapped` would be
  // called for a screen that was left.
  _equipment->OnEquipmentChange -= {this, &ItemView::OnSwapped};
  SyncChangesToNetwork();
  _category = ItemCategory::Default;
  _selectedItem.reset();
}

void ItemView::SetMode(ViewMode mode) {
  if (mode == _mode) return;
  // The popup empties the hopper before it runs this callback, so the second call gets past this
  // check and makes the switch. If the player stays, the mode is unchanged.
  if (!_hopper.IsEmpty()) return ShowHopperEmptyPopup({this, [this, mode] { SetMode(mode); }});
  _mode = mode;
  _outcomeItem.reset();
  _dropdown->Hide();
  Refresh(_selectedItem);
}

void ItemView::SetCategory(ItemCategory category) {
  _category = category;
  // The old selection belongs to the previous category, so no item is asked for and
  // `FirstValidItem` chooses, except in the dismantle mode, which selects none.
  Refresh({});
}

void ItemView::SwitchCategory(int step) {
  _dropdown->Hide();
  SetCategory(StepCategory(_category, step, _mode == ViewMode::Dismantle));
}

void ItemView::ToggleShowEquippedItems() {
  SetShowEquippedItems(!_showAllUnitsEquippedItems);
  FillList();
  auto position = _selectedItem ? FindInList(_list->Entries(), *_selectedItem) : std::nullopt;
  // The match has to be equal to the selected item. Any other entry is dropped, so the toggle
  // either keeps the same item selected or clears the selection; it never moves to another item.
  if (position && _list->Entries()[*position].Item != _selectedItem) position.reset();
  Select(position, false);
}

void ItemView::SetShowEquippedItems(bool show) {
  _showAllUnitsEquippedItems = show;
  _showEquippedText->SetTerm(show ? "Interface/Equipment/HideEquipped" : "Interface/Equipment/ShowEquipped");
}

void ItemView::Refresh(std::optional<ItemData> wanted) {
  // An answer can arrive after the screen was left.
  if (_category == ItemCategory::Default) return;
  // Pilots are neither levelled up nor dismantled here. In the first case the mode gives way, in
  // the second the category does. Both lines must run before `ShowMode` and `FillList`, which read
  // the two fields.
  if (_category == ItemCategory::Pilot && _mode == ViewMode::LevelUp) _mode = ViewMode::Upgrade;
  if (_category == ItemCategory::Pilot && _mode == ViewMode::Dismantle) _category = ItemCategory::Weapon;
  ShowMode();
  FillList();
  if (_mode == ViewMode::Dismantle) return Select({}, true);

  const ItemList& entries = _list->Entries();
  auto position = wanted ? FindInList(entries, *wanted) : std::nullopt;
  // A locked pilot cannot stay selected on the equip page, so the search falls back to
  // `FirstValidItem`.
  if (position && _mode == ViewMode::Equip && IsLockedPilot(entries[*position].Item)) position.reset();
  // The second argument makes the list jump: an item that was asked for is scrolled to, a fallback
  // appears at once.
  Select(position ? position : FirstValidItem(), !position);
}

void ItemView::ShowMode() {
  for (std::size_t i = 0; i < Modes.size(); ++i) {
    _tabs.at(i)->SetState(Modes[i] == _mode, Modes[i] != ViewMode::LevelUp || _category != ItemCategory::Pilot);
    _pages.at(i)->SetActive(Modes[i] == _mode);
  }
  _showEquipped->SetActive(_mode != ViewMode::Dismantle);
  _dropdown->SetState(_category, _mode != ViewMode::LevelUp && _mode != ViewMode::Dismantle);
}

void ItemView::FillList() {
  using Fitted = ItemViewItemListPanel::Fitted;
  const Fitted shown = _showAllUnitsEquippedItems ? Fitted::AllUnits : Fitted::SignatureUnit;
  // The dismantle mode overrides the switch without changing it, so the player's choice applies
  // again once the mode is left.
  _list->SetData(_category, _mode == ViewMode::Dismantle ? Fitted::None : shown, _hopper);
}

std::optional<int> ItemView::FirstValidItem() const {
  const ItemList& entries = _list->Entries();
  const auto rank = [](const ItemListEntry& entry) {
    // Tuples compare from left to right and false sorts before true: the signature unit's item
    // wins, then unlocked before locked, then unworn before worn by another unit. With a locked
    // pilot, one on another unit and a free one, the ranks are (1,1,0), (1,0,1) and (1,0,0), so
    // the free one is chosen. On a tie the earlier entry wins.
    return std::tuple(entry.Wearer != Wearer::SignatureUnit, IsLockedPilot(entry.Item), entry.Wearer != Wearer::None);
  };
  const auto best = std::ranges::min_element(entries, {}, rank);
  // An empty list gives `end`, which must be tested before `best` is read. If even the best entry
  // is a locked pilot, there is no selection.
  if (best == entries.end() || IsLockedPilot(best->Item)) return {};
  return int(best - entries.begin());
}

void ItemView::OnItemTapped(int position) {
  const ItemData item = _list->Entries().at(position).Item;
  _dropdown->Hide();
  // In this mode a tap starts a transfer to the hopper and leaves the selection alone.
  if (_mode == ViewMode::Dismantle) return PutIntoHopper(item);
  if (_mode == ViewMode::Equip && IsLockedPilot(item)) {
    // A locked pilot can't be equipped, so the tap leads to the upgrade page. The mode is set
    // directly, without `SetMode`: the list is the same in both modes, and without a refill
    // `position` still points to the tapped entry.
    _mode = ViewMode::Upgrade;
    ShowMode();
  }
  Select(position, false);
}

// Every selection ends here. Without a position it clears item, guard and mark, and the current
// panel is given an empty value. The position must belong to the list as last filled, since `at`
// throws beyond its end.
void ItemView::Select(std::optional<int> position, bool instant) {
  const auto entry = position ? std::optional(_list->Entries().at(*position)) : std::nullopt;
  _selectedItem = entry ? std::optional(entry->Item) : std::nullopt;
  _selectedGuardId = entry ? entry->GuardId : std::nullopt;
  _list->Mark(position, instant);

  const bool isPilotToEquip = entry && _mode == ViewMode::Equip && _category == ItemCategory::Pilot;
  const auto standing = isPilotToEquip ? _crafting->GetShardStanding(entry->Item) : std::nullopt;
  // The upgrade tab shines only in the equip mode, for a selected pilot whose shards allow an
  // upgrade. It is set on each selection, so any other selection turns it off again.
  _tabs.at(std::ranges::find(Modes, ViewMode::Upgrade) - Modes.begin())->SetShining(standing && standing->CanUpgrade());

  switch (_mode) {
    case ViewMode::Equip: return PopulateEquipPanel(entry);
    case ViewMode::LevelUp: return _levelUpPanel->SetData(_selectedItem);
    case ViewMode::Upgrade: return _upgradePanel->SetData(_selectedItem);
    case ViewMode::Dismantle: return ShowHopper();
    case ViewMode::None: return;
  }
}

void ItemView::PopulateEquipPanel(const std::optional<ItemListEntry>& selection) {
  const std::optional<ItemData> equipped = EquippedItem();
  // Each of the two panels gets its own item and the other one to set it against. When nothing is
  // worn in this category, the second panel gets an empty entry.
  _selectedItemPanel->SetData(selection, equipped);
  _equippedItemPanel->SetData(equipped ? std::optional(ItemListEntry{*equipped, Wearer::SignatureUnit}) : std::nullopt,
                              _selectedItem);
  _totalPower->SetData(SignatureUnit());
  // The unit's own total has to be set first; the selected item is then applied on top of it.
  if (selection) _totalPower->OnItemSelected(_selectedItem);
}

// The three methods below call this before they show their own panel, so one side panel replaces
// another.
void ItemView::HideSidePanels() {
  _findPanel->Get()->HideIn(*_findPanelContainer);
  _comparison->Hide();
  _craftComponent->SetActive(false);
}

void ItemView::ShowFindPanel(const std::optional<ItemData>& item) {
  HideSidePanels();
  _findPanel->Get()->Show(item, _findPanelContainer, false, {this, [this] { SetMode(ViewMode::Dismantle); }});
}

void ItemView::ShowCraftComponentPanel(const ItemData& item) {
  HideSidePanels();
  _craftComponent->SetActive(true);
  _craftComponent->Show(item);
}

void ItemView::ShowItemMaxLevelComparison() {
  HideSidePanels();
  _comparison->Show(_selectedItem);
}

Shared<guards::Unit> ItemView::SignatureUnit() const {
  return _squads->Squad()->SignatureUnit();
}

std::optional<ItemData> ItemView::EquippedItem() const {
  const Shared<guards::Unit> unit = SignatureUnit();
  // Without a signature unit there is no worn item either, and callers treat both cases alike.
  return unit ? unit->GetItemByCategory(_category) : std::nullopt;
}

}  // namespace corvane::items
