#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/gpu_device.h"

namespace corvane::engine {

/// Measures how long the graphics driver works on each frame, with its timer queries. A frame's time comes back some
/// frames later, never waited for: `Latest` is that of the newest frame whose time has arrived. A driver without
/// timers, and a frame that the driver could not time faithfully (it was interrupted), give none. Owned by the
/// FrameRenderer; main thread, within the window's context.
class GpuTimer {
 public:
  explicit GpuTimer(GpuDevice& device);

  bool IsAvailable() const { return _isAvailable; }
  /// Around the drawing of one frame. Not nested.
  void Begin();
  void End();
  /// In place of Begin, for a frame that is not timed: what is still to come back is taken in, and no time is the
  /// latest until a timed frame's comes back.
  void Pause();
  /// In milliseconds.
  std::optional<double> Latest();

 private:
  /// Frames in flight: a driver is seldom further behind than this, and a slot still busy is skipped.
  static constexpr int Depth = 4;

  struct Slot {
    GpuHandle Query;
    bool Pending = false;
  };

  void Collect();

  std::array<Slot, Depth> _slots;
  int _next = 0;
  bool _measuring = false;
  bool _isAvailable = false;
  std::optional<double> _latest;
};

}  // namespace corvane::engine
