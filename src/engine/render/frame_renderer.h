#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/frame_plan.h"
#include "engine/render/rect.h"
#include "engine/render/smoothing_governor.h"

namespace corvane::engine {

class Window;

/// Draws FramePlans into a window: the cameras, post-processing, then the interface and the cameras that lie over it.
/// Everything that the graphics driver holds for the game ends with it. Owned by the RenderSystem; main thread only.
class FrameRenderer {
 public:
  /// Starts the window's graphics, which must outlive this. Throws GraphicsUnavailable.
  explicit FrameRenderer(Window& window);
  ~FrameRenderer();

  /// Unless told how, smooths edges as well as the machine can afford. A scale other than 1 draws off screen, at that
  /// many times the window's size (as far as the driver allows) with the interface enlarged to match: for pictures.
  /// In a window, `part` (pixels from the bottom left) is all that has changed since the last frame drawn there: the
  /// rest is kept from it. With a part, all that is painted before `firstChange` is as in that frame too. A
  /// `stillWorld` is shown as it was drawn in the first frame of a row that asked for it. `pieces`, where given, are
  /// rectangles within the part that do not overlap and hold all of it that changed.
  FrameStatistics Draw(const FramePlan& plan, std::optional<Antialiasing> antialiasing = std::nullopt, float scale = 1,
                       std::optional<Rect> part = std::nullopt, PaintingPoint firstChange = {}, bool stillWorld = false,
                       std::span<const Rect> pieces = {});
  /// What was drawn last. In a visible window, ask before it is presented.
  Bitmap ReadPicture() const;
  /// Returns when the driver has finished drawing; for measuring.
  void Finish() const;
  /// How many objects the driver holds for the game.
  int GpuObjectCount() const;
  /// How long the driver took over the newest drawing whose time has come back, in milliseconds; none before then,
  /// where the driver cannot time its work, or for drawings made while no FrameTimingHold was held.
  std::optional<double> GpuMilliseconds();
  bool CanTimeTheDriver() const;

 private:
  struct Passes;

  FrameStatistics DrawWith(const FramePlan& plan, Antialiasing antialiasing, float scale, std::optional<Rect> part,
                           PaintingPoint firstChange, bool stillWorld, std::span<const Rect> pieces);
  glm::ivec2 TargetSize(float scale) const;

  Window& _window;
  SmoothingGovernor _governor;
  std::unique_ptr<Passes> _passes;
};

}  // namespace corvane::engine
