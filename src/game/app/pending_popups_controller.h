#pragma once

#include <vector>

#include "core/async.h"
#include "core/dependency.h"
#include "core/signal_bus.h"
#include "game/app/i_view_controller.h"
#include "game/app/lounge_popup.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::app {

/// Shows what the player is owed on arriving in the lounge, one popup at a time. A service.
class PendingPopupsController final : public Object {
 public:
  PendingPopupsController(Ref<Container> container, tutorial::IFTUEController& tutorial, Lazy<IViewController> views);

  /// Shows the first popup that is pending. During the tutorial, it does so when that ends.
  void ShowPendingPopups();

 private:
  void OnTutorialExited();

  Ref<Container> _container;
  tutorial::IFTUEController& _tutorial;
  Lazy<IViewController> _views;
  bool _waitingForTutorialToFinish = false;
};

}  // namespace corvane::app
