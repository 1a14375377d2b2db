// What the kinds of attack are built from: aiming, firing, and what a shot does to a guard.
#include <algorithm>

#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/attacks/playable_event.h"
#include "game/battle/playback/attacks/projectiles.h"
#include "game/battle/playback/attacks/timeline_controller.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/i_battle_progress.h"

namespace corvane::battle {
namespace {

/// How far behind a guard that dodges the shot strikes the ground.
constexpr float MissDistance = 2.5f;
constexpr float GroundClearance = 0.3f;
/// Shots strike the armour that faces them, not the middle of the body.
constexpr float BodyRadius = 0.45f;
/// A hit bursts somewhere about the point where its shot arrived.
constexpr float ImpactSpread = 0.5f;

/// False when the guard was listed already.
bool AddOnce(std::vector<Ref<GuardObject>>& guards, const Ref<GuardObject>& guard) {
  if (std::find(guards.begin(), guards.end(), guard) != guards.end()) return false;
  guards.push_back(guard);
  return true;
}

}  // namespace

Shared<ShotData> Timeline_PlayableEvent::GetShotData() const {
  return SpecialShotData::Factory::CreateData_Barrett(_isCritical);
}

std::vector<ActionLedger::Entry> Timeline_PlayableEvent::StateSteps() const {
  std::vector<ActionLedger::Entry> steps;
  std::ranges::copy_if(_ledger.Entries(), std::back_inserter(steps), [](const ActionLedger::Entry& entry) {
    return entry.Guard && entry.Step.Data.StateDetails && ActionIdHelper::IsApplyState(entry.Step.Data.Id);
  });
  return steps;
}

void Timeline_PlayableEvent::TurnTo(const Mark& mark, float seconds) const {
  Attacker().TurnTowards(mark.Position, seconds);
}

void Timeline_PlayableEvent::ChargeUp() const {
  (IsSpecial() ? Attacker().ChargeUpSpecial() : Attacker().ChargeUpAttack()).Forget();
}

void Timeline_PlayableEvent::Recoil() const {
  // By the trigger, because each shot of a burst starts the animation over.
  using namespace GuardAnimationTriggers;
  if (Attacker().Animator)
    Attacker().Animator->SetTrigger(IsSpecial() ? AttackSpecialTriggerKey : AttackAttackTriggerKey);
}

glm::vec3 Timeline_PlayableEvent::AimPoint(const Mark& mark) {
  // Only the height comes from the guard's target object. The x and z stay those stored in the
  // mark, so a guard that has moved since then is still aimed at where it was marked.
  const bool hasBody = mark.Guard && mark.Guard->GameObjectToTarget;
  const float height = hasBody ? mark.Guard->GameObjectToTarget->GetTransform().Position().y : GroundClearance;
  return {mark.Position.x, height, mark.Position.z};
}

Barrel Timeline_PlayableEvent::NextBarrel() {
  // The index moves on before it is used: from 0, three barrels are taken as 1, 2, 0, 1, while a
  // lone barrel is place 0 each time.
  return BarrelAt(++_shotIndex);
}

Barrel Timeline_PlayableEvent::BarrelAt(size_t index) const {
  const auto& points = IsSpecial() ? Attacker().SpecialAttackSpawnPositions : Attacker().StandardAttackSpawnPositions;
  // Without spawn points the shot leaves from the attacker itself, along its forward, and the
  // muzzle fields stay unset, so ShowMuzzle falls back on this position and direction. The early
  // return also keeps the modulo below from dividing by zero.
  if (points.empty()) return {Attacker().GetTransform().Position(), Attacker().GetTransform().Forward()};
  const engine::Transform& point = points[index % points.size()]->GetTransform();
  if (!IsSpecial()) {
    // The flash shows on the point, turned as it is; the shot sets off a unit ahead of it, along the first point's
    // forward, so that a burst from several points flies one way.
    const glm::vec3 ahead = points.front()->GetTransform().Forward();
    return {.Position = point.Position() + ahead,
            .Direction = ahead,
            .MuzzlePosition = point.Position(),
            .MuzzleRotation = engine::LookRotation(point.Forward())};
  }
  // A special shot sets off a unit out along the point's right, the way that it flies; the flash stays on the point.
  return {.Position = point.Position() + point.Right(),
          .Direction = point.Right(),
          .MuzzlePosition = point.Position(),
          .MuzzleRotation = point.Rotation()};
}

void Timeline_PlayableEvent::ShowMuzzle(const Barrel& barrel, std::optional<float> returnAfter) const {
  const auto muzzle = Pools().SpawnMuzzle(barrel.MuzzlePosition.value_or(barrel.Position),
                                          barrel.MuzzleRotation.value_or(engine::LookRotation(barrel.Direction)));
  if (muzzle && returnAfter) muzzle->Repool(*returnAfter);
}

Ref<Timeline_Particle> Timeline_PlayableEvent::ShowImpact(glm::vec3 point, std::optional<float> returnAfter) const {
  Ref<Timeline_Particle> impact = Pools().SpawnImpact(point, engine::NoRotation);
  if (!impact) return {};
  if (_timelineController) impact->SetEffectAudioClip(_timelineController->GetRandomImpactAudioClip());
  if (returnAfter) impact->Repool(*returnAfter);
  return impact;
}

Shot Timeline_PlayableEvent::ShotAt(const Mark& mark, const Barrel& barrel, bool isLastHit) const {
  Shot shot{.From = barrel, .Guard = mark.Guard, .Point = AimPoint(mark), .IsLastHit = isLastHit};
  // Taken from where the shot sets off, before the point is moved. With the barrel at (0, 1, 0)
  // and the aim point at (0, 1, 10) it is (0, 0, 1): a hit then ends at z 9.55, on the near side
  // of the body, and a miss at (0, 0.3, 12.5), low behind the guard.
  const glm::vec3 onward = engine::Normalized(shot.Point - barrel.Position);
  if (_ledger.Dodges(mark.Guard)) {
    shot.Kind = ImpactKind::Miss;
    shot.Point += onward * MissDistance;
    shot.Point.y = GroundClearance;
  } else if (mark.Guard) {
    shot.Point -= onward * BodyRadius;
  }
  return shot;
}

// Needs _battle to be set, since the turn count is read from it at launch. A shot fired when
// TurnsPlayed() is 4 that lands when it is 5 calls neither OnArrival nor ImpactEvent, and the same
// holds once _battle is empty.
void Timeline_PlayableEvent::Launch(Shot shot) {
  // A straggler must not strike in a later attack of this event.
  const auto onArrival = [this, turn = _battle->TurnsPlayed()](const Impact& impact) {
    if (_battle && _battle->TurnsPlayed() == turn) OnArrival(impact);
  };
  shot.OnImpact = {this, onArrival};
  shot.ImpactEvent = {this, [this, turn = _battle->TurnsPlayed()] {
                        if (_battle && _battle->TurnsPlayed() == turn) ImpactEvent();
                      }};
  const auto projectile = Pools().SpawnProjectile(shot.From.Position, engine::LookRotation(shot.From.Direction));
  if (projectile) projectile->FireProjectile(std::move(shot));
}

Routine Timeline_PlayableEvent::Pace(float seconds) {
  // Counts from the last due time, not from now. With a step of 0.333 s from 10.0, the next shots
  // are due at 10.333 and 10.667, even if the first wait ends late at 10.5. The field must be near
  // the present when a burst starts; from a time long past, the waits are already over and the
  // shots lose their spacing.
  _nextShotTime += seconds;
  co_await WaitUntil([this] { return Time::Elapsed() >= _nextShotTime; });
}

// The mark is taken by value because the coroutine runs on after the call that starts it.
Routine Timeline_PlayableEvent::FireBurst(Mark mark, bool missesDodgers, bool recoilsEachShot) {
  for (int shot = 1; shot <= _burstSize; ++shot) {
    if (recoilsEachShot) Recoil();
    const Barrel barrel = NextBarrel();
    ShowMuzzle(barrel, MuzzleSeconds());
    Shot aimed = ShotAt(mark, barrel, shot == _burstSize);
    if (!missesDodgers) aimed.Kind = ImpactKind::Hit;
    OnShotAimed(aimed);
    Launch(std::move(aimed));
    // The wait follows the last shot too, so the default three shots at 180 a minute take a full
    // second before the burst ends.
    co_await Pace(FireDelay());
  }
}

void Timeline_PlayableEvent::OnArrival(const Impact& impact) {
  if (impact.Kind == ImpactKind::Relay) return;
  // A hit that comes while the attack is not open bursts like a miss: on the exact point, without
  // the spread of ShowHitImpact, and without a flinch, number or health change.
  if (impact.Kind == ImpactKind::Miss || !_isOpen) {
    ShowImpact(impact.Point);
    return;
  }
  OnProjectileImpact(impact);
}

void Timeline_PlayableEvent::ShowHitImpact(glm::vec3 point) const {
  ShowImpact(point + RandomPointWithin(ImpactSpread));
}

void Timeline_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  ShowHitImpact(impact.Point);
  Strike(impact.Guard, impact.IsLastHit);
}

