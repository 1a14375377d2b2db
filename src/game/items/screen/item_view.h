#pragma once

#include <optional>
#include <vector>

#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/guards/guards_fwd.h"
#include "game/items/model/dismantle_hopper.h"
#include "game/items/model/item_list.h"
#include "game/items/screen/i_item_handler.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/click_block.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IGameItemService;
class IInventoryController;
class ItemCategoryDropdownPanel;
class ItemDismantlePanel;
class ItemHeading;
class ItemInteractionPanel;
class ItemLevelUpPanel;
class ItemUpgradePanel;
class ItemUpgradeStatsPanel;
class ItemViewItemListPanel;
class ItemViewTabButton;

/// The item screen: the player's items of one category beside the panels of one of four modes. Everything is set
/// against the squad's signature unit. It is opened with an `ItemViewOnLoadParams`, and stores the squad when it is
/// left.
///
/// item_view.cpp holds modes and selection, item_view_actions.cpp the actions, item_view_dismantling.cpp the hopper.
class ItemView final : public app::BaseView, public IItemHandler {
 public:
  enum class ViewMode { None, Equip, LevelUp, Upgrade, Dismantle };

  static void Describe(Fields<ItemView>& f);
  void Initialize() override;
  bool WaitForVerification() const override { return !_hopper.IsEmpty(); }

  /// With items in the hopper, the player is asked first.
  void SetMode(ViewMode mode);
  void SetCategory(ItemCategory category);

  const std::optional<ItemData>& SelectedItem() const override { return _selectedItem; }
  void EquipItem(const ItemData& item) override;
  void UnequipItem(const ItemData& item) override;
  void SwapItem(const ItemData& item) override;
  void UnlockItem(const ItemData& item) override;
  void UpgradeItem(const ItemData& item, TransactionRequestPermission permission) override;
  void CraftItem(const ItemData& item) override;
  void OnItemLeveledUp(const ItemData& item) override { Refresh(item); }
  void FollowSquad() override;
  void ShowFindPanel(const std::optional<ItemData>& item) override;
  void ShowCraftComponentPanel(const ItemData& item) override;
  void ShowItemMaxLevelComparison() override;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void ShowVerification(Callback<void(bool)> changeState) override;
  /// The header's way back, to this screen on the category that it was opened on.
  void ShowHeaderStep();

  void SwitchCategory(int step);
  void ToggleShowEquippedItems();
  void SetShowEquippedItems(bool show);
  /// Shows the mode and fills the list, then selects that item, or failing that the first that makes sense.
  void Refresh(std::optional<ItemData> wanted);
  void ShowMode();
  void FillList();
  std::optional<int> FirstValidItem() const;
  void OnItemTapped(int position);
  void Select(std::optional<int> position, bool instant);
  void PopulateEquipPanel(const std::optional<ItemListEntry>& selection);
  void HideSidePanels();
  Shared<guards::Unit> SignatureUnit() const;
  std::optional<ItemData> EquippedItem() const;

  void EditSignatureUnit();
  void OnSwapped();
  void OnUnlockCompleted(const ItemData& item);
  Async<> OnItemUpgraded(Shared<crafting::UpgradeItemResponse> response);
  void OnUpgradeFailed();
  void SyncChangesToNetwork();
  void ReportBusy(ui::BlockerSource source, ui::BlockerStatus status, bool showGraphic = true);

  /// A single piece needs no counting: it moves a frame later, without the popup.
  void AskAmount(const ItemData& stack, Callback<void(int)> onResult);
  void PutIntoHopper(const ItemData& stack);
  void OnHopperItemSelected(const ItemData& stack);
  void ShowHopper();
  void ShowHopperEmptyPopup(Callback<void()> onAccept, Callback<void()> onStay = {});
  void DismantleItemsInHopper();
  Async<> ConfirmDismantleItemsInHopper();

  Ref<guards::ISquadController> _squads;
  Ref<guards::IEquipmentController> _equipment;
  Ref<backend::ITransactionController> _transactions;
  Ref<IInventoryController> _inventory;
  Ref<crafting::ICraftingService> _crafting;
  Ref<IGameItemService> _catalogue;
  Ref<app::IAudioController> _audio;
  Ref<app::IAnalyticsController> _analytics;
  Ref<crafting::IDismantlingService> _dismantling;

  Ref<ItemViewItemListPanel> _list;
  Ref<ItemCategoryDropdownPanel> _dropdown;
  Ref<engine::SceneObject> _showEquipped;
  Ref<engine::LocalizedText> _showEquippedText;
  /// One for each mode, in their order.
  std::vector<Ref<ItemViewTabButton>> _tabs;
  std::vector<Ref<engine::SceneObject>> _pages;
  Ref<ItemInteractionPanel> _selectedItemPanel;
  Ref<ItemInteractionPanel> _equippedItemPanel;
  Ref<ui::TotalPowerStatsPanel> _totalPower;
  Ref<ItemLevelUpPanel> _levelUpPanel;
  Ref<ItemUpgradePanel> _upgradePanel;
  Ref<ui::SharedFindPanel> _findPanel;
  Ref<engine::SceneObject> _findPanelContainer;
  Ref<ItemUpgradeStatsPanel> _comparison;
  Ref<ItemHeading> _craftComponent;
  Ref<ItemDismantlePanel> _dismantlePanel;
  Ref<ui::OutcomePanel> _outcome;

  ViewMode _mode = ViewMode::None;
  ItemCategory _category = ItemCategory::Default;
  ItemCategory _headerStepCategory = ItemCategory::Weapon;
  std::optional<ItemData> _selectedItem;
  /// The guard of the unit that wears the selected item.
  std::optional<int> _selectedGuardId;
  DismantleHopper _hopper;
  /// The stack that the player tapped last in the dismantle mode, whose yield the outcome panel shows beside the
  /// hopper's.
  std::optional<ItemData> _outcomeItem;
  bool _showAllUnitsEquippedItems = false;
  /// Holds the block while a changed squad is sent.
  ui::ClickBlock::Hold _syncHold;

 public:
  using Services =
      engine::Injected<&ItemView::_squads, &ItemView::_equipment, &ItemView::_transactions, &ItemView::_inventory,
                       &ItemView::_crafting, &ItemView::_catalogue, &ItemView::_audio, &ItemView::_analytics,
                       &ItemView::_dismantling, &ItemView::_findPanel>;
};

}  // namespace corvane::items
