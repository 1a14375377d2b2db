/*
 * Runs a loop that waits, then submits the squad if it was modified and the callback agrees.
 */
#include "game/guards/equipment/periodic_squad_submission.h"

#include <algorithm>

#include "core/waits.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::guards {

void PeriodicSquadSubmission::Start(double intervalSeconds, Callback<bool()> mayStore) {
  _intervalSeconds = std::max(intervalSeconds, MinimumIntervalSeconds);
  _mayStore = std::move(mayStore);
  _isActive = true;
  // A stopped run ends only after its current wait, so a restart before then revives it instead of
  // adding a second loop.
  if (_run.IsDone()) _run = Run();
}

Async<> PeriodicSquadSubmission::Run() {
  while (_isActive) {
    co_await Delay(_intervalSeconds);
    if (_isActive && _squads->IsSquadModified() && _mayStore()) _squads->SubmitTemplateSquad(_squads->Squad());
  }
}

}  // namespace corvane::guards
