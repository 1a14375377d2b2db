/*
 * Joins two operations on the same list of stacks: a dismantle whose outcome arrives
 * asynchronously, and a const estimate that is returned at once. The service owns none of its
 * collaborators and keeps them as references.
 */
#pragma once

#include <vector>

#include "core/async.h"
#include "core/object.h"
#include "game/app/app_fwd.h"
#include "game/crafting/i_dismantling_service.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/i_inventory_modifier.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::crafting {

class IBackendCraftingModule;

/// Turns surplus equipment into materials, and estimates the yield beforehand. A service.
class DismantlingService final : public Object, public IDismantlingService, public items::IInventoryModifier {
 public:
  // The module, sync, catalogue, equipment and audio objects must outlive the service, because it
  // stores plain references to them. The inventory controller has no member here, so code outside
  // the constructor can't reach it.
  DismantlingService(IBackendCraftingModule& module, data::ICloudSyncController& sync,
                     items::IInventoryController& inventory, items::IGameItemService& catalogue,
                     guards::IEquipmentController& equipment, app::IAudioController& audio);

  Async<Refusal> Dismantle(std::vector<items::ItemData> stacks) override;
  ResultsPreviewCalculation CalculateRewards(const std::vector<items::ItemData>& stacks) const override;

 private:
  bool IsDismantleInvalid(const std::vector<items::ItemData>& stacks) const;

  IBackendCraftingModule& _module;
  data::ICloudSyncController& _sync;
  items::IGameItemService& _catalogue;
  guards::IEquipmentController& _equipment;
  app::IAudioController& _audio;
};

}  // namespace corvane::crafting
