#pragma once

#include <vector>

#include "core/async.h"
#include "core/ref.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/items/model/item_data.h"

namespace corvane::guards {

/// The pool of every guard model that the game shows.
///
/// A guard that `Get` gives is active, clean, and stands on the origin without a parent. The caller places it
/// (`PlaceOn`), and gives it back with `CacheActive` before its own objects are destroyed.
class IGuardLoadingService {
 public:
  using Guard = Ref<battle::IGuardObject>;
  using Setup = battle::IGuardObject::Setup;

  virtual ~IGuardLoadingService() = default;

  /// A parked guard or a new one; empty for an item without a model. Waits only until the catalogue is loaded.
  virtual Async<Guard> Get(items::GSItem item, Setup setup) = 0;
  virtual Async<Guard> Get(items::ItemData item, Setup setup) = 0;
  /// A different guard for each item, in their order. Without `busOnly`, one that is shown elsewhere may be taken.
  virtual Async<std::vector<Guard>> Get(std::vector<items::GSItem> entries, Setup setup, bool busOnly) = 0;
  virtual Async<std::vector<Guard>> Get(std::vector<items::ItemData> squad, Setup setup, bool busOnly) = 0;

  virtual bool IsSameModel(int itemId, const items::GSItem& item) const = 0;

  /// Parks a guard. An empty reference is ignored.
  virtual void CacheActive(const Guard& guard) = 0;
  /// Parks every guard, shown or not.
  virtual void CacheAllActive() = 0;
  /// Destroys the parked guards.
  virtual void ClearAllCached() = 0;
  /// Destroys guards for good.
  virtual void Release(const Guard& guard) = 0;
  virtual void Release(const std::vector<Guard>& guards) = 0;
};

}  // namespace corvane::guards
