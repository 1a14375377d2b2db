#pragma once

#include "core/async.h"

namespace corvane::app {

/// A service that needs the signed-in account to start. Derive the service's interface from this one: the account load
/// starts each bound contract that does, so a service must answer a repeated start itself.
class IGSInitialize {
 public:
  virtual ~IGSInitialize() = default;

  /// Lower starts earlier.
  virtual int Priority() const { return 0; }
  virtual bool IsInitialized() const = 0;
  virtual bool IsInitializing() const = 0;
  /// Whether the lounge waits for this start.
  virtual bool IsBlocking() const = 0;
  /// Whether it succeeded. A blocking start that did not is tried again.
  virtual Async<bool> InitializeAsync() = 0;
};

}  // namespace corvane::app
