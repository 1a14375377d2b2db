#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "core/log.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/battle/flow/model/shot_data.h"
#include "game/battle/playback/attacks/action_ledger.h"
#include "game/battle/playback/attacks/action_sequence_data.h"
#include "game/battle/playback/attacks/effect_data.h"
#include "game/battle/playback/attacks/particle_installer.h"
#include "game/battle/playback/attacks/shot.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {

class AttackStage;
class PlayableEventPool;
class TimelineController;

/// The root of an attack asset (docs/attacks.md), pooled by shot. The markers of the asset's timeline call its
/// operations, and a subclass says what its kind of attack shows at each.
///
/// It decides nothing. The record's changes go through one `ActionLedger`: the charge is spent at aim, health changes
/// when a shot lands, and the hit marker settles whatever is left, so the guards end as the record says even if no
/// projectile ever arrives.
class Timeline_PlayableEvent : public engine::Component {
 public:
  using Pool = PlayableEventPool;
  using Requires = engine::Components<ParticleInstaller>;

  static void Describe(Fields<Timeline_PlayableEvent>& f);
  void Construct();

  /// Binds the event to the controller's present turn. Without a controller it stays idle.
  void Initialize(Ref<TimelineController> timeline);
  engine::Timeline& Director() const { return *_director; }

  // The markers, in their order.
  void Aim_Event();
  void Attack_Event();
  /// Does nothing the second time.
  void Hit_Event();
  void Repool(float rePoolAfter);

  /// Ends the attack now, with all of its changes applied.
  void Finish();

  /// How long a hit or a miss bursts before its effect goes back to its pool, in game time.
  static constexpr float ImpactSeconds = 0.9f;
  /// How long the muzzle flash of a special attack's shot shows, in game time.
  static constexpr float SpecialMuzzleSeconds = 0.2f;

 protected:
  /// A guard or a cell that the attack step names.
  struct Mark {
    /// Empty for an empty cell.
    Ref<GuardObject> Guard;
    /// On the ground.
    glm::vec3 Position{0};
  };

  virtual void OnAim() = 0;
  virtual Routine Fire() = 0;
  /// Before the ledger is settled.
  virtual void OnHit() {}
  /// A grenade's hit, or the marker of that name.
  virtual void ImpactEvent() {}
  /// As the event goes back to its pool, the attack finished or cut short.
  virtual void OnDespawn() {}
  /// A shot of the kind `Hit` has arrived: by default the impact, and the blow to its guard.
  virtual void OnProjectileImpact(const Impact& impact);
  /// Tells the floating texts what kind of number they show.
  virtual Shared<ShotData> GetShotData() const;
  /// The attacker's animations and barrels are those of a special attack.
  virtual bool IsSpecial() const { return true; }
  /// Whether the hit tells each guard still untold its number.
  virtual bool AnnouncesAtHit() const { return true; }
  /// Whether the attacker recovers at the hit, rather than once its burst is out.
  virtual bool RecoversAtHit() const { return true; }

  GuardObject& Attacker() const { return *_attacker; }
  /// In the record's order; never empty.
  const std::vector<Mark>& Marks() const { return _marks; }
  const ActionLedger& Ledger() const { return _ledger; }
  ParticleInstaller& Pools() const { return *GetComponent<ParticleInstaller>(); }
  bool IsCritical() const { return _isCritical; }
  int BurstSize() const { return _burstSize; }
  float FireDelay() const { return 60 / _rateOfFire; }

  /// The steps that put a guard in a lasting state.
  std::vector<ActionLedger::Entry> StateSteps() const;
  /// The side opposite the attacker.
  const std::vector<Ref<GuardObject>>& DefendingSquad() const;
  /// The attacker's own side; the guard at a step's place on it, or none.
  const std::vector<Ref<GuardObject>>& AttackingSquad() const;
  Ref<GuardObject> AttackingGuardAt(int unitIndex) const;
  void AimStageAt(glm::vec3 point) const;
  /// The guard of the turn's first defence, as a mark; none when the turn has no defence or its guard is gone.
  std::optional<Mark> DefenderMark() const;
  /// The turn's attack step.
  Action AttackAction() const;
  /// The turn under way.
  const ActionSequenceData& Sequence() const;

