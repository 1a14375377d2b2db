#pragma once

#include <string>

#include "core/ref.h"
#include "engine/engine_fwd.h"

namespace corvane::ui {

/// The side of the bubble that carries the arrow: with Up, the bubble hangs below its target.
enum class ArrowDirection { Up, Down, Left, Right };

/// The request for a speech bubble at a control. Known as `Tooltip::Signal`.
struct TooltipSignal {
  std::string Message;
  ArrowDirection Direction = ArrowDirection::Up;
  Ref<engine::RectTransform> Target;
  /// Otherwise its line is red.
  bool IsBlue = true;
};

}  // namespace corvane::ui
