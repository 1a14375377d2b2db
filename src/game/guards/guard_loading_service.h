#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/lifecycle.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/model/guard_table.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::guards {

/// The pool of every guard model that the game shows. A service, bound as itself and as its interface.
class GuardLoadingService final : public Object,
                                  public IGuardLoadingService,
                                  public IInitializable,
                                  public IDisposable {
 public:
  explicit GuardLoadingService(items::IGameItemService& gameItemService);

  void Initialize() override;
  void Dispose() override;

  Async<Guard> Get(items::GSItem item, Setup setup) override;
  Async<Guard> Get(items::ItemData item, Setup setup) override;
  Async<std::vector<Guard>> Get(std::vector<items::GSItem> entries, Setup setup, bool busOnly) override;
  Async<std::vector<Guard>> Get(std::vector<items::ItemData> squad, Setup setup, bool busOnly) override;

  bool IsSameModel(int itemId, const items::GSItem& item) const override;

  void CacheActive(const Guard& guard) override;
  void CacheAllActive() override;
  void ClearAllCached() override;
  void Release(const Guard& guard) override;
  void Release(const std::vector<Guard>& guards) override;

 private:
  struct Model {
    GuardTableRow Row;
    /// Parked and lent alike.
    std::vector<Guard> Instances;
  };

  Async<> InitializeAsync();
  Guard Lend(const items::GSItem& item, Setup setup, bool busOnly, const std::vector<Guard>& taken);
  Guard Create(Model& model);
  bool IsParked(const battle::IGuardObject& guard) const;
  std::vector<Guard> LiveGuards();

  items::IGameItemService& _gameItemService;
  /// By model id; empty until the first request.
  std::map<std::string, Model> _assets;
  /// The inactive parent of the parked guards.
  Ref<engine::SceneObject> _bus;
};

}  // namespace corvane::guards
