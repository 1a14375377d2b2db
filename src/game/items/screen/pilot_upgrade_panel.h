/*
 * Holds the services, scene parts and last price that the pilot panel works with. The services are
 * listed for injection at the end of the class, while the handler arrives through Initialize. A
 * call to SetData then refreshes the parts and the price that a tap goes by.
 */
#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/data/data_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IGameItemService;
class IItemHandler;

/// The upgrade mode's panel for a pilot: the shards towards the next step, and the button that takes it.
class PilotUpgradePanel final : public engine::Component {
 public:
  static void Describe(Fields<PilotUpgradePanel>& f);
  // To be called before SetData, which uses the handler without a check.
  void Initialize(Ref<IItemHandler> handler);

  void SetData(const ItemData& pilot);

 private:
  // An empty next means that there is no further step, and the pilot's own stats are then listed
  // alone.
  void ShowStep(const ItemData& pilot, const std::optional<ItemData>& next);
  static void ReportOddities(const ItemData& pilot, const crafting::ShardStanding& standing);
  void OnPilotUnlockButtonClick();
  void OnPilotUpgradeButtonClick();

  Ref<data::UiAssetService> _assets;
  Ref<crafting::ICraftingService> _crafting;
  Ref<IGameItemService> _catalogue;
  Ref<backend::ITransactionController> _transactions;
  Ref<IItemHandler> _handler;

  Ref<engine::LocalizedText> _header;
  Ref<engine::Image> _portrait;
  Ref<engine::Label> _pilotName;
  Ref<engine::Label> _power;
  Ref<engine::Label> _powerDelta;
  Ref<ui::StarRatingMolecule> _stars;
  Ref<ui::ShardPanelMolecule> _shards;
  Ref<ui::StatsContainer> _stats;
  Ref<engine::Button> _unlock;
  Ref<ui::PurchaseButtonMolecule> _upgradePilot;
  Ref<engine::SceneObject> _atMaxLevel;

  // Belongs to the price on _upgradePilot, and is replaced only when a pilot with a shard standing
  // is shown.
  CostsData _costsData;

 public:
  using Services = engine::Injected<&PilotUpgradePanel::_assets, &PilotUpgradePanel::_crafting,
                                    &PilotUpgradePanel::_catalogue, &PilotUpgradePanel::_transactions>;
};

}  // namespace corvane::items
