/*
 * Times particle systems and sets up how effects look. `ParticleWait` starts a routine on its
 * runner that waits in `Elapse` and then calls back; other routines can await `Elapse` directly.
 * Two of the components apply their described settings when enabled or started, while `MuzzleFx`
 * and `BattleFx` offer `IBattleFx`, which the latter answers by throwing.
 */
#include "game/battle/playback/effects/particle_helpers.h"

#include <stdexcept>

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/light.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {
namespace {

Routine CallAfter(Ref<engine::ParticleSystem> system, float share, Callback<void()> then) {
  co_await ParticleWait::Elapse(std::move(system), share);
  // `Elapse` also ends when the system is gone, so the callback runs then too.
  then();
}

}  // namespace

CORVANE_COMPONENT(BattleFx);
CORVANE_COMPONENT(ParticleSystem_Helper);
CORVANE_COMPONENT(MuzzleFx);
CORVANE_COMPONENT(TrailRendererExtension);

Routine ParticleWait::Elapse(Ref<engine::ParticleSystem> system, float share) {
  // Sums frame deltas, so it stands still while they are 0. A duration of 2 with a share of 0.5
  // ends on the first frame at 1 second or more; a share of 0 ends without waiting.
  for (float elapsed = 0; system && elapsed < system->Duration * share; elapsed += Time::Delta()) {
    co_await NextFrame();
  }
}

RoutineHandle ParticleWait::WaitForSystem(const engine::ParticleSystem& system, Callback<void()> then) const {
  return WaitForSystem(system, 1, std::move(then));
}

RoutineHandle ParticleWait::WaitForSystem(const engine::ParticleSystem& system, float share,
                                          Callback<void()> then) const {
  // The `Ref` needs a non-const object, though the routine only reads its duration.
  return _runner.StartRoutine(
      CallAfter(Ref<engine::ParticleSystem>(const_cast<engine::ParticleSystem*>(&system)), share, std::move(then)),
      Segment::LateUpdate);
}

void ParticleSystem_Helper::Describe(Fields<ParticleSystem_Helper>& f) {
  using Self = ParticleSystem_Helper;
  f("pSystem", &Self::_pSystem).Required();
  f("mainColor", &Self::_mainColor);
  f("maxParticles", &Self::_maxParticles);
  f("rateOverTime", &Self::_rateOverTime);
}

void ParticleSystem_Helper::OnEnable() {
  if (!_pSystem) return;
  // The settings go in between `Stop` and `Play`, so that the new run starts with them. Child
  // systems are left alone.
  _pSystem->Clear(engine::WithChildren::No);
  _pSystem->Stop(engine::WithChildren::No);
  _pSystem->StartColor = _mainColor;
  _pSystem->MaxParticles = _maxParticles;
  _pSystem->RateOverTime = _rateOverTime;
  _pSystem->Play(engine::WithChildren::No);
}

void BattleFx::Describe(Fields<BattleFx>& f) {
  f.Base<Timeline_Particle>();
}

void BattleFx::SetEffectColor(engine::Color) {
  throw std::logic_error("BattleFx: SetEffectColor is not implemented");
}

void BattleFx::SetEffectScale(glm::vec3) {
  throw std::logic_error("BattleFx: SetEffectScale is not implemented");
}

void MuzzleFx::Describe(Fields<MuzzleFx>& f) {
  using Self = MuzzleFx;
  f("effectColor", &Self::_effectColor);
  f("effectScale", &Self::_effectScale);
  f("muzzleFlashLight", &Self::_muzzleFlashLight);
}

void MuzzleFx::SetEffectColor(engine::Color color) {
  _effectColor = color;
  if (_muzzleFlashLight) _muzzleFlashLight->Tint = color;
}

void MuzzleFx::SetEffectScale(glm::vec3 scale) {
  _effectScale = scale;
  // Replaces the scale instead of multiplying it: 2 given twice stays 2.
  GetTransform().SetLocalScale(scale);
}

void TrailRendererExtension::Describe(Fields<TrailRendererExtension>& f) {
  using Self = TrailRendererExtension;
  f("tRenderer", &Self::_tRenderer).Required();
  f("originWidth", &Self::_originWidth);
  f("midWidth", &Self::_midWidth);
  f("endWidth", &Self::_endWidth);
}

void TrailRendererExtension::Start() {
  if (!_tRenderer) return;
  // The curve gives the width itself.
  _tRenderer->Width = 1;
  // `_midWidth` is a place along the trail, not a width. With 2, 0.5 and 0.5 the width is 1.25 a
  // quarter of the way along and 0.5 at half.
  _tRenderer->WidthCurve = engine::Curve::Linear(0, _originWidth, _midWidth, _endWidth);
}

}  // namespace corvane::battle
