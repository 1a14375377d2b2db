/*
 * Moves a clock over clips sorted by start and tells each clip when it is entered, shown and left.
 * Every entry remembers whether its clip is ahead, within or behind; Evaluate advances these
 * stages as time passes, and Seek sets them anew after a jump. Clips may call back into the
 * timeline, so Seek counts its jumps and Evaluate gives up when the count changes or a pause
 * begins.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

#include "core/time.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"

namespace corvane::engine {

CORVANE_COMPONENT(Timeline);

void Timeline::Describe(Fields<Timeline>& f) {
  f.Base<Component>();
  f.Setter("clips", &Timeline::SetClips);
  f("duration", &Timeline::_duration);
  f("speed", &Timeline::Speed);
  f("loop", &Timeline::Loop);
  f("playOnEnable", &Timeline::PlayOnEnable);
  f("unscaled", &Timeline::Unscaled);
  f("onFinished", &Timeline::Finished);
  f.Operation("Play", &Timeline::Play);
  f.Operation("Pause", &Timeline::Pause);
  f.Operation("Resume", &Timeline::Resume);
  f.Operation("Stop", &Timeline::Stop);
}

void Timeline::Play() {
  if (!IsActiveAndEnabled()) return;
  _paused = false;
  // On a timeline that is already running, Play only lifts a pause.
  if (std::exchange(_running, true)) return;
  Seek(_time);
  for (const Entry& entry : _entries) entry.Clip->OnTimelineStarted();
}

void Timeline::Stop() {
  // Cleared first, so that a clip that calls Stop while being left does not cause a second round
  // of notices.
  const bool wasRunning = std::exchange(_running, false);
  _paused = false;
  Seek(0);
  if (!wasRunning) return;
  for (const Entry& entry : _entries) entry.Clip->OnTimelineStopped();
}

float Timeline::Duration() const {
  if (_duration) return *_duration;
  float end = 0;
  // A clip without a length counts only with its start, because its end is taken from this very
  // duration.
  for (const Entry& entry : _entries) end = std::max(end, entry.Clip->At + entry.Clip->Length.value_or(0));
  return end;
}

void Timeline::SetTime(float seconds) {
  Seek(std::clamp(seconds, 0.f, std::max(Duration(), 0.f)));
}

void Timeline::OnEnable() {
  if (PlayOnEnable) Play();
}

void Timeline::Update() {
  if (!IsPlaying()) return;
  Engine::Current().RequestFrame();
  const double duration = Duration();
  const double reached = _time + Speed * (Unscaled ? Time::UnscaledDelta() : Time::Delta());
  _time = std::min(reached, duration);
  // After an interruption the reached time may be out of date, so the end is left to a later
  // update.
  if (!Evaluate() || reached < duration) return;
  if (Loop) {
    Seek(0);
    // Carries the overshoot into the next round: with a duration of 10, 10.25 goes on at 0.25. The
    // time is set directly because a Seek there would skip the moments before it.
    _time = std::min(reached - duration, duration);
  } else {
    Stop();
    Finished();
  }
}

void Timeline::SetClips(std::vector<Shared<TimelineClip>> clips) {
  std::ranges::stable_sort(clips, {}, [](const auto& clip) { return clip->At; });
  _entries.clear();
  for (auto& clip : clips) _entries.push_back({std::move(clip)});
}

bool Timeline::Evaluate() {
  const uint32_t jumps = _jumps;
  const auto interrupted = [&] { return jumps != _jumps || _paused; };
  // In the order of their starts, so that one clip has left a shared target before the next takes it.
  for (auto& [clip, reached] : _entries) {
    if (reached == Stage::Behind || _time < clip->At) continue;
    if (reached == Stage::Ahead) {
      // Set before Enter, so that a Seek made from inside it finds the clip within and leaves it
      // properly.
      reached = clip->IsMoment() ? Stage::Behind : Stage::Within;
      clip->Enter();
      if (interrupted()) return false;
    }
    if (reached != Stage::Within) continue;
    const float end = EndOf(*clip);
    clip->Show(_time >= end ? 1 : InverseLerp(clip->At, end, CurrentTime()));
    // Show may have moved the timeline, in which case Seek has already left the clip.
    if (reached == Stage::Within && _time >= end) {
      reached = Stage::Behind;
      clip->Exit();
    }
    if (interrupted()) return false;
  }
  return true;
}

void Timeline::Seek(double seconds) {
  _time = seconds;
  ++_jumps;
  for (auto& [clip, reached] : _entries) {
    // Strictly before, so a moment exactly at the sought time still happens, such as one at 0
    // after a restart.
    const bool isOver = EndOf(*clip) < seconds;
    if (std::exchange(reached, isOver ? Stage::Behind : Stage::Ahead) == Stage::Within) clip->Exit();
  }
}

float Timeline::EndOf(const TimelineClip& clip) const {
  if (clip.IsMoment()) return clip.At;
  return clip.Length ? clip.At + *clip.Length : Duration();
}

}  // namespace corvane::engine
