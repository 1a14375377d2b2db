#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/guards/model/unit.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::crafting {

class CollectionItemSlot;
class ICraftingService;

/// One guard of the collection: its unit and its shards, or, while locked, the way to unlock it. Its object is named
/// after the guard's model.
class CollectionCard final : public engine::Component {
 public:
  static void Describe(Fields<CollectionCard>& f);

  /// The unit must have a guard.
  void Initialize(const Shared<guards::Unit>& unit);
  const Shared<guards::Unit>& Unit() const { return _unit; }
  /// The stars and the shine move only while the screen is shown.
  void SetSleepablesActive(bool active);
  /// Whether this card is the one that the tutorial points at to unlock.
  void SetTutorialUnit(bool isTutorialUnit);
  bool CanUnlock() const;

  void OnCardClick(bool showFindPanel);
  void OnUnlockButtonClicked();

 private:
  void ShowGuard();
  void ShowShards();
  void ShowShardsWithoutStep(const items::ItemData& guard);
  void OnUnlocked(const Shared<guards::Unit>& unit);

  Ref<SignalBus> _bus;
  Ref<ICraftingService> _crafting;
  Ref<items::IGameItemService> _catalogue;
  Ref<items::IInventoryController> _inventory;
  Ref<items::IStatService> _stats;
  Ref<data::UiAssetService> _assets;
  Ref<backend::ITransactionController> _transactions;
  Ref<app::IAudioController> _audio;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<ui::KelmarButton> _overlayButton;
  Ref<engine::Image> _cardBackground;
  Ref<engine::Image> _glow;
  Ref<engine::Image> _guardIcon;
  Ref<engine::SceneObject> _lock;
  Ref<engine::Label> _guardName;
  Ref<engine::SceneObject> _powerBackground;
  Ref<engine::Label> _totalPowerText;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<ui::ShardPanelMolecule> _shardPanel;
  Ref<engine::ShineEffect> _shine;
  Ref<engine::SceneObject> _itemSlotContainer;
  std::vector<Ref<CollectionItemSlot>> _slots;
  Ref<engine::SceneObject> _unlockButton;
  Ref<tutorial::ITutorialHighlight> _unlockHighlight;
  Ref<engine::SceneObject> _findButton;
  engine::Color _lockedDarkTint;
  engine::Color _lockedNameColor;

  Shared<guards::Unit> _unit;
  bool _canUpgrade = false;

 public:
  using Services =
      engine::Injected<&CollectionCard::_bus, &CollectionCard::_crafting, &CollectionCard::_catalogue,
                       &CollectionCard::_inventory, &CollectionCard::_stats, &CollectionCard::_assets,
                       &CollectionCard::_transactions, &CollectionCard::_audio, &CollectionCard::_tutorial>;
};

}  // namespace corvane::crafting
