// What the screen controller needs of the areas above it.
#pragma once

#include "core/callback.h"
#include "game/app/model/states.h"

namespace corvane::app {

/// The screen of `States::Challenges`, which hosts the task lists as tabs.
class ITaskTabs {
 public:
  virtual ~ITaskTabs() = default;
  virtual void ActivateState(States state) = 0;
};

/// The component that fills the hangar scene (index 6).
class IHangar {
 public:
  virtual ~IHangar() = default;

  virtual bool IsHangarPopulated() const = 0;
  /// Puts the active squad's signature unit on its pedestal.
  virtual void Populate(Callback<void()> onPopulated) = 0;
  /// Gives back what it borrowed, before its scene is unloaded.
  virtual void Cleanup() = 0;
};

}  // namespace corvane::app
