/*
 * Keeps the list of playing voices and moves it on by the unscaled clock, with or without a sound
 * device. Play, Change and Stop only edit that list. Each frame OnInput advances positions and
 * drops ended voices, then OnLayout hands the rest to the device. Both ask for the next frame they
 * need, so that a resting loop wakes in time.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "core/time.h"
#include "engine/audio/audio_device.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace corvane::engine {
namespace {

// Above zero, because OnInput divides by the pitch and a voice at zero would never end.
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;

VoiceSettings Clamped(VoiceSettings settings) {
  settings.Volume = std::clamp(settings.Volume, 0.0f, 1.0f);
  settings.Pitch = std::clamp(settings.Pitch, LowestPitch, HighestPitch);
  return settings;
}

}  // namespace

CORVANE_SYSTEM(AudioSystem, 0);

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() = default;

VoiceId AudioSystem::Play(AudioClipPtr clip, const VoiceSettings& settings) {
  if (!clip) return 0;
  if (_voices.size() >= MostVoices) {
    const auto weakest =
        std::ranges::max_element(_voices, {}, [](const Voice& voice) { return voice.Settings.Priority; });
    // A higher number is weaker. If the weakest voice has 5, a new sound with 7 is refused, while
    // one with 5 replaces it. Among equals the oldest goes.
    if (weakest->Settings.Priority < settings.Priority) return 0;
    _voices.erase(weakest);
  }
  _voices.push_back({++_lastId, std::move(clip), Clamped(settings)});
  return _lastId;
}

void AudioSystem::Change(VoiceId voice, const VoiceSettings& settings) {
  if (const auto found = std::ranges::find(_voices, voice, &Voice::Id); found != _voices.end())
    found->Settings = Clamped(settings);
}

void AudioSystem::Stop(VoiceId voice) {
  std::erase_if(_voices, [&](const Voice& playing) { return playing.Id == voice; });
}

bool AudioSystem::IsPlaying(VoiceId voice) const {
  return std::ranges::count(_voices, voice, &Voice::Id) > 0;
}

void AudioSystem::OnInput() {
  for (Voice& voice : _voices) {
    voice.Position += Time::UnscaledDelta() * voice.Settings.Pitch;
    // Wrapped before the sweep below, so a loop never counts as ended: at length 3, position 3.25
    // becomes 0.25.
    if (voice.Settings.Loop) voice.Position = std::fmod(voice.Position, voice.Clip->Length());
  }
  std::erase_if(_voices, [](const Voice& voice) { return voice.Position >= voice.Clip->Length(); });
  // A resting frame loop wakes when a sound ends, for whoever waits on it.
  double soonestEnd = std::numeric_limits<double>::infinity();
  for (const Voice& voice : _voices) {
    if (!voice.Settings.Loop)
      soonestEnd = std::min(soonestEnd, (voice.Clip->Length() - voice.Position) / voice.Settings.Pitch);
  }
  Engine::Current().RequestFrameAt(Time::UnscaledElapsed() + soonestEnd);
}

// After the frame's logic and before its drawing, which would only delay the sound.
void AudioSystem::OnLayout() {
  const Window* window = Window::Current();
  // The exchange comes last, so the one attempt is not spent until there is a real window. A
  // failed open is not repeated.
  if (window && !window->IsHeadless() && !std::exchange(_deviceTried, true)) {
    _device = AudioDevice::Open();
    if (!_device) Log::Warning("No sound device: the game runs silent");
  }
  // Follow answers in seconds from now, or infinity when nothing is streamed.
  if (_device) Engine::Current().RequestFrameAt(Time::UnscaledElapsed() + _device->Follow(_voices));
}

}  // namespace corvane::engine
