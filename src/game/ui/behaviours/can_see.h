#pragma once

#include "engine/scene/component.h"

namespace corvane::ui {

/// Tells whether any camera has the renderer on its object in view.
class CanSee final : public engine::Component {
 public:
  bool IsSeen() const;
};

}  // namespace corvane::ui
