#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/item_popup_signals.h"
#include "game/items/item_signals.h"
#include "game/items/widgets/stat.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/ui_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::items {

class IGameItemService;
class IStatService;
class ItemInfoPopupManager;

/// The long description that the large popup shows: the entry's description term, which need not be its name's.
std::string ItemInfoDescription(data::ILocalizationController& localization, const GSItem& entry);

/// One item with tabs to level, upgrade or dismantle it. It follows the item through what those do to it.
class ItemInfoPopup final : public ui::BasePopup {
 public:
  using Signal = ItemInfoPopupSignal;
  using Manager = ItemInfoPopupManager;

  static constexpr const char* AutoShowDismantleWarningPopupPersistentKey = "auto_show_dismantle_warning_popup";

  static void Describe(Fields<ItemInfoPopup>& f);

  void Show(Signal signal);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateItem(const ItemData& item);
  void SetTabs(bool showDismantle);
  void OnUpgradeTabSelected();
  void OnItemChangeSignalReceived(const ItemData::ChangeSignal& change);
  void OnItemSelectedSignalReceived(const ItemSelectedSignal& signal) { UpdateItem(signal.ItemData); }
  void SetAutoShowWarning(bool on);
  void ShowStats();

  Ref<IGameItemService> _catalogue;
  Ref<data::ILocalizationController> _localization;
  Ref<IStatService> _statService;
  Ref<Stat::Factory> _statLines;
  Ref<SignalBus> _bus;
  Shared<platform::PlatformServices> _platform;

  Ref<ui::ItemCard> _card;
  Ref<engine::Label> _info;
  /// In the card's stat rectangles.
  std::vector<Ref<Stat>> _stats;
  Ref<ui::Tab> _enhanceTab;
  Ref<ui::Tab> _upgradeTab;
  Ref<ui::Tab> _dismantleTab;
  /// These lie over the dismantle tab, and tell why it cannot be opened.
  Ref<engine::SceneObject> _uniqueTooltip;
  Ref<engine::SceneObject> _equippedTooltip;
  Ref<engine::Toggle> _autoShowWarning;
  /// Each holds an `IItemInfoPane`.
  Ref<engine::SceneObject> _upgrader;
  Ref<engine::SceneObject> _dismantler;

  ItemData _item;

 public:
  using Services =
      engine::Injected<&ItemInfoPopup::_catalogue, &ItemInfoPopup::_statService, &ItemInfoPopup::_statLines,
                       &ItemInfoPopup::_bus, &ItemInfoPopup::_platform, &ItemInfoPopup::_localization>;
};

/// Opens the popup for each of its signals in turn. A card that asks for its upgrader while no popup is on screen opens
/// the popup on its item, where the upgrader is; one already on screen is left as it is.
class ItemInfoPopupManager final : public ui::PopupManager<ItemInfoPopup> {
 public:
  ItemInfoPopupManager(engine::Template source, Container& container, SignalBus& bus);

 private:
  void OnUpgraderSignalReceived(const EquipmentUpgraderSignal& signal);
};

}  // namespace corvane::items