void Timeline_PlayableEvent::Evade(const Ref<GuardObject>& guard) {
  if (SideStep(guard)) guard->Dodge();
}

bool Timeline_PlayableEvent::SideStep(const Ref<GuardObject>& guard) {
  if (!ClaimDodge(guard)) return false;
  guard->DodgyDodge().Forget();
  return true;
}

void Timeline_PlayableEvent::SayDodged(const Ref<GuardObject>& guard) {
  if (ClaimDodge(guard)) guard->Dodge();
}

bool Timeline_PlayableEvent::ClaimDodge(const Ref<GuardObject>& guard) {
  // The guard is listed last, so one that does not dodge is never noted. Evade, SideStep and
  // SayDodged share this one claim: whichever comes first for a guard uses it up, and later calls
  // do nothing for that guard while it stays listed.
  return guard && _ledger.Dodges(guard) && AddOnce(_evaded, guard);
}

void Timeline_PlayableEvent::Strike(const Ref<GuardObject>& guard, bool isLastHit) {
  // The flinch goes first because Flinch passes over a dead guard: after the health change, a
  // killing blow would show none.
  Flinch(guard);
  Announce(guard);
  ApplyHealthChange(guard, isLastHit);
}

void Timeline_PlayableEvent::Flinch(const Ref<GuardObject>& guard) const {
  const std::optional<double> change = _ledger.HealthChangeOf(guard);
  if (!guard || !change || guard->IsDead()) return;
  _signalBus->Fire(GuardHitSignal{guard, GetShotData(), *change});
}

