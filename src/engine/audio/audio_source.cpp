/*
 * Lets a scene component play one main clip and overlapping one-shots through the AudioSystem. It
 * holds only voice ids, and the system decides whether each still plays. Setters store a value and
 * call Apply, which sends the settings anew to the main voice and the one-shots. Ids of ended
 * voices may stay behind, since the system ignores an id it does not know.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "core/fields.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"

namespace corvane::engine {
namespace {

/// A sound that a scene names, read a few frames before the scene is built.
std::shared_ptr<const void> ReadClipAhead(const Json& value) {
  if (!value.is_string() || value.get_string().empty()) return nullptr;
  try {
    return Assets().LoadNow<AudioClip>(value.get_string());
  } catch (const AssetError&) {
    // Quiet here, because reading the field itself goes through AudioClip::Named, which logs the
    // fault.
    return nullptr;
  }
}

// A variable only so that its initializer registers the field at program start.
[[maybe_unused]] const bool ClipIsReadAhead = SceneManager::AddAssetField("AudioSource", "clip", &ReadClipAhead);

}  // namespace

CORVANE_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& f) {
  f("clip", &AudioSource::_clip);
  // These go through their setters, so that a change also reaches voices already playing.
  f.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
  f.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
  f.Property("loop", &AudioSource::Loops, &AudioSource::SetLoop);
  f.Property("priority", &AudioSource::Priority, &AudioSource::SetPriority);
  f("mute", &AudioSource::_muted);
  f("playOnEnable", &AudioSource::PlayOnEnable);
  f.Operation("Play", &AudioSource::Play);
  f.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // The same clip set again plays on. One-shots are left alone either way.
  if (clip != _clip) AudioSystem::Get().Stop(_voice);
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _settings.Volume = volume;
  Apply();
}
void AudioSource::SetPitch(float pitch) {
  _settings.Pitch = pitch;
  Apply();
}
void AudioSource::SetLoop(bool loop) {
  _settings.Loop = loop;
  Apply();
}
void AudioSource::SetPriority(int priority) {
  _settings.Priority = priority;
  Apply();
}
void AudioSource::SetMuted(bool muted) {
  _muted = muted;
  Apply();
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) return;
  // Stopped first, or the old voice would play on with no id left to stop it.
  AudioSystem::Get().Stop(_voice);
  _voice = AudioSystem::Get().Play(_clip, SettingsFor(1, Loops()));
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!IsActiveAndEnabled()) return;
  AudioSystem& audio = AudioSystem::Get();
  // Drops the ended ones, so the list does not grow with each shot. A shot that was refused has id
  // 0 and goes the same way.
  std::erase_if(_oneShots, [&](const OneShot& shot) { return !audio.IsPlaying(shot.Id); });
  _oneShots.push_back({audio.Play(std::move(clip), SettingsFor(volumeScale, false)), volumeScale});
}

void AudioSource::Stop() {
  AudioSystem::Get().Stop(_voice);
  for (const OneShot& shot : std::exchange(_oneShots, {})) AudioSystem::Get().Stop(shot.Id);
}

bool AudioSource::IsPlaying() const {
  const auto isPlaying = [](VoiceId voice) { return AudioSystem::Get().IsPlaying(voice); };
  return isPlaying(_voice) || std::ranges::any_of(_oneShots, isPlaying, &OneShot::Id);
}

void AudioSource::OnEnable() {
  if (PlayOnEnable) Play();
}

VoiceSettings AudioSource::SettingsFor(float volumeScale, bool loop) const {
  // Muting only zeroes the volume, so the voice keeps its place and time. Volume 0.8 with a scale
  // of 0.5 gives 0.4.
  return {_muted ? 0 : Volume() * volumeScale, Pitch(), loop, Priority()};
}

void AudioSource::Apply() const {
  AudioSystem::Get().Change(_voice, SettingsFor(1, Loops()));
  // Each shot's own scale is applied again, or a volume change would bring them all to the same
  // loudness.
  for (const OneShot& shot : _oneShots) AudioSystem::Get().Change(shot.Id, SettingsFor(shot.VolumeScale, false));
}

}  // namespace corvane::engine
