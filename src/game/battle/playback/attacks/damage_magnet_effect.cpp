/*
 * Shows a magnet's links to the guards that it protects. TetherGuard spawns a tether, which then
 * follows its guard and removes itself in Update; AddMagnetEffect collects particles, and
 * ClearMagnetEffects destroys them when the magnet has faded or is destroyed.
 */
#include "game/battle/playback/attacks/damage_magnet_effect.h"

#include <algorithm>
#include <utility>

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/pooled_effect.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {

CORVANE_COMPONENT(DamageMagnet_Tether);
CORVANE_COMPONENT(DamageMagnet_Effect);

void DamageMagnet_Tether::Describe(Fields<DamageMagnet_Tether>& f) {
  f("effectEnd", &DamageMagnet_Tether::_effectEnd).Required();
}

void DamageMagnet_Tether::Update() {
  if (!TetheredGuard || TetheredGuard->IsDead()) return Node().Destroy();
  _effectEnd->SetPosition(TetheredGuard->GameObjectToTarget->GetTransform().Position());
}

void DamageMagnet_Effect::Describe(Fields<DamageMagnet_Effect>& f) {
  f.Base<StateEffect>();
  f("tether", &DamageMagnet_Effect::_tether);
}

void DamageMagnet_Effect::TetherGuard(const Ref<GuardObject>& target) {
  const auto holdsTarget = [&](const auto& tether) { return tether && tether->TetheredGuard == target; };
  if (!_tether || std::ranges::any_of(_tetherEffects, holdsTarget)) return;
  _tetherEffects.push_back(engine::Instantiate<DamageMagnet_Tether>(_tether, this));
  // Has to be set before the tether's first Update, which destroys a tether without a guard.
  _tetherEffects.back()->TetheredGuard = target;
}

void DamageMagnet_Effect::AddMagnetEffect(const Ref<Timeline_Particle>& particle) {
  if (particle && std::ranges::find(_magnetEffects, particle) == _magnetEffects.end())
    _magnetEffects.push_back(particle);
}

void DamageMagnet_Effect::ClearMagnetEffects() {
  // Empties the list before destroying anything, so when OnDestroy follows OnFaded the second call
  // finds nothing left.
  for (const Ref<Timeline_Particle>& particle : std::exchange(_magnetEffects, {})) {
    if (particle) particle->Node().Destroy();
  }
}

}  // namespace corvane::battle
