#pragma once

#include <string>

namespace corvane::tutorial {

/// Sets the flags of a tutorial animation by name, for a screen that knows its own layout.
class ITutorialAnimationTriggerSelector {
 public:
  virtual ~ITutorialAnimationTriggerSelector() = default;

  /// Only flags that the selector lists are set.
  virtual void ChangeTrigger(const std::string& key, bool value) = 0;
};

}  // namespace corvane::tutorial
