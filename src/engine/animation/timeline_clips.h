#pragma once

#include <optional>

#include "core/fields_fwd.h"

namespace corvane::engine {

/// Something that a `Timeline` does at a moment or over a stretch of its time. The timeline owns it. The kinds are
/// listed in docs/animation.md.
class TimelineClip {
 public:
  static void Describe(Fields<TimelineClip>& f);
  virtual ~TimelineClip() = default;

  /// A moment is only entered, and only when playing passes it: never by a jump in time.
  virtual bool IsMoment() const { return false; }
  virtual void OnTimelineStarted() {}
  virtual void Enter() {}
  /// Each frame within the clip, with the share of it that has passed; a last time at its end.
  virtual void Show(float /*progress*/) {}
  virtual void Exit() {}
  virtual void OnTimelineStopped() {}

  float At = 0;
  /// Without one, the clip lasts until the timeline ends.
  std::optional<float> Length;
};

/// A component that a timeline's <Custom> clip drives.
class ITimelineBehaviour {
 public:
  virtual ~ITimelineBehaviour() = default;

  virtual void OnTimelineStarted() {}
  virtual void OnClipEntered() {}
  virtual void OnClipFrame(float /*progress*/) {}
  virtual void OnClipExited() {}
  /// At the end, and when it is stopped early.
  virtual void OnTimelineStopped() {}
};

}  // namespace corvane::engine
