/*
 * Turns requests for sounds into `AudioObject`s under one parent and keeps references to them, so
 * that they can be stopped by handle or by kind. Requests by id are looked up in the database and
 * join those by address in `LoadAndPlay`; a clip that is already at hand goes straight to `Play`.
 * New settings are stored and passed on through `OnVolumeChanged`, which the playing sounds follow
 * by themselves. Clearing a kind both destroys its objects and cancels the loads that would add
 * more.
 */
#include "game/app/audio/audio_controller.h"

#include <algorithm>

#include "core/log.h"
#include "engine/assets/catalogue.h"
#include "game/app/audio/audio_object.h"
#include "game/data/assets/i_database_controller.h"

namespace corvane::app {
namespace {

/// The share of the device's volume that a full setting plays at.
constexpr float FullVolume = 0.2f;

// A setting of 0.5 gives 0.1 and a full 1 gives 0.2; a negative one counts as 0.
float Effective(float setting, bool muted) {
  return muted ? 0 : std::max(setting, 0.0f) * FullVolume;
}

}  // namespace

AudioController::AudioController(Ref<engine::SceneObject> parent, SignalBus& signalBus,
                                 data::IDatabaseController& database)
    : _parent(std::move(parent)), _database(database) {
  signalBus.Subscribe(this, &AudioController::OnVolumeSettings);
}

float AudioController::EffectVolume() const {
  return Effective(_settings.EffectVolume, _settings.MuteEffects);
}

float AudioController::MusicVolume() const {
  return Effective(_settings.MusicVolume, _settings.MuteMusic);
}

void AudioController::OnVolumeSettings(const VolumeSettings& settings) {
  // Stored before the event is raised, because listeners such as `AudioObject` read the new
  // volumes back through `MusicVolume` and `EffectVolume`.
  _settings = settings;
  OnVolumeChanged(_settings);
}

void AudioController::PlayEffect(int audioId, bool loop) {
  // An effect that could not be heard is not even loaded. `PlayBackground` has no such test: music
  // started at volume 0 can be heard once the player turns it up. The general mute is not part of
  // the volume and is applied by the `AudioObject`.
  if (EffectVolume() > 0) PlayById(AudioKind::Effect, audioId, loop);
}

void AudioController::PlayEffect(const std::string& address, bool loop) {
  if (EffectVolume() <= 0) return;
  if (address.empty()) {
    Log::Warning("Audio clip is null.");
  } else if (engine::Assets().Has<engine::AudioClip>(address)) {
    LoadAndPlay(AudioKind::Effect, address, loop).Forget();
  }
}

EffectHandle AudioController::PlayEffect(const engine::AudioClipPtr& clip, bool loop, float pitch) {
  if (EffectVolume() <= 0 || !clip) return EffectHandle::None;
  AudioObject& object = Play(AudioKind::Effect, clip, loop, pitch);
  // Counts up before use, so the first handle is 1 and none equals `None`, which is 0.
  object.Handle = EffectHandle{++_lastEffect};
  return object.Handle;
}

void AudioController::StopEffect(EffectHandle effect) {
  // Music and effects that were started by id or address keep `None` as their handle, so without
  // this test `None` would stop the first of them.
  if (effect == EffectHandle::None) return;
  const auto playing = std::ranges::find_if(
      _objects, [effect](const Ref<AudioObject>& object) { return object && object->Handle == effect; });
  if (playing != _objects.end()) (*playing)->Node().DestroyNow();
}

void AudioController::PlayBackground(int audioId, bool loop) {
  PlayById(AudioKind::Background, audioId, loop);
}

void AudioController::PlayById(AudioKind kind, int audioId, bool loop) {
  const auto meta = _database.Lookup<data::AudioMeta>(audioId);
  if (!meta || meta->Reference.empty()) {
    Log::Warning("Audio clip {} not found.", audioId);
    return;
  }
  LoadAndPlay(kind, meta->Reference, loop).Forget();
}

Async<> AudioController::LoadAndPlay(AudioKind kind, std::string address, bool loop) {
  // Taken before the load is awaited. `ClearAudio` renews the source meanwhile, which cancels this
  // token but not the ones taken later, so a clip that arrives after a clear is dropped while
  // newer requests still play.
  const CancellationToken cleared = LoadsOf(kind).Token();
  try {
    engine::AudioClipPtr clip = co_await engine::Assets().Load<engine::AudioClip>(std::move(address));
    if (!cleared.IsCancelled()) Play(kind, std::move(clip), loop);
  } catch (const engine::AssetError& error) {
    Log::Error("{}", error.what());
  }
}

AudioObject& AudioController::Play(AudioKind kind, engine::AudioClipPtr clip, bool loop, float pitch) {
  // Sounds destroy their own objects when they end, which leaves empty references here; they are
  // swept out whenever a new sound is added.
  std::erase_if(_objects, [](const Ref<AudioObject>& object) { return !object; });
  AudioObject& object = engine::SceneObject::Create(clip->Name(), _parent).AddComponent<AudioObject>();
  object.Play(*this, kind, std::move(clip), loop, pitch);
  _objects.emplace_back(object);
  return object;
}

void AudioController::ClearAudio(AudioKind kind) {
  // The references to the objects destroyed below stay in the list, empty, until the next `Play`;
  // this is why each loop over it tests them first.
  LoadsOf(kind).Renew();
  for (const Ref<AudioObject>& object : _objects) {
    if (object && object->Kind() == kind) object->Node().DestroyNow();
  }
}

void AudioController::ClearAllAudio() {
  ClearAudio(AudioKind::Background);
  ClearAudio(AudioKind::Effect);
}

}  // namespace corvane::app
