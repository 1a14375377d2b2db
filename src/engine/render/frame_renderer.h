#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/frame_plan.h"

namespace corvane::engine {

class Window;

/// How the edges of models are smoothed.
enum class Antialiasing : uint8_t {
  /// Multisampling, except on a software driver, which gets the filter.
  Automatic,
  None,
  /// A filter over the finished picture.
  Filter,
  Multisampling,
};

/// Draws FramePlans into a window: the cameras, post-processing, then the interface and the cameras that lie over it.
/// Everything that the graphics driver holds for the game ends with it. Owned by the RenderSystem; main thread only.
class FrameRenderer {
 public:
  /// Starts the window's graphics, which must outlive this. Throws GraphicsUnavailable.
  explicit FrameRenderer(Window& window);
  ~FrameRenderer();

  FrameStatistics Draw(const FramePlan& plan, Antialiasing antialiasing = Antialiasing::Automatic);
  /// What was drawn last. In a visible window, ask before it is presented.
  Bitmap ReadPicture() const;
  /// Returns when the driver has finished drawing; for measuring.
  void Finish() const;
  /// How many objects the driver holds for the game.
  int GpuObjectCount() const;

 private:
  struct Passes;

  Window& _window;
  std::unique_ptr<Passes> _passes;
};

}  // namespace corvane::engine
