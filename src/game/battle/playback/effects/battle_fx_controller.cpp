/*
 * Turns the signals for hits, destroyed guards and the unloading of the battle into effects on the
 * guards. A hit makes a guard flinch if it stands on its place, and otherwise moves it back there.
 * A destroyed guard gets an explosion and a sound, and its material is recorded in a wreck before
 * it chars. Unloading first stops the running routines, then gives the wrecks back with their
 * recorded materials. Construct sets the playback and audio that the handlers use before it
 * subscribes them.
 */
#include "game/battle/playback/effects/battle_fx_controller.h"

#include <utility>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/playback/effects/battle_explosion_controller.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/ui/behaviours/material_lod.h"

namespace corvane::battle {
namespace {

using engine::Color;

constexpr Logger FxLog("BattleFxController: ");
constexpr float FlashSeconds = 0.16f;
/// A destroyed guard chars over so long, and its wreck then stays on the field until the battle is unloaded.
constexpr float CharSeconds = 0.7f;

}  // namespace

CORVANE_COMPONENT(BattleFxController);

void BattleFxController::Describe(Fields<BattleFxController>& f) {
  f("explosions", &BattleFxController::_explosions).Required();
  f("hitFlash", &BattleFxController::_hitFlash);
  f("guardDestroyedMaterial", &BattleFxController::_guardDestroyedMaterial);
  f("destroyedSound", &BattleFxController::_destroyedSound);
}

void BattleFxController::Construct(Ref<IBattlePlaybackController> playback, Ref<SignalBus> signalBus,
                                   Ref<app::IAudioController> audio) {
  // A second instance returns before it subscribes, so no signal is handled twice.
  if (_instance) return FxLog.Error("Instance already exists!");
  _instance = this;
  _playback = std::move(playback);
  _audio = std::move(audio);
  signalBus->Subscribe(this, &BattleFxController::OnGuardHit);
  signalBus->Subscribe(this, &BattleFxController::OnGuardDestroyed);
  // This handler takes no argument, so the signal type has to be named; for the other two it
  // follows from their parameter.
  signalBus->Subscribe<BattleUnloadingSignal>({this, &BattleFxController::OnUnloading});
}

void BattleFxController::OnDestroy() {
  // The end of an inert second instance must not clear the pointer to the live one.
  if (_instance == this) _instance = nullptr;
}

void BattleFxController::OnGuardHit(const GuardHitSignal& hit) {
  const Ref<GuardObject> guard = hit.GuardObject;
  // A raised shield takes the blow, and a wreck no longer reacts.
  if (!guard || !guard->Animator || guard->IsDead() || guard->Animator->GetBool(GuardAnimationTriggers::ShieldKey))
    return;

  // The value is a health change, so a loss is negative; zero or a gain gives no flash.
  if (hit.DamageValue < 0) StartRoutine(Flash(guard));
  // Local zero is the guard's place under its parent. Anywhere else it is away from its place, and
  // is moved back instead of flinching.
  if (guard->GetTransform().LocalPosition() == glm::vec3(0)) {
    guard->TakeDamage().Forget();
    // Nothing here calls the reset when the flinch ends, so the hit is kept for a later call that
    // brings none.
    _lastHit = hit;
  } else if (guard->Health > 0) {
    // At a playback speed of 2 the push takes half of HitDuration.
    const float seconds = GuardObject::HitDuration / _playback->PlaybackSpeed();
    // The callback holds its own copy of the hit, so a flinch of another guard in the meantime
    // cannot change which guard is reset.
    StartRoutine(guard->ApplyForce(glm::vec3(0), seconds, {this, [this, hit] { ResetGuardPositionAfterHit(hit); }}));
  }
}

void BattleFxController::ResetGuardPositionAfterHit(std::optional<GuardHitSignal> hit) {
  // The exchange empties _lastHit, so one remembered hit serves one reset. Another call without a
  // hit, and with no flinch in between, ends in the error below.
  if (!hit) hit = std::exchange(_lastHit, std::nullopt);
  if (!hit) return FxLog.Error("Hit data is null!!!");
  GuardObject* const guard = hit->GuardObject.Get();
  if (!guard) return FxLog.Error("Guard object is null!!!");
  if (guard->Animator) guard->Animator->SetBool(GuardAnimationTriggers::MoveTriggerKey, false);
  guard->GetTransform().SetLocalPosition(glm::vec3(0));
  if (!guard->IsDead()) guard->Idle();
}

// Fades the emission from the flash colour to black; after 0.08 of the 0.16 seconds it is half
// way. The guard is checked again after each wait, as it may die or go between two frames.
Routine BattleFxController::Flash(Ref<GuardObject> guard) {
  for (float elapsed = 0; guard && !guard->IsDead(); elapsed += Time::Delta()) {
    guard->Lod->MainRenderer()->GetMaterial().Emission =
        engine::Lerp(_hitFlash, Color::Black, std::min(1.f, elapsed / FlashSeconds));
    // Checked after the colour is written: the last pass, with its share held at 1, leaves full
    // black and no faint glow.
    if (elapsed >= FlashSeconds) co_return;
    co_await NextFrame();
  }
}

void BattleFxController::OnGuardDestroyed(const GuardDestroyedSignal& signal) {
  const Ref<GuardObject> guard = signal.GuardObject;
  if (!guard || !guard->Animator) return;

  _explosions->Explode(guard->GetTransform().Position());
  _audio->PlayEffect(_destroyedSound);
  // The main renderer of the model's set chars; it gets its own look back when the battle is unloaded.
  const Ref<engine::ModelRenderer> surface = guard->Lod->MainRenderer();
  // Recorded before Char starts, because Char replaces the renderer's material.
  _wrecks.push_back({guard, surface, surface->GetMaterial()});
  StartRoutine(Char(surface));
  // The hit that destroyed it may have asked for a flinch in this same frame.
  guard->Animator->ResetTrigger(GuardAnimationTriggers::TakeDamageTriggerKey);
  guard->Destroyed().Forget();
}

Routine BattleFxController::Char(Ref<engine::ModelRenderer> surface) {
  const engine::Material charred = _guardDestroyedMaterial;
  // Read before the material is replaced; afterwards the renderer would give the charred tint. The
  // first pass of the loop puts this tint on the new material without a wait in between, so the
  // change begins from the guard's own colour.
  const Color unburnt = surface->GetMaterial().Tint;
  surface->SetMaterial(charred);
  for (float elapsed = 0; surface && elapsed < CharSeconds; elapsed += Time::Delta()) {
    surface->GetMaterial().Tint = engine::Lerp(unburnt, charred.Tint, elapsed / CharSeconds);
    co_await NextFrame();
  }
  // The loop ends without a pass at a share of 1, so the final tint is set here.
  if (surface) surface->GetMaterial().Tint = charred.Tint;
}

void BattleFxController::OnUnloading() {
  // Comes before the materials go back: a Char still running would go on tinting the restored one.
  StopAllRoutines();
  _lastHit.reset();
  _explosions->DespawnExplosionPool();
  // Each wreck goes back to the replay, and its model looks as it did before, for its next use.
  for (const Wreck& wreck : std::exchange(_wrecks, {})) {
    if (!wreck.Guard) {
      FxLog.Error("Guard object is null!!!");
      continue;
    }
    _playback->DisposeGuard(wreck.Guard);
    if (wreck.Surface) wreck.Surface->SetMaterial(wreck.Material);
  }
}

}  // namespace corvane::battle
