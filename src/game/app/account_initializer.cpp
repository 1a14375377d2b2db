#include "game/app/account_initializer.h"

#include <map>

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
  return name.substr(name.rfind(':') + 1);
}

ui::BlockerSignal Blocking(ui::BlockerStatus status) {
  return {.Source = ui::BlockerSource::Device,
          .Status = status,
          .Caller = "AccountInitializer",
          .ShowGraphic = status != ui::BlockerStatus::Loading};
}

}  // namespace

AccountInitializer::AccountInitializer(Container& container, SignalBus& signalBus, tutorial::IFTUEController& tutorial,
                                       IViewController& views)
    : _container(container), _signalBus(signalBus), _tutorial(tutorial), _views(views) {}

Async<> AccountInitializer::InitializeAsync() {
  LoadLog.Info("InitializeAsync");
  // Until the lounge, or for good when the load gives up: the quit of its notice is then the only way on.
  _signalBus.Fire(AccountLoadingSignal{true});
  _signalBus.Fire(Blocking(ui::BlockerStatus::Loading));
  if (!co_await StartBlocking()) co_return GiveUp();

  co_await _views.PreloadViews(States::None);
  _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
  GoToLounge();

  for (const Ref<IGSInitialize>& service : ByPriority(false)) {
    LoadLog.Info("Initializing {}", NameOf(*service));
    co_await service->InitializeAsync();
    co_await NextFrame();
  }
  LoadLog.Info("Initialize Done");
  // The load is measured to its last start, made while the player is already in the lounge.
  BenchmarkController::EndWatch(BenchmarkController::Event_Keys::Track_ALD);
}

AccountInitializer::Services AccountInitializer::ByPriority(bool blocking) const {
  std::multimap<int, Ref<IGSInitialize>> ordered;
  for (const Ref<IGSInitialize>& service : _container.ResolveContractsOf<IGSInitialize>()) {
    if (service->IsBlocking() == blocking) ordered.emplace(service->Priority(), service);
  }
  Services services;
  for (const auto& [priority, service] : ordered) services.push_back(service);
  return services;
}

Async<bool> AccountInitializer::StartBlocking() {
  const Services services = ByPriority(true);
  int failures = 0;
  for (size_t index = 0; index < services.size();) {
    const Ref<IGSInitialize>& service = services[index];
    LoadLog.Info("InitializeAsync Loop {}", index);
    LoadLog.Info("Initializing Blocker: {}:{}", NameOf(*service), failures);
    if (co_await service->InitializeAsync()) {
      Progressed(static_cast<float>(++index) / static_cast<float>(services.size()));
      co_await NextFrame();
    } else if (++failures > RetryAttemptCap) {
      LoadLog.Error("Initializing Blocker Failed: {} ", NameOf(*service));
      co_return false;
    }
  }
  co_return true;
}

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
  if (!_tutorial.TutorialIsInProgress()) _signalBus.Fire(ChangeViewSignal{States::Lounge});
}

}  // namespace corvane::app
