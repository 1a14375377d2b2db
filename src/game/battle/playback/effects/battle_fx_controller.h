#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/battle/playback/battle_signals.h"

namespace corvane::battle {

class BattleExplosionController;
class IBattlePlaybackController;

/// How guards take hits and die: a flash and a flinch, or a push back to their place; an explosion, a fall, and a
/// charred wreck that stays until the battle is unloaded, when it goes back to the replay with its own look. One on a
/// battlefield: a second one stays inert.
class BattleFxController final : public engine::Component {
 public:
  static void Describe(Fields<BattleFxController>& f);
  void Construct(Ref<IBattlePlaybackController> playback, Ref<SignalBus> signalBus, Ref<app::IAudioController> audio);

  /// The live one, or null.
  static BattleFxController* Instance() { return _instance; }

  /// Puts a pushed guard back on its place and idle. Without a hit, the last one that made a guard flinch.
  void ResetGuardPositionAfterHit(std::optional<GuardHitSignal> hit = std::nullopt);

 private:
  /// A destroyed guard's renderer and the look it had before it charred.
  struct Wreck {
    Ref<GuardObject> Guard;
    Ref<engine::ModelRenderer> Surface;
    engine::Material Material;
  };

  void OnGuardHit(const GuardHitSignal& hit);
  void OnGuardDestroyed(const GuardDestroyedSignal& signal);
  void OnUnloading();
  void OnDestroy() override;

  Routine Flash(Ref<GuardObject> guard);
  Routine Char(Ref<engine::ModelRenderer> surface);

  Ref<BattleExplosionController> _explosions;
  engine::Color _hitFlash;
  engine::Material _guardDestroyedMaterial;
  std::string _destroyedSound;

  Ref<IBattlePlaybackController> _playback;
  Ref<app::IAudioController> _audio;
  std::optional<GuardHitSignal> _lastHit;
  std::vector<Wreck> _wrecks;

  static inline BattleFxController* _instance = nullptr;
};

}  // namespace corvane::battle
