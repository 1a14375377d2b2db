/*
 * Keeps the blocker up while counted requests are open, with one counter for device activity and
 * one for the backend. Signals raise and lower the counters, and the tick ends a burst that lasts
 * too long. The spinner is handled apart from the counting, by the name of the caller that hid it.
 */
#include "game/ui/handheld_activity_controller.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "game/ui/blocker.h"

namespace corvane::ui {
namespace {

constexpr double DeviceLimitSeconds = 2;
constexpr double BackendLimitSeconds = 5;

}  // namespace

HandheldActivityController::HandheldActivityController(SignalBus& bus, Ref<Blocker> blocker)
    : _blocker(std::move(blocker)) {
  _blocker->SetActive(false);
  bus.Subscribe(this, &HandheldActivityController::SetActivityState);
}

bool HandheldActivityController::IsBlocking() const {
  return _blocker && _blocker->Node().ActiveSelf();
}

void HandheldActivityController::SetActivityState(const BlockerSignal& signal) {
  if (!_blocker) return;
  if (signal.Status == BlockerStatus::Loading) {
    if (!signal.ShowGraphic) {
      _hideCaller = signal.Caller;
      _blocker->ShowSpinner(false);
    }
    if (signal.IgnoreBlocker) return;
    // Only the first request of a burst sets the start, so later ones do not extend the time.
    if (!_burstStart) _burstStart = Time::UnscaledElapsed();
    Count(signal.Source, 1);
  } else {
    // An end that says it was not counted lowers nothing, or it would lift the blocker of a request still open.
    if (!signal.IgnoreBlocker) Count(signal.Source, -1);
    // Only the last caller that hid the spinner can bring it back, and a blank name never matches.
    if (signal.ShowGraphic && !IsBlank(_hideCaller) && _hideCaller == signal.Caller) _blocker->ShowSpinner(true);
  }
  _blocker->Node().SetAsLastSibling();
  _blocker->SetActive(_activityRequests + _backendRequests > 0);
}

void HandheldActivityController::Count(BlockerSource source, int change) {
  // Stopping at zero keeps an end that arrives after a reset from cancelling out the next request.
  if (source != BlockerSource::Backend) _activityRequests = std::max(0, _activityRequests + change);
  if (source != BlockerSource::Device) _backendRequests = std::max(0, _backendRequests + change);
}

double HandheldActivityController::Limit() const {
  // The limits add up: 2 s for device, 5 s for backend, 7 s for both. If the backend answers at 4
  // s while a device request is open, the limit falls to 2 s and the next tick ends the burst.
  return (_activityRequests > 0 ? DeviceLimitSeconds : 0) + (_backendRequests > 0 ? BackendLimitSeconds : 0);
}

// With nothing open the limit is 0, so a finished burst is cleared here as well. After a timeout
// the counters are reset first, and the blocker goes down on the following tick.
void HandheldActivityController::Tick() {
  if (!_burstStart) {
    if (IsBlocking()) _blocker->SetActive(false);
  } else if (Time::UnscaledElapsed() - *_burstStart >= Limit()) {
    _activityRequests = _backendRequests = 0;
    _burstStart.reset();
  }
}

}  // namespace corvane::ui
