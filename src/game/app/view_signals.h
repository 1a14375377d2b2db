#pragma once

#include <any>

#include "game/app/model/states.h"

namespace corvane::app {

/// What a request hands to the screen that it opens. Read it with `std::any_cast<T>(&data)`: null when it is no `T`.
using ViewData = std::any;

/// The only way to another screen: `bus.Fire(ChangeViewSignal{States::Shop})`. Dropped while a switch is under way.
struct ChangeViewSignal {
  States State = States::None;
  ViewData Data;
  /// Leaves the current screen without its confirmation.
  bool Force = false;
  bool BypassLoadingPanel = false;
};

/// The account's load has begun, or has ended, well or not. While it runs, the screens hold data that is gone or not
/// yet come, and only those of the sign-in and of the load itself are shown.
struct AccountLoadingSignal {
  bool Loading = false;
};

/// A switch has completed.
struct ViewChangedSignal {
  States State = States::None;
};

}  // namespace corvane::app
