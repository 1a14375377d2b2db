/*
 * Carries out the special attack that a guard has chosen. The cost is paid first, then the family
 * decides between striking single targets, striking a pattern of cells, supporting allies and
 * drawing fire. Each path announces its targets before it touches them, because the announcement
 * settles the critical hit that later damage rolls read. Strikes then go through the turn's shared
 * helpers, which change the combatants and write the steps together.
 */
#include <algorithm>
#include <cmath>

#include "server/battle/turn_resolver.h"

namespace corvane::server {
namespace {

constexpr double DodgeShareAgainstSpecials = 0.5;
constexpr double DamageShareBehindCover = 0.75;
// Stands for both team and index where an announced cell holds nobody.
constexpr int NoGuard = -1;

}  // namespace

void TurnResolver::AttackSpecial(const SpecialAttack& special) {
  AddCharge(special.Consume, _actor, -special.Cost);
  switch (special.Family) {
    case AttackFamily::Barrett:
    case AttackFamily::HighDamage:
    case AttackFamily::Excalibur:
    case AttackFamily::Rage: return StrikeTargets(special);
    case AttackFamily::Line:
    case AttackFamily::Column:
    case AttackFamily::Cross: return StrikePattern(special);
    case AttackFamily::Aegis:
    case AttackFamily::Group: return Support(special);
    case AttackFamily::DamageMagnet: return DrawFire(special);
  }
}

void TurnResolver::StrikeTargets(const SpecialAttack& special) {
  const std::vector<Combatant*> targets = TargetsOf(special, _enemies, _actor);
  Announce(special.Attack, targets, true);
  for (Combatant* target : targets) StrikeWithSpecial(special, *target);
}

void TurnResolver::StrikePattern(const SpecialAttack& special) {
  std::vector<battle::Target> cells;
  std::vector<Combatant*> caught;
  for (const Cell cell : BestPattern(special.Family, _enemies, _actor)) {
    Combatant* guard = GuardOn(_enemies, cell);
    // Empty cells are announced too, so the record holds the whole pattern, while only the guards
    // caught are struck.
    cells.push_back(guard ? guard->AsTarget() : battle::Target{NoGuard, NoGuard, cell.Row, cell.Col});
    if (guard) caught.push_back(guard);
  }

  Announce(special.Attack, std::move(cells), true);
  if (special.Tile) Write(*special.Tile, _actor);
  for (Combatant* guard : caught) StrikeWithSpecial(special, *guard);
}

void TurnResolver::StrikeWithSpecial(const SpecialAttack& special, Combatant& target) {
  // The drone cannot be dodged, and it and the rail shot pass any cover.
  const bool isDrone = special.Family == AttackFamily::Excalibur;
  if (!isDrone && Dodges(target, DodgeShareAgainstSpecials)) return;

  double power = special.Power;
  // The weaker the actor, the closer to RagePower: with Power 1, RagePower 3 and a quarter of its
  // health left, the power is 2.5.
  if (special.Family == AttackFamily::Rage) power = std::lerp(special.RagePower, special.Power, _actor.HealthShare());
  if (!isDrone && special.Family != AttackFamily::Line && IsCovered(_enemies, target)) power *= DamageShareBehindCover;
  const double damage = RollDamage(target, power);

  // These families go for one target, so a magnet on its side may take a share. The other families
  // hit each target in full.
  if (isDrone || special.Family == AttackFamily::Barrett || special.Family == AttackFamily::HighDamage) {
    return HitDivertible(special.Effect, target, damage);
  }
  battle::ActionData& hit = Hit(special.Effect, target, damage);
  if (special.State) {
    LastingState burn = *special.State;
    // The state's strength comes in as a power and is stored as damage, rolled once here. Later
    // turns burn for that same amount.
    burn.Strength = RollDamage(target, burn.Strength);
    PutState(hit, target, std::move(burn));
  }
}

void TurnResolver::Support(const SpecialAttack& special) {
  std::vector<Combatant*> allies = ByDamageTaken(_allies);
  // The shield is raised by its bearer, who therefore always stands behind it.
  if (special.Family == AttackFamily::Aegis)
    std::ranges::stable_partition(allies, [this](const Combatant* ally) { return ally == &_actor; });
  // At least one ally is served, and never more than are alive.
  allies.resize(std::clamp<std::size_t>(special.TargetCount, 1, allies.size()));

  Announce(special.Attack, allies, false);
  for (Combatant* ally : allies) {
    battle::ActionData& effect = Write(special.Effect, *ally);
    if (special.State) {
      PutState(effect, *ally, *special.State);
    } else {
      // The heal stops at full health: a roll-free 250 for an ally that lacks 100 gives 100, and
      // the step records 100.
      const double healed = std::min(std::round((_actor.Stats.Kinetic + _actor.Stats.Energy) * special.Power),
                                     ally->MaxHealth - ally->Health);
      ally->Health += healed;
      effect.StatsStructureDelta = battle::StatsStructureDelta{.Health = healed};
    }
  }
}

void TurnResolver::DrawFire(const SpecialAttack& special) {
  std::vector<Combatant*> allies = ByDamageTaken(_allies);
  // The actor is not named among those it protects, unless it is the last one standing.
  if (allies.size() > 1) std::erase(allies, &_actor);
  Announce(special.Attack, allies, false);

  const LastingState magnet = special.State.value();
  PutState(Write(special.Effect, _actor), _actor, magnet);

  // A boost that is still there lasts on, and does not stack.
  const double held = _actor.StrengthOf(StateNames::HealthBoost);
  // With 1000 maximum health and Power 0.2 the first use gains 200. A second use during the boost
  // gains 0 but stores 200 again with fresh turns, so that its end takes off exactly what was
  // added.
  const double gained = held > 0 ? 0 : std::round(_actor.MaxHealth * special.Power);
  if (held + gained <= 0) return;
  _actor.MaxHealth += gained;
  _actor.Health += gained;
  battle::ActionData& boost = Write(special.Effect, _actor);
  boost.StatsStructureDelta = battle::StatsStructureDelta{.Health = gained, .MaxHealth = gained};
  PutState(boost, _actor, {std::string(StateNames::HealthBoost), magnet.Turns, held + gained});
}

}  // namespace corvane::server
