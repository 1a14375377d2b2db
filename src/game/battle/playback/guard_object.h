#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/flow/model/turn.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/battle/playback/i_guard_parts.h"
#include "game/guards/guards_fwd.h"
#include "game/items/model/gs_item.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class IBattleProgress;

/// The behaviour of every guard model, in the hangar, on the formation grid and in battle. `GuardLoadingService` makes
/// them from the template guards/guard, and lends them out.
///
/// In battle it stands for one unit of the record. It decides nothing: every value that it applies is a step's.
class GuardObject : public engine::Component, public IGuardObject {
 public:
  /// Seconds of a hit's knock-back at normal speed.
  static constexpr float HitDuration = 0.2f;

  static void Describe(Fields<GuardObject>& f);

  void Assemble(const guards::GuardTableRow& row) override;
  void OnSpawned(Setup setup) override;
  /// Strips what an earlier use left (see i_guard_parts.h), and stands the guard on the origin of `parent`.
  void Cleanup(engine::Parent parent) override;
  /// Takes a side; the defending side wears the rival paintwork of its model. `Cleanup` gives back its own.
  void SetTeam(TakingTeam team);
  void PlaceOn(engine::Parent parent) override;
  void SetModelScale(float scaleFactor);

  /// Revives the guard.
  void InitializeStats(double health, double kelmar);
  void ShowIndicator();
  /// Applies the step's change to the guard, its card and the total of the step's side.
  void UpdateStats(const Action& action);
  /// One projectile's hit. A burst changes the stats on its first hit, and can kill on its last.
  void Defend(const Action& action, bool lastHit, bool triggerDeath);
  /// Shows the damage that a damage magnet took over for that unit in this turn.
  void CheckForDivertedDamage(int unitIndex);
  /// Once a life. The fall and the explosion are others' answer to `GuardDestroyedSignal`.
  void Die();
  bool IsDead() const { return _isDead; }
  virtual void Dodge();
  void AddStateIndicator(const BattleState& state) const;
  void RemoveStateIndicator(const BattleState& state) const;
  /// The first of that kind; empty when there is none.
  Ref<IBattleStateEffect> GetBattleStateEffect(StateEffectKind kind) const;

  /// Starts an animation, unless it is playing, and lasts as long as the one that it interrupts.
  Async<> PlayAnimation(engine::AnimatorKey trigger);
  void Idle() override;
  Async<> ChargeUpAttack() { return PlayAnimation(GuardAnimationTriggers::ChargeUpAttackTriggerKey); }
  Async<> AttackAttack() { return PlayAnimation(GuardAnimationTriggers::AttackAttackTriggerKey); }
  Async<> RecoverAttack() { return PlayAnimation(GuardAnimationTriggers::RecoverAttackTriggerKey); }
  Async<> ChargeUpSpecial() { return PlayAnimation(GuardAnimationTriggers::ChargeUpSpecialTriggerKey); }
  Async<> AttackSpecial() { return PlayAnimation(GuardAnimationTriggers::AttackSpecialTriggerKey); }
  Async<> RecoverSpecial() { return PlayAnimation(GuardAnimationTriggers::RecoverSpecialTriggerKey); }
  Async<> TakeDamage() { return PlayAnimation(GuardAnimationTriggers::TakeDamageTriggerKey); }
  Async<> Destroyed() { return PlayAnimation(GuardAnimationTriggers::DestroyedTriggerKey); }
  Async<> RotateLeft() { return PlayAnimation(GuardAnimationTriggers::RotateLeftTriggerKey); }
  Async<> RotateRight() { return PlayAnimation(GuardAnimationTriggers::RotateRightTriggerKey); }

  /// Steps aside and back, within a second.
  Async<> DodgyDodge();
  /// A knock-back: moves the animated model to a position in the guard's own space. For `StartRoutine`.
  Routine ApplyForce(glm::vec3 target, float duration, Callback<void()> callback = {});
  /// Turns towards the target or, without one, the way that the parent faces. A duration of 0 means a second.
  void HandleAimRotation(const Ref<engine::Transform>& target, float duration);
  void TurnTowards(glm::vec3 point, float duration);

  const items::GSItem& Item() const override { return ItemData; }
  void SetItem(const items::GSItem& item) override;
  Ref<engine::Animator> GetAnimator() const override { return Animator; }
  engine::SceneObject& GetGameObject() const override { return Node(); }

  /// The catalogue entry, and its model id.
  items::GSItem ItemData;
  std::string GuardId;

  float Health = 0;
  float MaxHealth = 0;
  /// The charge.
  float Kelmar = 0;
  float MaxKelmar = 300;
  std::optional<TakingTeam> Team;
  /// Its slot of the grid.
  int LocationInt = 0;
  Ref<IUnitStatusCard> CurrentIndicator;
  std::vector<Ref<IBattleStateEffect>> StateEffects;

  /// These three share a child object. `Cleanup` restores its pose and its material.
  Ref<engine::Transform> Model;
  Ref<engine::ModelRenderer> Renderer;
  Ref<engine::Animator> Animator;
  /// The model's renderers, from the template; the first is the one whose surface the battle's effects change.
  Ref<ui::MaterialLod> Lod;

  /// Where shots hit, and where the status card hangs.
  Ref<engine::SceneObject> GameObjectToTarget;
  Ref<engine::SceneObject> Overhead;
  /// Left, then right.
  std::vector<Ref<engine::SceneObject>> StandardAttackSpawnPositions;
  std::vector<Ref<engine::SceneObject>> SpecialAttackSpawnPositions;
  int StandardShotID = 0;
  /// By `ActionIdHelper::SpecialAttackLevel`.
  std::vector<int> SpecialShotIDs;

 private:
  void OnEnable() override;

  SignalBus& Bus();
  IBattleProgress& Progress();
  void ShowHealth(bool animate) const;
  void TickStateEffect(StateEffectKind kind) const;
  Routine SideStep(glm::vec3 target);
  Routine RotateGuard(glm::vec3 direction, float duration);

  Ref<SignalBus> _signalBus;
  Ref<IBattleProgress> _progress;
  /// The step that `Defend` applied last, and its turn.
  std::optional<Action> _previousAction;
  int _previousTurn = 0;
  RoutineHandle _turn;
  RoutineHandle _sideStep;
  bool _isDead = false;
  std::string _modelId;
};

/// A guard that is only a point to aim at: of the cross attack, and of a drone's relay. It is its own target.
class TargetDummy final : public GuardObject {
 public:
  static void Describe(Fields<TargetDummy>& f);

  void Dodge() override {}

 private:
  void Awake() override;
};

}  // namespace corvane::battle
