#pragma once

#include <string>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/object.h"
#include "core/random.h"
#include "game/backend/result.h"

namespace corvane::devtools {

/// Fails backend requests on purpose: about one in ten, a second after it is asked, with a made-up error that the
/// player sees as a real one. Inactive until its debug button is pressed. A service of development builds.
class RequestBreaker final : public Object {
 public:
  static constexpr double LongestPause = 3.0;
  static constexpr double FailureDelay = 1.0;
  /// Of a draw from 0 to 100, those below fail.
  static constexpr double FailingBelow = 10.0;

  RequestBreaker(Random random, SignalBus& bus);

  bool IsActive = false;

  /// Offers the debug panel the button that activates it.
  void Register();
  /// Whether this request is to fail, whatever `IsActive` says; `pause` is for the caller to wait first. A failure
  /// reaches `onError` one second later.
  bool DidRequestFail(backend::OnError onError, std::string requestType, double& pause);

 private:
  Async<> TriggerFailedResponse(backend::OnError onError, std::string requestType);

  SignalBus& _bus;
  Random _random;
};

}  // namespace corvane::devtools
