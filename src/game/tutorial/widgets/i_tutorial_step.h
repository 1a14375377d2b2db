#pragma once

#include "core/callback.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::tutorial {

/// A chain of sub-steps bound to one phase of the tutorial.
class ITutorialStep {
 public:
  virtual ~ITutorialStep() = default;

  virtual ETutorialState State() const = 0;
  /// Runs the sub-steps in order and then calls `onComplete`. Ignored once begun or completed, and outside its phase.
  virtual void Begin(Callback<void()> onComplete) = 0;
  virtual bool IsCompleted() const = 0;
};

}  // namespace corvane::tutorial
