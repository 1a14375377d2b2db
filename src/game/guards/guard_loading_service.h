#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/lifecycle.h"
#include "game/battle/playback/guard_object.h"
#include "game/guards/model/guard_table.h"
#include "game/items/model/item_data.h"

namespace corvane::items {
class IGameItemService;
}

namespace corvane::guards {

/// The pool of every guard model that the game shows. A service, bound as itself.
///
/// A guard that `Get` gives is active, clean, and stands on the origin without a parent. The caller places it
/// (`PlaceOn`), and gives it back with `CacheActive` before its own objects are destroyed.
class GuardLoadingService final : public Object, public IInitializable, public IDisposable {
 public:
  using Guard = Ref<battle::GuardObject>;
  using Setup = battle::GuardObject::Setup;

  explicit GuardLoadingService(items::IGameItemService& gameItemService);

  void Initialize() override;
  void Dispose() override;

  /// A parked guard or a new one; empty for an item without a model. Waits only until the catalogue is loaded.
  Async<Guard> Get(items::GSItem item, Setup setup);
  Async<Guard> Get(items::ItemData item, Setup setup);
  /// A different guard for each item, in their order. Without `busOnly`, one that is shown elsewhere may be taken.
  Async<std::vector<Guard>> Get(std::vector<items::GSItem> entries, Setup setup, bool busOnly);
  Async<std::vector<Guard>> Get(std::vector<items::ItemData> squad, Setup setup, bool busOnly);

  bool IsSameModel(int itemId, const items::GSItem& item) const;

  /// Parks a guard. An empty reference is ignored.
  void CacheActive(const Guard& guard);
  /// Parks every guard, shown or not.
  void CacheAllActive();
  /// Destroys the parked guards.
  void ClearAllCached();
  /// Destroys guards for good.
  void Release(const Guard& guard);
  void Release(const std::vector<Guard>& guards);

 private:
  struct Model {
    GuardTableRow Row;
    /// Parked and lent alike.
    std::vector<Guard> Instances;
  };

  Async<> InitializeAsync();
  Guard Lend(const items::GSItem& item, Setup setup, bool busOnly, const std::vector<Guard>& taken);
  Guard Create(Model& model);
  bool IsParked(const battle::GuardObject& guard) const;
  std::vector<Guard> LiveGuards();

  items::IGameItemService& _gameItemService;
  /// By model id; empty until the first request.
  std::map<std::string, Model> _assets;
  /// The inactive parent of the parked guards.
  Ref<engine::SceneObject> _bus;
};

}  // namespace corvane::guards
