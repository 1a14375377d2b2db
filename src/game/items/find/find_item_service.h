#pragma once

#include <limits>
#include <optional>

#include "core/container.h"
#include "core/object.h"
#include "game/app/i_gs_initialize.h"
#include "game/challenges/challenges_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/items/model/item_location.h"

namespace corvane::items {

class IGameItemService;

/// Whether the index may be built once the catalogue and the synced data are in: when none of the services it reads is
/// still starting. One that failed to start counts as settled, so that the index does not wait for it for ever; one
/// still starting would leave its part out of the index for the whole run.
bool AreSourcesSettled(std::initializer_list<const app::IGSInitialize*> sources);

/// Knows where each shard and material can be obtained. A service. It builds its index once, on a worker, after the
/// other services have started, and does not follow later changes.
class FindItemService final : public Object, public app::IGSInitialize {
 public:
  FindItemService(IGameItemService& catalogue, data::ICloudSyncController& sync, Lazy<economy::IShopController> shop,
                  Lazy<challenges::IChallengeController> challenges, Lazy<challenges::ICalendarController> calendar);

  int Priority() const override { return std::numeric_limits<int>::max(); }
  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  /// None for any other item, and until the index is built.
  std::optional<ItemLocation> Find(int itemId);

 private:
  ItemLocationSources CopySources();

  IGameItemService& _catalogue;
  data::ICloudSyncController& _sync;
  Lazy<economy::IShopController> _shop;
  Lazy<challenges::IChallengeController> _challenges;
  Lazy<challenges::ICalendarController> _calendar;

  std::map<int, ItemLocation> _index;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::items
