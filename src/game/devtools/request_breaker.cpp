/*
 * Decides by chance whether a request fails and plays out the failure. `DidRequestFail` answers
 * its caller at once, while `TriggerFailedResponse` runs on by itself and later shows the notice,
 * calls the error handler and fires the blocker signal, in that order.
 */
#include "game/devtools/request_breaker.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "core/waits.h"
#include "game/backend/i_request_watch.h"
#include "game/devtools/debug_panel.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::devtools {

RequestBreaker::RequestBreaker(Random random, SignalBus& bus) : _bus(bus), _random(random) {}

void RequestBreaker::Register() {
  _bus.Fire(DebugPanel::Signal{
      {{.group = DebugPanel::Errors, .text = "Activate", .description = "Break requests", .onClick = {this, [this] {
                                                                                                        IsActive = true;
                                                                                                      }}}}});
}

bool RequestBreaker::DidRequestFail(backend::OnError onError, std::string requestType, double& pause) {
  // Set before the failure draw, so the caller gets a pause for both answers.
  pause = _random.NextDouble() * LongestPause;
  // A draw of 0.07 becomes 7 and fails; 0.10 becomes 10 and passes, as the bound itself is
  // excluded.
  if (_random.NextDouble() * 100.0 >= FailingBelow) return false;
  TriggerFailedResponse(std::move(onError), std::move(requestType)).Forget();
  return true;
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Async<> RequestBreaker::TriggerFailedResponse(backend::OnError onError, std::string requestType) {
  co_await DelayUnscaled(FailureDelay);
  const backend::GSError error{fmt::format("{}{} failed.", backend::IRequestWatch::DeliberateFailure, requestType),
                               "This was randomly selected for failure. "};
  _bus.Fire(ui::NoticePopupSignal::FromError(error));
  if (onError) onError(error);
  _bus.Fire(ui::BlockerSignal{.Source = ui::BlockerSource::Backend,
                              .Status = ui::BlockerStatus::Failed,
                              .Caller = "RequestBreaker",
                              .IgnoreBlocker = false,
                              .ShowGraphic = true});
}

}  // namespace corvane::devtools
