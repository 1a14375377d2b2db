#pragma once

#include <optional>
#include <vector>

#include "core/event.h"
#include "core/shared.h"
#include "engine/animation/timeline_clips.h"
#include "engine/scene/component.h"

namespace corvane::engine {

/// Plays an authored sequence of markers, camera shots, activations, sounds and movements (see docs/animation.md), on
/// game time. It stops when it is disabled. Any marker may stop, pause or restart it.
class Timeline final : public Component {
 public:
  static void Describe(Fields<Timeline>& f);

  /// Goes on from the present time, which is 0 after a stop or the end. Nothing happens while it is disabled.
  void Play();
  void Pause() { _paused = _running; }
  void Resume() { _paused = false; }
  /// Leaves every clip and goes back to 0, without `Finished`.
  void Stop();

  bool IsPlaying() const { return _running && !_paused; }
  bool IsPaused() const { return _paused; }
  /// As authored, or else up to the end of the last clip.
  float Duration() const;
  float CurrentTime() const { return static_cast<float>(_time); }
  /// Jumps, passing over the markers and sounds in between.
  void SetTime(float seconds);

  float Speed = 1;
  bool Loop = false;
  bool PlayOnEnable = false;
  bool Unscaled = false;
  Event<> Finished;

 private:
  enum class Stage { Ahead, Within, Behind };

  struct Entry {
    Shared<TimelineClip> Clip;
    Stage Reached = Stage::Ahead;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

  void SetClips(std::vector<Shared<TimelineClip>> clips);
  /// Brings every clip up to the present time. False when a clip has stopped or moved the timeline.
  bool Evaluate();
  /// Counts the clips that end before `seconds` as done, and the others as yet to come.
  void Seek(double seconds);
  float EndOf(const TimelineClip& clip) const;

  std::vector<Entry> _entries;
  std::optional<float> _duration;
  double _time = 0;
  uint32_t _jumps = 0;
  bool _running = false;
  bool _paused = false;
};

}  // namespace corvane::engine
