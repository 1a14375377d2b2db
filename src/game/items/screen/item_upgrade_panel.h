#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/crafting/model/crafting_costs.h"
#include "game/items/model/costs_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class CraftingComponent;
class CraftingTreeSegment;
class DepthPanel;
class IItemHandler;
class ItemHeading;
class PilotUpgradePanel;

/// The item screen's upgrade mode. Equipment shows its next star over a tree of what that costs: a tap on a component
/// opens the component's own recipe beneath it, or tells where it is found. Pilots have a panel of their own.
class ItemUpgradePanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemUpgradePanel>& f);
  void Initialize(Ref<IItemHandler> handler);

  void SetData(const std::optional<ItemData>& item);

  /// The upgrade button stays off until the next `SetData`.
  void PlayUpgradeFeedbacks();
  void PlayCraftingFeedbacks();
  void PlayPilotFeedback();
  /// How long the upgrade feedback keeps the old item on show.
  float ItemUpgradeDuration() const;

 private:
  void ShowTree(const crafting::UpgradingItemCostDetails& step);
  void OpenRow(const std::vector<Shared<crafting::Costs>>& costs);
  void CloseRowsFrom(std::size_t first);
  void OnComponentTapped(std::size_t row, const Ref<CraftingComponent>& component);
  /// The component whose row is the last one; none at the step itself.
  Ref<CraftingComponent> CurrentComponent() const;
  void ShowCurrentRow();
  void UpdateButtons();
  void ShowUpgradePrice();
  void OnUpgradeButtonClick();
  void OnCraftButtonClick();
  Async<> BlockWhilePlaying();

  Ref<crafting::ICraftingService> _crafting;
  Ref<app::IAudioController> _audio;
  Ref<backend::ITransactionController> _transactions;
  Ref<SignalBus> _bus;
  Ref<IItemHandler> _handler;

  Ref<engine::SceneObject> _nothingSelected;
  Ref<ItemHeading> _maxLevel;
  Ref<PilotUpgradePanel> _pilotPanel;
  Ref<engine::SceneObject> _treePanel;
  Ref<engine::LocalizedText> _title;
  Ref<ui::StarRatingMolecule> _nextStars;
  Ref<DepthPanel> _depth;
  Ref<engine::ScrollView> _tree;
  Ref<ui::ItemTile> _result;
  /// What the rows are copied from.
  Ref<CraftingTreeSegment> _segment;
  Ref<ui::PurchaseButtonMolecule> _upgrade;
  Ref<ui::PurchaseButtonMolecule> _craft;
  Ref<ui::KelmarFeedback_ItemUpgrading> _upgradeFeedback;
  Ref<ui::KelmarFeedback> _pilotFeedback;

  /// The open rows below the result: first the price of the step.
  std::vector<Ref<CraftingTreeSegment>> _segments;
  /// The price of the star step on show, and the stars that it brings.
  std::vector<Shared<crafting::Costs>> _stepCost;
  int _nextStarRating = 0;
  CostsData _costsData;
  bool _isUpgraded = false;

 public:
  using Services = engine::Injected<&ItemUpgradePanel::_crafting, &ItemUpgradePanel::_audio,
                                    &ItemUpgradePanel::_transactions, &ItemUpgradePanel::_bus>;
};

}  // namespace corvane::items
