#pragma once

#include <vector>

#include "core/async.h"
#include "core/signal_bus.h"

namespace corvane {
class Container;
namespace tutorial {
class IFTUEController;
}
}  // namespace corvane

namespace corvane::app {

class IGSInitialize;
class IViewController;

/// Starts the services that need the signed-in account: the blocking ones, then the lounge, then the rest. A service,
/// since it runs on after the account-load screen is gone.
class AccountInitializer final : public Object {
 public:
  /// Failed blocking starts that are tried again, over all services.
  static constexpr int RetryAttemptCap = 3;

  AccountInitializer(Container& container, SignalBus& signalBus, tutorial::IFTUEController& tutorial,
                     IViewController& views);

  Async<> InitializeAsync();

  /// The share of the blocking services that stand.
  Event<float> Progressed;

 private:
  using Services = std::vector<Ref<IGSInitialize>>;

  Services ByPriority(bool blocking) const;
  Async<bool> StartBlocking();
  void GiveUp();
  void GoToLounge();

  Container& _container;
  SignalBus& _signalBus;
  tutorial::IFTUEController& _tutorial;
  IViewController& _views;
};

}  // namespace corvane::app
