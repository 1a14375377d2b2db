#include "game/battle/playback/attacks/pattern_attacks.h"

#include <algorithm>

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/attacks/rage_effect.h"
#include "game/battle/playback/attacks/state_effects.h"

namespace corvane::battle {
namespace {

/// How long a rage takes to turn to the first guard that defends against it.
constexpr float RageAimSeconds = 1;
constexpr float CellSwingSeconds = 0.1f;
constexpr float CrossTurnSeconds = 0.2f;
/// A cross's shells follow each other this closely, whatever its rate of fire.
constexpr float CrossShotSeconds = 0.05f;
/// A cross's flash over an empty cell lingers; over a guard it is as brief as any special's.
constexpr float CrossEmptyCellMuzzleSeconds = 1;
constexpr float ColumnAimSeconds = 0.1f;
/// From the attacker, well beyond the field.
constexpr float LineReach = 50;
constexpr float LineFaceAheadSeconds = 2;
constexpr float LineHeight = 1.3f;
constexpr float LineImpactSpread = 1;

}  // namespace

CORVANE_COMPONENT(Column_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(Cross_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(Line_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(Rage_SpecialAttack_PlayableEvent);

Routine PatternAttack::Fire() {
  for (const Mark& mark : Sweep()) {
    TurnTo(mark, SwingSeconds());
    DodgeAt(mark);
    co_await FireAt(mark);
  }
}

void PatternAttack::OnHit() {
  for (const Mark& mark : Marks()) {
    Evade(mark.Guard);
    Strike(mark.Guard, false);
  }
}

float PatternAttack::SwingSeconds() const {
  return CellSwingSeconds;
}

Shared<ShotData> PatternAttack::GetShotData() const {
  return SpecialShotData::Factory::CreateData_Damage(IsCritical());
}

void Column_SpecialAttack_PlayableEvent::Describe(Fields<Column_SpecialAttack_PlayableEvent>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("debugColumnEffect", &Column_SpecialAttack_PlayableEvent::_debug);
}

void Column_SpecialAttack_PlayableEvent::OnAim() {
  // It sights along the column to the farthest guard on it; with none on it, it looks ahead from its place.
  const auto last = std::ranges::find_if(Marks().rbegin(), Marks().rend(),
                                         [](const Mark& mark) { return static_cast<bool>(mark.Guard); });
  if (last != Marks().rend()) {
    TurnTo(*last, ColumnAimSeconds);
  } else {
    Attacker().HandleAimRotation({}, ColumnAimSeconds);
  }
  ChargeUp();
  _struck.clear();
  for (const Mark& mark : Marks()) Evade(mark.Guard);
}

void Column_SpecialAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  ShowImpact(impact.Point);
  if (!impact.Guard) return;
  Strike(impact.Guard, false);
  if (std::ranges::find(_struck, impact.Guard) == _struck.end()) _struck.push_back(impact.Guard);
}

void Column_SpecialAttack_PlayableEvent::OnHit() {
  // Whoever no shell reached, a long frame say, takes the blow now.
  for (const Mark& mark : Marks()) {
    if (mark.Guard && std::ranges::find(_struck, mark.Guard) == _struck.end()) Strike(mark.Guard, false);
  }
  for (const auto& [step, guard, isApplied] : StateSteps()) {
    // A state that the attacker puts on its own side is none of the column's fire.
    if (guard->Team == Attacker().Team || Ledger().Destroys(guard)) continue;
    guard->TakeDamage().Forget();
    StateEffect::Apply(*guard, step.Data.StateDetails->StateName);
    ShowStateText("Battle/burning_debuff_applied", std::string_view(), guard);
    const auto& delta = step.Data.StatsStructureDelta;
    if (delta && delta->Health) AnnounceChange(guard, SpecialShotData::Factory::CreateData_Heal(false), *delta->Health);
  }
}

void Cross_SpecialAttack_PlayableEvent::Describe(Fields<Cross_SpecialAttack_PlayableEvent>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("debugCrossEffect", &Cross_SpecialAttack_PlayableEvent::_debug);
}

void Cross_SpecialAttack_PlayableEvent::OnAim() {
  // At the guard whose defence the record gives first, not at the first cell.
  if (const std::optional<Mark> defender = DefenderMark()) TurnTo(*defender, 0);
  ChargeUp();
}

Routine Cross_SpecialAttack_PlayableEvent::Fire() {
  for (const Mark& mark : Sweep()) {
    TurnTo(mark, CrossTurnSeconds);
    // Where the guard stands, whether it will dodge or not: it learns its fate only at the hit.
    const glm::vec3 point = AimPoint(mark);
    for (int shot = 1; shot <= BurstSize(); ++shot) {
      Recoil();
      const Barrel barrel = NextBarrel();
      ShowMuzzle(barrel, mark.Guard ? SpecialMuzzleSeconds : CrossEmptyCellMuzzleSeconds);
      Launch({.From = barrel, .Point = point});
      co_await Pace(CrossShotSeconds);
    }
  }
}

void Cross_SpecialAttack_PlayableEvent::OnHit() {
  // Its shells only ever reached their aiming points: each guard of the other side now takes its own steps, in the
  // record's order.
  for (size_t index = 0; index < Ledger().Entries().size(); ++index) {
    const ActionLedger::Entry entry = Ledger().Entries()[index];
    if (!entry.Guard || entry.Guard->Team == Attacker().Team) continue;
    switch (entry.Step.Data.Id) {
      case ActionIDs::Dodge: Evade(entry.Guard); break;
      case ActionIDs::Defend_SpecialAttack_26:
      case ActionIDs::Defend_SpecialAttack_27:
      case ActionIDs::Defend_SpecialAttack_28: {
        const double change = entry.Step.Data.StatsStructureDelta.value_or(StatsStructureDelta{}).Health.value_or(0);
        Flinch(entry.Guard, StandardShotData::Factory::CreateData_Generic(false), change);
        ApplyStep(index);
        Announce(entry.Guard, SpecialShotData::Factory::CreateData_Damage(false), change);
        break;
      }
      case ActionIDs::ChargingPostDefense:
      case ActionIDs::Destroyed: ApplyStep(index); break;
      default: break;
    }
  }
}

void Line_SpecialAttack_PlayableEvent::Describe(Fields<Line_SpecialAttack_PlayableEvent>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("debugLineEffect", &Line_SpecialAttack_PlayableEvent::_debug);
}

auto Line_SpecialAttack_PlayableEvent::Sweep() const -> std::vector<Mark> {
  std::vector<Mark> marks = Marks();
  const glm::vec3 origin = Attacker().GetTransform().Position();
  std::ranges::sort(marks, {}, [origin](const Mark& mark) { return glm::distance(origin, mark.Position); });
  return marks;
}

void Line_SpecialAttack_PlayableEvent::OnAim() {
  const std::vector<Mark> sweep = Sweep();
  const auto last = std::ranges::find_if(sweep.rbegin(), sweep.rend(),
                                         [](const Mark& mark) { return static_cast<bool>(mark.Guard); });
  if (last == sweep.rend()) return Log::Warning("Nothing to Aim at");
  TurnTo(*last, ColumnAimSeconds);
  ChargeUp();
}

Routine Line_SpecialAttack_PlayableEvent::Fire() {
  Attacker().HandleAimRotation({}, LineFaceAheadSeconds);
  for (const Mark& mark : Sweep()) {
    DodgeAt(mark);
    co_await FireAt(mark);
  }
}

void Line_SpecialAttack_PlayableEvent::DodgeAt(const Mark& mark) {
  SayDodged(mark.Guard);
}

Routine Line_SpecialAttack_PlayableEvent::FireAt(Mark mark) {
  if (Ledger().HealthChangeOf(mark.Guard)) {
    ShowImpact(AimPoint(mark));
    Strike(mark.Guard, false);
  }
  for (int shot = 0; shot < BurstSize(); ++shot) {
    Recoil();
    // Every shot of a line leaves from its first barrel.
    const Barrel barrel = BarrelAt(0);
    // A burst into an empty cell shows no flash.
    if (mark.Guard) ShowMuzzle(barrel, SpecialMuzzleSeconds);
    // Through the cell and not along the attacker's own row, which need not be the one under fire.
    const glm::vec3 through = mark.Position + engine::WorldUp * LineHeight;
    Launch({.From = barrel, .Point = barrel.Position + engine::Normalized(through - barrel.Position) * LineReach});
    co_await Pace(FireDelay());
  }
}

void Line_SpecialAttack_PlayableEvent::OnHit() {
  // Each blow bursts somewhere on the guard, not all at one point.
  for (const Mark& mark : Marks()) {
    if (Ledger().HealthChangeOf(mark.Guard)) ShowImpact(AimPoint(mark) + RandomPointWithin(LineImpactSpread));
  }
  PatternAttack::OnHit();
}

Shared<ShotData> Rage_SpecialAttack_PlayableEvent::GetShotData() const {
  return SpecialShotData::Factory::CreateData_Barrett(IsCritical());
}

void Rage_SpecialAttack_PlayableEvent::Describe(Fields<Rage_SpecialAttack_PlayableEvent>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("rageEffect", &Rage_SpecialAttack_PlayableEvent::_rageEffect);
  f("debugRageSpecial", &Rage_SpecialAttack_PlayableEvent::_debug);
}

void Rage_SpecialAttack_PlayableEvent::OnAim() {
  DiagnoseGathered([](ActionIDs id) {
    return id == ActionIDs::Defend_SpecialAttack_23 || id == ActionIDs::Defend_SpecialAttack_24 ||
           id == ActionIDs::Defend_SpecialAttack_25 || id == ActionIDs::Dodge || id == ActionIDs::Destroyed;
  });
  const std::optional<Mark> defender = DefenderMark();
  TurnTo(defender ? *defender : Sweep().front(), RageAimSeconds);
  Log::Warning("Rage special attack screen shake disabled => TODO: check how this makes sense");
  if (_rageEffect) _rageEffect->ApplyRageEffect(Attacker());
  Diagnose("{}", Attacker().Node().Name());
  const auto& defenders = DefendingSquad();
  for (const Target& target : AttackAction().Data.Targets) {
    const bool isThere =
        target.UnitIndex >= 0 && target.UnitIndex < std::ssize(defenders) && defenders[target.UnitIndex];
    Diagnose("Target {} {} {}", target.TeamIndex, target.UnitIndex,
             isThere ? defenders[target.UnitIndex]->Node().Name() : "");
  }
}

Routine Rage_SpecialAttack_PlayableEvent::Fire() {
  // It charges up only as it opens fire, and lowers its weapons once its last burst is out, ahead of the hit.
  ChargeUp();
  if (const std::optional<Mark> defender = DefenderMark()) SideStep(defender->Guard);
  Recoil();
  co_await PatternAttack::Fire();
  Attacker().RecoverSpecial().Forget();
}

Routine Rage_SpecialAttack_PlayableEvent::FireAt(Mark mark) {
  if (const std::optional<double> change = Ledger().HealthChangeOf(mark.Guard))
    Diagnose("{} Hit for -{} damage.", mark.Guard->Node().Name(), *change);
  co_await FireBurst(mark);
  Announce(mark.Guard);
}

void Rage_SpecialAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  ShowHitImpact(impact.Point);
  Flinch(impact.Guard);
}

void Rage_SpecialAttack_PlayableEvent::OnHit() {
  // A guard that dodged has said so with the shots that missed it; only the blows are left.
  for (const Mark& mark : Marks()) Strike(mark.Guard, false);
  size_t kills = 0;
  for (const Mark& mark : Marks()) {
    if (!Ledger().Destroys(mark.Guard)) continue;
    ++kills;
    Diagnose("MONSTER KILL!!!! {}", mark.Guard->Node().Name());
  }
  if (_rageEffect) {
    _rageEffect->PlayEffect(false);
    _rageEffect->PlayKillClip(kills);
  }
  Diagnose("Rage done... {} Kills:{}", Attacker().Node().Name(), kills);
}

}  // namespace corvane::battle
