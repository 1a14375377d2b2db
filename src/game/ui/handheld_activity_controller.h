#pragma once

#include <optional>
#include <string>

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/ref.h"
#include "game/ui/blocker_signal.h"

namespace corvane::ui {

class Blocker;

/// Counts the open requests that `Blocker::Signal` reports, and shows the blocker while there are any. A burst that
/// outlasts its time limit is given up, so that a lost answer cannot lock the game. A service, bound as itself.
class HandheldActivityController final : public Object, public ITickable {
 public:
  HandheldActivityController(SignalBus& bus, Ref<Blocker> blocker);

  bool IsBlocking() const;
  void Tick() override;

 private:
  void SetActivityState(const BlockerSignal& signal);
  void Count(BlockerSource source, int change);
  double Limit() const;

  Ref<Blocker> _blocker;
  int _activityRequests = 0;
  int _backendRequests = 0;
  std::optional<double> _burstStart;
  std::string _hideCaller;
};

}  // namespace corvane::ui
