#pragma once

#include "core/lifecycle.h"
#include "core/log.h"
#include "core/signal_bus.h"

namespace corvane::app {

/// Turns an exception that reaches the log into the notice that restarts the game, and answers low memory. A service.
class ApplicationController final : public Object, public IInitializable, public IDisposable {
 public:
  explicit ApplicationController(SignalBus& signalBus);

  void Initialize() override;
  void Dispose() override;

 private:
  void OnLogMessage(const LogMessage& message);
  void ShowRestartNotice();
  void OnLowMemory() const;

  SignalBus& _signalBus;
  /// One notice is enough: a fault in an update would otherwise raise one every frame.
  bool _noticeIsDue = false;
};

}  // namespace corvane::app
