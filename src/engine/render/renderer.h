#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/enlisted.h"

namespace corvane::engine {

class RenderQueue;

/// A component that shows in the world. While it is enabled, every camera whose mask has its object's layer asks it
/// for its geometry. Headless frames are not drawn, so Submit must not be where anything moves on.
class Renderer : public Enlisted<Renderer> {
 public:
  /// Adds the geometry as seen from queue.View(). Must not enable, disable or destroy anything.
  virtual void Submit(RenderQueue& queue) = 0;
  /// A box around what is drawn, by which cameras skip it. Without one it is never skipped.
  virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }

  /// Whether any camera has it in view now.
  bool IsVisible() const;
};

}  // namespace corvane::engine
