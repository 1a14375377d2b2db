#pragma once

#include "engine/ui/ui_component.h"

namespace corvane::engine {

/// Cuts the drawing and the hit tests of everything within the object to its upright rectangle.
class Mask final : public UiComponent {
 public:
  static void Describe(Fields<Mask>& f);

  /// The part that shows, in local space.
  Rect Opening() const { return Inset(GetRect().LocalRect(), _padding); }

 private:
  Insets _padding;
};

}  // namespace corvane::engine
