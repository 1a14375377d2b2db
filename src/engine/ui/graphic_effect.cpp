/*
 * Passes changes on to the Graphic of the same node, if it has one, and runs an effect's factor
 * from 0 to 1 in a routine that enabling can start and disabling ends.
 */
#include "engine/ui/graphic_effect.h"

#include "core/fields.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/ui/graphic.h"

namespace corvane::engine {

void GraphicEffect::SetMeshDirty() {
  if (Graphic* graphic = Node().TryGet<Graphic>()) graphic->SetMeshDirty();
}

void PlayedEffect::Describe(Fields<PlayedEffect>& f) {
  f("factor", &PlayedEffect::_factor);
  f("duration", &PlayedEffect::_duration);
  f("pause", &PlayedEffect::_pause);
  f("loop", &PlayedEffect::_loop);
  f("playOnEnable", &PlayedEffect::_playOnEnable);
  f.Operation("Play", &PlayedEffect::Play);
  f.Operation("Stop", &PlayedEffect::Stop);
}

void PlayedEffect::OnEnable() {
  GraphicEffect::OnEnable();
  if (_playOnEnable) Play();
}

void PlayedEffect::OnDisable() {
  // Only a running effect is reset: a factor set by hand, or left at 1 by a finished run, outlasts
  // being disabled.
  if (IsPlaying()) Stop();
  GraphicEffect::OnDisable();
}

void PlayedEffect::Play() {
  Stop();
  _playing = StartRoutine(Run());
}

void PlayedEffect::Stop() {
  _playing.Stop();
  SetFactor(0);
}

Routine PlayedEffect::Run() {
  while (true) {
    // A duration of 0 skips this loop, so nothing is divided by 0 and the factor goes straight to
    // 1.
    for (float elapsed = 0; elapsed < _duration; elapsed += Time::UnscaledDelta()) {
      SetFactor(elapsed / _duration);
      co_await NextFrame();
    }
    SetFactor(1);
    if (!_loop) co_return;
    co_await DelayUnscaled(_pause);
  }
}

}  // namespace corvane::engine