  void TurnTo(const Mark& mark, float seconds) const;
  void ChargeUp() const;
  void Recoil() const;
  /// Where shots strike a mark.
  static glm::vec3 AimPoint(const Mark& mark);
  /// The attacker's barrels in turn, from the second on.
  Barrel NextBarrel();
  /// One of the attacker's barrels, by its place among them, counted round.
  Barrel BarrelAt(size_t index) const;
  /// A flash goes back to its pool after `returnAfter` seconds of game time; without it, when its look has played.
  void ShowMuzzle(const Barrel& barrel, std::optional<float> returnAfter) const;
  /// The flashes of a burst of `FireBurst`.
  virtual float MuzzleSeconds() const { return SpecialMuzzleSeconds; }
  /// An impact goes back to its pool after `returnAfter` seconds of game time; without it, when its look has played.
  Ref<Timeline_Particle> ShowImpact(glm::vec3 point, std::optional<float> returnAfter = ImpactSeconds) const;
  /// Somewhere about the point where a hit arrived.
  void ShowHitImpact(glm::vec3 point) const;
  /// At the mark's guard, or past it if it dodges; at the ground of an empty cell.
  Shot ShotAt(const Mark& mark, const Barrel& barrel, bool isLastHit) const;
  void Launch(Shot shot);
  /// Waits until so long after the last shot was due. Unlike a `Delay` it makes up for long frames, so that a burst
  /// fits its timeline at any playback speed.
  Routine Pace(float seconds);
  /// `BurstSize` shots at the mark from the attacker's barrels, each followed by `FireDelay`. Unless they miss a guard
  /// that dodges, they fly at it. Each shot starts the attacker's attack animation over, unless `recoilsEachShot` is
  /// false.
  Routine FireBurst(Mark mark, bool missesDodgers = true, bool recoilsEachShot = true);

  /// The guard steps aside, once an attack, if the record has it dodge, and says so.
  void Evade(const Ref<GuardObject>& guard);
  /// Only the step aside; the shots that miss it say that it dodged. False when it does not step.
  bool SideStep(const Ref<GuardObject>& guard);
  /// Only says that it dodged, once an attack.
  void SayDodged(const Ref<GuardObject>& guard);
  /// The guard flinches and takes its change of health, with its number.
  void Strike(const Ref<GuardObject>& guard, bool isLastHit);
  /// The two halves of that; the change comes without its number.
  void Flinch(const Ref<GuardObject>& guard) const;
  void ApplyHealthChange(const Ref<GuardObject>& guard, bool isLastHit);
  /// Only the flinch's signal, with a shot and a change of its own.
  void Flinch(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change) const;
  /// One step of the ledger, by its place in `Ledger().Entries()`.
  void ApplyStep(size_t index);
  /// The floating number of the guard's change of health, once an attack.
  void Announce(const Ref<GuardObject>& guard);
  /// The guard's floating number as this shot and change, in place of its own.
  void Announce(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change);
  /// A floating number of this change, from the attacker to the guard.
  void AnnounceChange(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change) const;
  void ShowStateText(const std::string& term, int amount, const Ref<GuardObject>& guard) const;
  void ShowStateText(const std::string& term, std::string_view value, const Ref<GuardObject>& guard) const;

  /// A line of the attack's diagnostics, written only when its template asks for them.
  template <class... Args>
  void Diagnose(fmt::format_string<Args...> format, Args&&... args) const {
    if (_debug) Log::Write(DiagnosticsType(), fmt::format(format, std::forward<Args>(args)...));
  }
  /// Set by the template, under the name that each attack gives it.
  bool _debug = false;
  /// How an attack's diagnostics are written.
  virtual LogType DiagnosticsType() const { return LogType::Log; }
  /// The turn's steps as the aim marker finds them.
  virtual void DiagnoseAim() const;
  /// Each step of the turn that the attack gathers beyond its attack and defence, with its place in the turn.
  void DiagnoseGathered(bool (*isGathered)(ActionIDs)) const;
  /// Each step of the turn as the hit marker settles it.
  virtual void DiagnoseStep(const ActionLedger::Entry& entry) const;
  /// Before each shot of `FireBurst` sets off.
  virtual void OnShotAimed(const Shot& /*shot*/) {}

 private:
  friend class PlayableEventPool;

  void FindMarks(const Action& attack);
  /// True the first time for a guard that the record has dodge.
  bool ClaimDodge(const Ref<GuardObject>& guard);
  void OnArrival(const Impact& impact);
  void ReportHealthTotals() const;
  void PlaySound(std::string name);
  /// Plays the battle effect of the asset, if it has one, from the attacker to the targets.
  void PlayEffect() const;
  /// Ends the attack and leaves the guards alone: the battle is over, and they are given back.
  void Abandon();
  void ReturnToPool();
  Routine DespawnInSeconds(float seconds);

  int _burstSize = 3;
  /// Shots a minute.
  float _rateOfFire = 180;
  Ref<engine::Timeline> _director;
  Ref<AttackStage> _stage;
  Ref<engine::SceneObject> _effect;

  Ref<SignalBus> _signalBus;
  Ref<app::IAudioController> _audio;
  Ref<PlayableEventPool> _pool;

  // Of the attack under way.
  Ref<TimelineController> _timelineController;
  Ref<IBattleProgress> _battle;
  Ref<GuardObject> _attacker;
  std::vector<Mark> _marks;
  ActionLedger _ledger;
  std::vector<Ref<GuardObject>> _announced;
  std::vector<Ref<GuardObject>> _evaded;
  RoutineHandle _fire;
  double _nextShotTime = 0;
  size_t _shotIndex = 0;
  bool _isCritical = false;
  bool _isOpen = false;

 public:
  using Services = engine::Injected<&Timeline_PlayableEvent::_signalBus, &Timeline_PlayableEvent::_audio>;
};

}  // namespace corvane::battle
