#include "game/battle/playback/attacks/rage_effect.h"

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
  f("aura", &Rage_Effect::_aura).Required();
  f("fire", &Rage_Effect::_fire);
  f("fireOffset", &Rage_Effect::_fireOffset);
  f("roar", &Rage_Effect::_roar);
  f("killSounds", &Rage_Effect::_killSounds);
}

void Rage_Effect::Construct(Ref<app::IAudioController> audio) {
  _audio = std::move(audio);
}

void Rage_Effect::ApplyRageEffect(const GuardObject& angryBoi) {
  if (const auto mesh = angryBoi.GetComponentInChildren<engine::ModelRenderer>()) {
    GetTransform().SetPosition(angryBoi.GetTransform().Position());
    AssignSkinnedMeshRenderer(mesh->GetTransform());
  } else {
    RageLog.Error("{}  has no SkinnedMeshRenderer", angryBoi.Node().Name());
  }
  if (_roar) _audio->PlayEffect(_roar);
}

void Rage_Effect::AssignSkinnedMeshRenderer(const engine::Transform& mesh) {
  if (_fire) {
    _fire->GetTransform().SetPosition(mesh.Position() + _fireOffset);
    _fire->Restart();
  }
  PlayEffect(true);
}

void Rage_Effect::PlayEffect(bool play) const {
  if (play) {
    _aura->Restart();
  } else {
    _aura->Stop();
  }
}

void Rage_Effect::PlayKillClip(size_t killCount) const {
  if (!_killSounds.empty()) _audio->PlayEffect(_killSounds[std::min(killCount, _killSounds.size() - 1)]);
}

void Rage_Effect::ClearParticleSystems() const {
  _aura->Clear();
  if (_fire) _fire->Clear();
}

void Rage_Effect::OnDisable() {
  PlayEffect(false);
  ClearParticleSystems();
}

}  // namespace corvane::battle
