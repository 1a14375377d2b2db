#pragma once

#include <vector>

#include "core/async.h"
#include "core/object.h"
#include "game/crafting/model/dismantle_estimate.h"
#include "game/items/i_inventory_modifier.h"
#include "game/items/model/item_data.h"

namespace corvane::app {
class IAudioController;
}
namespace corvane::data {
class ICloudSyncController;
}
namespace corvane::guards {
class IEquipmentController;
}
namespace corvane::items {
class IGameItemService;
class IInventoryController;
}  // namespace corvane::items

namespace corvane::crafting {

class IBackendCraftingModule;

/// Turns surplus equipment into materials, and estimates the yield beforehand. A service, bound as its own type.
class DismantlingService final : public Object, public items::IInventoryModifier {
 public:
  /// The most stacks in one request.
  static constexpr int MaxDismantle = 20;

  DismantlingService(IBackendCraftingModule& module, data::ICloudSyncController& sync,
                     items::IInventoryController& inventory, items::IGameItemService& catalogue,
                     guards::IEquipmentController& equipment, app::IAudioController& audio);

  /// Each entry's count is the pieces to take. It shows no message: on false nothing has changed, and on true the
  /// caller empties its hopper. The yield arrives as cached rewards of the transaction controller.
  Async<bool> Dismantle(std::vector<items::ItemData> stacks);
  ResultsPreviewCalculation CalculateRewards(const std::vector<items::ItemData>& stacks) const;

 private:
  bool IsDismantleInvalid(const std::vector<items::ItemData>& stacks) const;

  IBackendCraftingModule& _module;
  data::ICloudSyncController& _sync;
  items::IGameItemService& _catalogue;
  guards::IEquipmentController& _equipment;
  app::IAudioController& _audio;
};

}  // namespace corvane::crafting
