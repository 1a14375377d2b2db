#pragma once

#include <optional>

#include "engine/render/rect.h"
#include "engine/scene/component.h"

namespace corvane::tutorial {

/// Marks what the player must see while the tutorial speaks, as the dialogue's box keeps clear of labels and icons: a
/// tile of the world that a line asks the player to drag a guard onto, say, or a picture too big to read as an icon.
class KeptInSight final : public engine::Component {
 public:
  static void Describe(Fields<KeptInSight>&) {}

  /// In pixels: an interface object's rectangle; for an object of the world, the box on the screen around what it and
  /// its children draw, as the camera that draws them sees it: the main camera, else the front one whose layers hold
  /// it. Empty when nothing of it is drawn in front of one.
  std::optional<engine::Rect> ScreenArea() const;
};

}  // namespace corvane::tutorial