void Timeline_PlayableEvent::ApplyHealthChange(const Ref<GuardObject>& guard, bool isLastHit) {
  _ledger.Strike(guard, isLastHit);
  // The totals are read from _battle as the signal is built, so they are reported after the ledger
  // has made its change; the other way round, listeners would get the old ones.
  ReportHealthTotals();
}

void Timeline_PlayableEvent::Flinch(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change) const {
  _signalBus->Fire(GuardHitSignal{guard, std::move(shot), change});
}

void Timeline_PlayableEvent::ApplyStep(size_t index) {
  _ledger.ApplyAt(index);
  ReportHealthTotals();
}

void Timeline_PlayableEvent::Announce(const Ref<GuardObject>& guard) {
  const std::optional<double> change = _ledger.HealthChangeOf(guard);
  // A guard without a change is turned away before it is listed, so it can still be announced
  // later. An ally whose change is 0 is listed first and turned away next, so it shows no number
  // and later calls of either overload stay silent for it.
  if (!guard || !change || !AddOnce(_announced, guard)) return;
  const bool isFriendly = _attacker && guard->Team == _attacker->Team;
  if (isFriendly && *change == 0) return;
  const Shared<ShotData> shot =
      isFriendly ? Shared<ShotData>(SpecialShotData::Factory::CreateData_Heal(false)) : GetShotData();
  _signalBus->Fire(GuardAttackStartedSignal{shot, *change, _attacker, {guard}});
}

// Shares _announced with the overload above, so it must come first for its shot and change to be
// the ones shown.
void Timeline_PlayableEvent::Announce(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change) {
  if (guard && AddOnce(_announced, guard)) AnnounceChange(guard, std::move(shot), change);
}

// Leaves _announced alone, so it can show several numbers for one guard and does not hold back a
// later Announce.
void Timeline_PlayableEvent::AnnounceChange(const Ref<GuardObject>& guard, Shared<ShotData> shot, double change) const {
  _signalBus->Fire(GuardAttackStartedSignal{std::move(shot), change, _attacker, {guard}});
}

void Timeline_PlayableEvent::ShowStateText(const std::string& term, int amount, const Ref<GuardObject>& guard) const {
  _signalBus->Fire(BattleCombatTextSignal(CombatTextType::StateInfo, term, amount, guard));
}

void Timeline_PlayableEvent::ShowStateText(const std::string& term, std::string_view value,
                                           const Ref<GuardObject>& guard) const {
  _signalBus->Fire(BattleCombatTextSignal(CombatTextType::StateInfo, term, value, guard));
}

void Timeline_PlayableEvent::ReportHealthTotals() const {
  // A guard reports its own damage, but not repairs, nor what a magnet took over.
  _signalBus->Fire(BattleInterfaceData{.PlayerHealth = _battle->PlayerCurrentHealth,
                                       .EnemyHealth = _battle->OpponentCurrentHealth,
                                       .MaxPlayerHealth = _battle->PlayerMaxHealth,
                                       .MaxEnemyHealth = _battle->OpponentMaxHealth});
}

}  // namespace corvane::battle
