/*
 * Plays the particles and sounds of a rage on one guard. `ApplyRageEffect` moves the effect to the
 * guard, starts both particle systems and roars; kill clips then go through the same single voice
 * in `Say`. `ResetEffect` undoes all of it and also runs on disable.
 */
#include "game/battle/playback/attacks/rage_effect.h"

#include <utility>

#include "core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

constexpr Logger RageLog("Rage_Effect: ");

}  // namespace

CORVANE_COMPONENT(Rage_Effect);

void Rage_Effect::Describe(Fields<Rage_Effect>& f) {
  f("skinnedMeshParticleSystem", &Rage_Effect::_skinnedMeshParticleSystem).Required();
  f("rageFireParticleSystem", &Rage_Effect::_rageFireParticleSystem);
  f("rageFireOffset", &Rage_Effect::_rageFireOffset);
  f("hulkoutSFX", &Rage_Effect::_hulkoutSFX);
  f("killSFX", &Rage_Effect::_killSFX);
}

void Rage_Effect::ApplyRageEffect(const GuardObject& angryBoi) {
  if (const auto mesh = angryBoi.GetComponentInChildren<engine::ModelRenderer>()) {
    GetTransform().SetPosition(angryBoi.GetTransform().Position());
    AssignSkinnedMeshRenderer(mesh->GetTransform());
  } else {
    RageLog.Error("{}  has no SkinnedMeshRenderer", angryBoi.Node().Name());
  }
  if (_hulkoutSFX) Say(_hulkoutSFX);
}

void Rage_Effect::Say(const engine::AudioClipPtr& clip) {
  _audio->StopEffect(_sound);
  _sound = _audio->PlayEffect(clip);
}

// The flames are optional and placed once, at the mesh plus the offset; nothing here makes them
// follow it.
void Rage_Effect::AssignSkinnedMeshRenderer(const engine::Transform& mesh) {
  if (_rageFireParticleSystem) {
    _rageFireParticleSystem->GetTransform().SetPosition(mesh.Position() + _rageFireOffset);
    _rageFireParticleSystem->Restart();
  }
  PlayEffect(true);
}

void Rage_Effect::PlayEffect(bool play) const {
  if (play) {
    _skinnedMeshParticleSystem->Restart();
  } else {
    _skinnedMeshParticleSystem->Stop();
  }
}

void Rage_Effect::PlayKillClip(size_t killCount) {
  // With three clips, counts 0, 1 and 2 pick their own and 7 picks the last. The empty check comes
  // first because `size() - 1` would wrap around.
  if (!_killSFX.empty()) Say(_killSFX[std::min(killCount, _killSFX.size() - 1)]);
}

void Rage_Effect::ClearParticleSystems() const {
  _skinnedMeshParticleSystem->Clear();
  if (_rageFireParticleSystem) _rageFireParticleSystem->Clear();
}

void Rage_Effect::ResetEffect() {
  // Swapping in `None` forgets the handle, so a second reset does not stop the same sound again.
  if (_audio) _audio->StopEffect(std::exchange(_sound, app::EffectHandle::None));
  PlayEffect(false);
  ClearParticleSystems();
}

void Rage_Effect::OnDisable() {
  ResetEffect();
}

}  // namespace corvane::battle
