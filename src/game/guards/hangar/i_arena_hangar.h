#pragma once

#include <vector>

#include "core/async.h"
#include "core/ref.h"

namespace corvane::guards {

/// The hangar's stage for the guards of the arena's positions.
class IArenaPlatform {
 public:
  virtual ~IArenaPlatform() = default;

  /// Holds a guard for each of these item ids, and appears with one of them. It ends once that one is built; the others
  /// follow, one a frame.
  virtual Async<> InitializeAsync(std::vector<int> guardIds, int guardToActivate) = 0;
  /// Shows one of the held guards, or none. One of the same model stays as it stands.
  virtual void SwitchToGuard(int itemId) = 0;
  /// Gives the stage back to the hangar's cells.
  virtual void Disable() = 0;
};

/// The hangar as the arena screen uses it: it turns to the arena's stage while that screen shows.
class IArenaHangar {
 public:
  virtual ~IArenaHangar() = default;

  virtual void SetToArenaState() = 0;
  virtual void SetToHangarState() = 0;
  virtual Ref<IArenaPlatform> ArenaPlatform() const = 0;
};

}  // namespace corvane::guards
