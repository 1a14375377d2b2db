#pragma once

#include "core/async.h"
#include "core/callback.h"
#include "core/object.h"
#include "core/ref.h"

namespace corvane::guards {

class ISquadController;

/// Stores the template squad every interval while a screen edits it: when it was modified, and the screen lets it.
/// One run at a time; a screen starts it when it shows and stops it when it goes.
class PeriodicSquadSubmission final : public Object {
 public:
  static constexpr double MinimumIntervalSeconds = 10;

  explicit PeriodicSquadSubmission(Ref<ISquadController> squads) : _squads(std::move(squads)) {}

  /// `mayStore` is asked after each wait. A second start while one runs only takes the new settings.
  void Start(double intervalSeconds, Callback<bool()> mayStore);
  void Stop() { _isActive = false; }
  bool IsRunning() const { return !_run.IsDone(); }

 private:
  Async<> Run();

  Ref<ISquadController> _squads;
  double _intervalSeconds = MinimumIntervalSeconds;
  Callback<bool()> _mayStore;
  bool _isActive = false;
  Async<> _run;
};

}  // namespace corvane::guards
