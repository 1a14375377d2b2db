#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/battle/playback/attacks/state_effects.h"

namespace corvane::battle {
class Timeline_Particle;
}

namespace corvane::battle {

/// Joins a magnet to a guard that it protects, and goes when that guard is destroyed.
class DamageMagnet_Tether final : public engine::Component {
 public:
  static void Describe(Fields<DamageMagnet_Tether>& f);

  Ref<GuardObject> TetheredGuard;

 private:
  void Update() override;

  /// Follows the guard.
  Ref<engine::Transform> _effectEnd;
};

class DamageMagnet_Effect final : public StateEffect {
 public:
  static constexpr std::string_view StateName = "damage_magnet";

  static void Describe(Fields<DamageMagnet_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::DamageMagnet; }
  /// A guard gets one tether, however often it is named.
  void TetherGuard(const Ref<GuardObject>& target);
  /// The look of its hold on a guard that it protects, which goes when the magnet does.
  void AddMagnetEffect(const Ref<Timeline_Particle>& particle);
  /// Only leaves its holder's list: its pull and tethers stay.
  void DisposeOfEffect() override { LeaveGuard(); }

 private:
  /// Its pull and its tethers stay until it leaves the scene, which takes them along.
  void OnDisposed() override {}
  double LingerSeconds() const override { return 1.5; }
  void OnFaded() override { ClearMagnetEffects(); }
  void OnDestroy() override { ClearMagnetEffects(); }
  /// Its holds hang on the guards' bodies, outside it.
  void ClearMagnetEffects();

  engine::Template _tether;
  std::vector<Ref<DamageMagnet_Tether>> _tetherEffects;
  std::vector<Ref<Timeline_Particle>> _magnetEffects;
};

}  // namespace corvane::battle
