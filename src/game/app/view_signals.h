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

/// A switch has completed.
struct ViewChangedSignal {
  States State = States::None;
};

}  // namespace corvane::app
