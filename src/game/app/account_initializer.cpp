/*
 * Starts the services of an account in two passes, each in order of priority. The blocking ones
 * come first and share one allowance of retries; once they stand, the views are preloaded, the
 * player is sent on, and the other services start one by one behind that. When the allowance is
 * used up, a notice that offers only to quit takes the place of all this. The token is tested
 * again after the long waits, so a cancelled load does not go on to open views.
 */
#include "game/app/account_initializer.h"

#include <map>
#include <optional>

#include <boost/core/demangle.hpp>

#include "core/container.h"
#include "core/log.h"
#include "core/waits.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/control.h"
#include "game/app/i_gs_initialize.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::app {
namespace {

constexpr Logger LoadLog("ACCOUNT LOAD DATA: ");

std::string NameOf(const IGSInitialize& service) {
  const std::string name = boost::core::demangle(typeid(service).name());
  // Keeps what follows the last colon: "a::b::Name" gives "Name". Without a colon, npos + 1 wraps
  // to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

ui::BlockerSignal Blocking(ui::BlockerStatus status) {
  return {.Source = ui::BlockerSource::Device,
          .Status = status,
          .Caller = "AccountInitializer",
          .ShowGraphic = status != ui::BlockerStatus::Loading};
}

/// A frame's wait that a cancelled token ends, with a cancellation.
Async<> FrameTiedTo(CancellationToken token) {
  // Tied on before the wait, so that a cancellation during the frame ends it.
  co_await CancelWith(std::move(token));
  co_await corvane::NextFrame();
}

}  // namespace

AccountInitializer::AccountInitializer(Container& container, SignalBus& signalBus, tutorial::IFTUEController& tutorial,
                                       IViewController& views)
    : _container(container), _signalBus(signalBus), _tutorial(tutorial), _views(views) {}

Async<> AccountInitializer::InitializeAsync(CancellationToken token) {
  LoadLog.Info("InitializeAsync");
  // Until the lounge, or for good when the load gives up: the quit of its notice is then the only way on.
  _signalBus.Fire(AccountLoadingSignal{true});
  _signalBus.Fire(Blocking(ui::BlockerStatus::Loading));
  if (token.IsCancelled()) co_return;
  // Three outcomes: empty for a cancelled load, which ends in silence, false for used-up retries,
  // and true when all stand.
  const std::optional<bool> started = co_await StartBlocking(token);
  if (!started) co_return;
  if (!*started) co_return GiveUp();

  if (token.IsCancelled()) co_return;
  co_await _views.PreloadViews(States::None);
  if (token.IsCancelled()) co_return;
  // The blocker stays up through the preload and is lifted just before the move to the lounge.
  _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
  GoToLounge();

  for (const Ref<IGSInitialize>& service : ByPriority(false)) {
    if (token.IsCancelled()) {
      LoadLog.Info("Initialize Cancel Requested");
      co_return;
    }
    LoadLog.Info("Initializing {}", NameOf(*service));
    // The result is not read: a service that reports failure here is not tried again and does not
    // hold up the next.
    co_await service->InitializeAsync();
    co_await FrameTiedTo(token);
  }
  if (token.IsCancelled()) {
    LoadLog.Info("Initialize Done Cancel Requested");
    co_return;
  }
  LoadLog.Info("Initialize Done");
  // The load is measured to its last start, made while the player is already in the lounge.
  BenchmarkController::EndWatch(BenchmarkController::Event_Keys::Track_ALD);
}

AccountInitializer::Services AccountInitializer::ByPriority(bool blocking) const {
  // Sorts by ascending priority and keeps equal ones in the order the container gave them: 5, 1, 5
  // becomes 1, 5, 5.
  std::multimap<int, Ref<IGSInitialize>> ordered;
  for (const Ref<IGSInitialize>& service : _container.ResolveContractsOf<IGSInitialize>()) {
    if (service->IsBlocking() == blocking) ordered.emplace(service->Priority(), service);
  }
  Services services;
  for (const auto& [priority, service] : ordered) services.push_back(service);
  return services;
}

Async<std::optional<bool>> AccountInitializer::StartBlocking(CancellationToken token) {
  const Services services = ByPriority(true);
  // Counted over all services, not for each: with a cap of 3, the first three failures lead to
  // another try and the fourth ends the load.
  int failures = 0;
  for (size_t index = 0; index < services.size();) {
    const Ref<IGSInitialize>& service = services[index];
    LoadLog.Info("InitializeAsync Loop {}", index);
    if (token.IsCancelled()) co_return std::nullopt;
    LoadLog.Info("Initializing Blocker: {}:{}", NameOf(*service), failures);
    if (co_await service->InitializeAsync()) {
      // The index moves on only after a success, so a failed service is the next one tried. Four
      // services report 0.25, 0.5, 0.75 and exactly 1.
      Progressed(static_cast<float>(++index) / static_cast<float>(services.size()));
      co_await FrameTiedTo(token);
    } else if (++failures > RetryAttemptCap) {
      LoadLog.Error("Initializing Blocker Failed: {} ", NameOf(*service));
      co_return false;
    }
  }
  co_return true;
}

// AccountLoadingSignal is not fired with false here, and the watch ends as well, so a failed load
// is also timed.
void AccountInitializer::GiveUp() {
  _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
  _signalBus.Fire(ui::NoticePopupSignal::OneButton({}, "Errors/initializeDataRequestCapReached", {}, &Control::Quit));
  BenchmarkController::EndWatch(BenchmarkController::Event_Keys::Track_ALD);
}

void AccountInitializer::GoToLounge() {
  LoadLog.Info("AccountLoadDataView GoToLounge called");
  _signalBus.Fire(AccountLoadingSignal{false});
  _signalBus.Fire(ui::LoadingPanelSignal{true});
  _tutorial.ContinueTutorial();
  // Asked only after ContinueTutorial, which may have set a tutorial going; in that case no move
  // to the lounge is fired.
  if (!_tutorial.TutorialIsInProgress()) _signalBus.Fire(ChangeViewSignal{States::Lounge});
}

}  // namespace corvane::app
