#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/battle/playback/battle_signals.h"

namespace corvane {
class SignalBus;
}

namespace corvane::app {
class IAudioController;
}

namespace corvane::battle {

class BattleExplosionController;
class IBattlePlaybackController;

/// How guards take hits and die: a flash and a flinch; an explosion, a fall, and a charred wreck that stays until the
/// battle is unloaded, whose way back to the pool restores the model. One on a battlefield.
class BattleFxController final : public engine::Component {
 public:
  static void Describe(Fields<BattleFxController>& f);
  void Construct(Ref<IBattlePlaybackController> playback, Ref<SignalBus> signalBus, Ref<app::IAudioController> audio);

 private:
  void OnGuardHit(const GuardHitSignal& hit);
  void OnGuardDestroyed(const GuardDestroyedSignal& signal);
  void OnUnloading();

  Routine Flash(Ref<GuardObject> guard);
  Routine Char(Ref<GuardObject> guard);

  Ref<BattleExplosionController> _explosions;
  engine::Color _hitFlash;
  engine::Material _guardDestroyedMaterial;
  std::string _destroyedSound;

  Ref<IBattlePlaybackController> _playback;
  Ref<app::IAudioController> _audio;
};

}  // namespace corvane::battle
