#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/cancellation.h"
#include "core/core_fwd.h"
#include "core/signal_bus.h"
#include "game/tutorial/tutorial_fwd.h"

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

  /// Ends, without signals, at its next test or frame wait once `token` is cancelled.
  Async<> InitializeAsync(CancellationToken token = {});

  /// The share of the blocking services that stand.
  Event<float> Progressed;

 private:
  using Services = std::vector<Ref<IGSInitialize>>;

  Services ByPriority(bool blocking) const;
  /// Whether all stand; none once the token is found cancelled.
  Async<std::optional<bool>> StartBlocking(CancellationToken token);
  void GiveUp();
  void GoToLounge();

  Container& _container;
  SignalBus& _signalBus;
  tutorial::IFTUEController& _tutorial;
  IViewController& _views;
};

}  // namespace corvane::app
