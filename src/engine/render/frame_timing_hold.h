#pragma once

namespace corvane::engine {

/// While one is held, the renderer times the graphics driver's work on each frame, for the GPU time of
/// RenderSystem::LatestFrameTiming; while none is, it does not. A driver's timers are not free: a software driver
/// then works through every part of the picture, and wakes all its threads, for each frame that changes a little, so
/// that they would take a third of what a still screen costs. Each copy holds too, until it goes.
class FrameTimingHold {
 public:
  FrameTimingHold();
  FrameTimingHold(const FrameTimingHold& other);
  FrameTimingHold& operator=(const FrameTimingHold&) = default;
  ~FrameTimingHold();

  static bool IsAnyHeld();
};

}  // namespace corvane::engine
