#pragma once

#include "core/event.h"

namespace corvane::economy {

/// How the clips of the opening's timeline tell the screen where it stands. A clip is a <Custom> whose target is a
/// `SourceAnimationPlayableBehavior` with the `state` to report.
class SourceEventHub {
 public:
  enum class SourceAnimationState { StartedOpening, ContainerExploded, FinishedOpening };

  static Event<SourceAnimationState>& OnSourceAnimationStateChanged();
};

}  // namespace corvane::economy
