/*
 * Plays a turn from start to end: burn damage, then one special or standard attack, then the
 * destroyed guards, then the countdown of states on the actor's side. The small helpers at the
 * bottom change a combatant and write the matching step together, so the record stays in line with
 * the state. An attack must be announced before its damage is rolled, as the announcement sets the
 * critical flag that the roll reads. Random rolls are drawn in a fixed order, on which the
 * repeatability of a battle rests.
 */
#include "server/battle/turn_resolver.h"

#include <algorithm>
#include <cmath>

#include "server/battle/damage.h"

namespace corvane::server {
namespace {

// Damage varies from 0.9 to 1.1 times its middle value.
constexpr float DamageSpread = 0.1f;
constexpr double ChargeShareWhenHit = 0.5;
/// A healer keeps its charge until an ally is down to this share of its health.
constexpr double WorthHealing = 0.85;

}  // namespace

TurnResolver::TurnResolver(Combatant& actor, Side allies, Side enemies, int round, Random& random)
    : _actor(actor),
      _allies(allies),
      _enemies(enemies),
      _round(round),
      _random(random),
      _turn{.TakingTeam = static_cast<battle::TakingTeam>(actor.Team), .UnitIndex = actor.Index} {}

// Callable on an expiring resolver only, because the finished turn is moved out of it.
battle::Turn TurnResolver::Resolve() && {
  Burn();
  // A guard that burns to death neither attacks nor counts down any states in this turn.
  if (!_actor.IsAlive()) {
    ReportDestroyed();
    return std::move(_turn);
  }

  if (const SpecialAttack* special = ChooseSpecial()) {
    AttackSpecial(*special);
  } else {
    AttackStandard();
  }
  // Destroyed steps wait until the whole attack is written, and come ahead of the state countdown.
  ReportDestroyed();
  for (Combatant& ally : _allies) {
    if (ally.IsAlive()) CountDownStates(ally);
  }
  return std::move(_turn);
}

void TurnResolver::Burn() {
  if (const LastingState* burn = _actor.FindState(StateNames::Burn)) {
    // The strength is damage already rolled. The step shows one turn fewer because the countdown
    // at the end of this same turn lowers the state itself: a burn with 1 turn left shows 0 and is
    // then lifted.
    Hit(Step::ApplyState_SpecialAttack_10, _actor, burn->Strength).StateDetails =
        battle::BattleState{burn->Name, burn->Turns - 1};
  }
}

const SpecialAttack* TurnResolver::ChooseSpecial() const {
  const SpecialAttack* strongest = nullptr;
  for (const SpecialAttack& special : _actor.Specials) {
    const bool isHeal = special.Family == AttackFamily::Group && !special.State;
    // The most damaged ally decides: at a share of 0.9 the heal is passed over, at 0.85 it may be
    // chosen.
    if (isHeal && ByDamageTaken(_allies).front()->HealthShare() > WorthHealing) continue;
    // The last affordable entry wins, so the choice rests on the order of the list. Null leads to
    // a standard attack.
    if (special.Cost <= _actor.Charge) strongest = &special;
  }
  return strongest;
}

void TurnResolver::AttackStandard() {
  Combatant& target = *ByLineOfFire(_enemies, _actor).front();
  Announce(Step::AttackingStandardAttack, {&target}, true);
  const bool dodged = Dodges(target);
  if (!dodged) HitDivertible(Step::DefendingStandardAttack, target, RollDamage(target, 1));

  // The attacker charges even when its attack is dodged. The target gains half its own rate, and
  // only if it was hit and the attack destroyed nobody, a magnet's bearer included.
  AddCharge(Step::ChargingPostAttack, _actor, _actor.Stats.Kcharge);
  if (!dodged && _destroyed.empty())
    AddCharge(Step::ChargingPostDefense, target, target.Stats.Kcharge * ChargeShareWhenHit);
}

bool TurnResolver::CountsDownNow(const LastingState& state, const Combatant& bearer) const {
  // The giver's index is used as a position in the side, so each combatant's Index must match its
  // place there. A state ticks on its giver's turn while that guard lives, and on the bearer's
  // turn afterwards.
  const bool hasGiver = state.Giver && _allies[*state.Giver].IsAlive();
  return _actor.Index == (hasGiver ? *state.Giver : bearer.Index);
}

void TurnResolver::CountDownStates(Combatant& bearer) {
  for (LastingState& state : bearer.States) {
    // A state put on in this turn only loses its fresh mark. Given with 2 turns, it therefore
    // stays at 2 now, drops to 1 on the next countdown and is lifted on the one after.
    if (std::exchange(state.IsFresh, false) || !CountsDownNow(state, bearer)) continue;

    battle::ActionData& step = Write(--state.Turns > 0 ? Step::StateKept : Step::StateLifted, bearer);
    step.StateDetails = battle::BattleState{state.Name, state.Turns};
    if (state.Turns == 0 && state.Name == StateNames::HealthBoost) {
      bearer.MaxHealth -= state.Strength;
      // Health is cut only where it exceeds the lowered maximum. When a boost of 200 ends at 1100
      // of 1200, the maximum falls to 1000 and health loses 100; at 900 it loses nothing.
      const double change = std::min(0.0, bearer.MaxHealth - bearer.Health);
      bearer.Health += change;
      step.StatsStructureDelta = battle::StatsStructureDelta{.Health = change, .MaxHealth = -state.Strength};
    }
  }
  // Removal waits until the loop is over, as erasing inside it would upset the iteration.
  std::erase_if(bearer.States, [](const LastingState& state) { return state.Turns == 0; });
}

void TurnResolver::Announce(Step step, std::vector<battle::Target> targets, bool canBeCritical) {
  // The flag is set anew by each announcement, and an attack that cannot be critical draws no
  // roll.
  _isCritical = canBeCritical && _random.Chance(_actor.Stats.CritChance * Percent);
  battle::ActionData& attack = Write(step, _actor);
  attack.Targets = std::move(targets);
  attack.StatsStructureDelta = battle::StatsStructureDelta{.IsCrit = _isCritical};
}

void TurnResolver::Announce(Step step, const std::vector<Combatant*>& targets, bool canBeCritical) {
  std::vector<battle::Target> named;
  named.reserve(targets.size());
  for (const Combatant* target : targets) named.push_back(target->AsTarget());
  Announce(step, std::move(named), canBeCritical);
}

bool TurnResolver::Dodges(Combatant& target, double share) {
  // With a 0.8 chance to hit and a share of 0.5, the dodge chance is 0.1.
  if (!_random.Chance((1 - ChanceToHit(_actor, target)) * share)) return false;
  Write(Step::Dodge, target);
  return true;
}

double TurnResolver::RollDamage(const Combatant& target, double power) {
  const double luck =
      _random.Range(1 - DamageSpread, 1 + DamageSpread) * (_isCritical ? 1 + _actor.Stats.CritModifier * Percent : 1);
  // Drawn in a statement of its own, after the luck, so that the order of the two rolls is fixed.
  const double parried = _random.Chance(target.Stats.CounterChance * Percent) ? ParriedShare(target) : 0;
  // A base of 200 at power 1.5, with luck 1.5, a quarter parried and no overtime effect, gives
  // 337.5, rounded to 338. However weak the attack, the result is at least 1.
  return std::max(1.0, std::round(BaseDamage(_actor, target) * power * luck * (1 - parried) * OvertimeFactor(_round)));
}

void TurnResolver::HitDivertible(Step step, Combatant& target, double damage) {
  // The magnet is sought among the actor's enemies, so the target has to be one of them. An immune
  // bearer diverts nothing.
  const auto holder = std::ranges::find_if(_enemies, [](const Combatant& guard) {
    return guard.IsAlive() && guard.HasState(StateNames::Magnet) && !guard.HasState(StateNames::Immune);
  });
  const bool isProtected =
      holder != _enemies.end() && !target.HasState(StateNames::Magnet) && !target.HasState(StateNames::Immune);
  // Of 101 damage a magnet of 0.5 takes 50 and leaves 51. A bearer with only 30 health takes 30,
  // and the target gets the other 71.
  const double diverted =
      isProtected ? std::min(holder->Health, std::floor(damage * std::min(1.0, holder->StrengthOf(StateNames::Magnet))))
                  : 0;

  Hit(step, target, damage - diverted);
  if (diverted > 0) {
    // Only for show: the target's own step already holds what it kept.
    Write(Step::DamageSink_Divert, target).StatsStructureDelta = battle::StatsStructureDelta{.Health = diverted};
    Hit(Step::DamageSink_Applied, *holder, diverted);
  }
}

battle::ActionData& TurnResolver::Hit(Step step, Combatant& target, double damage) {
  // The loss is capped at the health left, so health does not fall below zero and the step shows
  // what was really lost.
  const double lost = target.HasState(StateNames::Immune) ? 0 : std::min(damage, target.Health);
  target.Health -= lost;
  if (!target.IsAlive()) _destroyed.push_back(&target);

  battle::ActionData& hit = Write(step, target);
  // Subtracting from 0 keeps a loss of nothing at 0, where a minus sign would make it negative
  // zero.
  hit.StatsStructureDelta = battle::StatsStructureDelta{.Health = 0 - lost};
  return hit;
}

void TurnResolver::AddCharge(Step step, Combatant& guard, double amount) {
  // The step records the change after clamping: at 10 below the maximum, a gain of 25 is written
  // as 10.
  const double charge = std::clamp<double>(guard.Charge + std::round(amount), 0, MaxCharge);
  Write(step, guard).StatsStructureDelta = battle::StatsStructureDelta{.Kelmar = charge - guard.Charge};
  guard.Charge = charge;
}

void TurnResolver::PutState(battle::ActionData& step, Combatant& bearer, LastingState state) {
  state.Turns = std::max(state.Turns, 1);
  step.StateDetails = battle::BattleState{state.Name, state.Turns};
  if (state.Name == StateNames::DodgeBuff) {
    // The buff is only described here as a value before and after. The bearer's own stats stay as
    // they are.
    const double unbuffed = bearer.Stats.EvadeChance;
    step.StateDetails->StatMods =
        battle::BattleStateStatMod{.EvadeChance = battle::StatMod{unbuffed, unbuffed + state.Strength}};
  }

  // Only states on the actor's own side get a giver, since the countdown looks the index up in the
  // bearer's side. For an opponent it would point at the wrong guard.
  if (bearer.Team == _actor.Team) {
    state.Giver = _actor.Index;
    state.IsFresh = true;
  }
  // A state of the same name is replaced, not stacked.
  std::erase_if(bearer.States, [&](const LastingState& held) { return held.Name == state.Name; });
  bearer.States.push_back(std::move(state));
}

void TurnResolver::ReportDestroyed() {
  for (const Combatant* guard : _destroyed) Write(Step::Destroyed, *guard);
}

battle::ActionData& TurnResolver::Write(Step step, const Combatant& guard) {
  const int index = static_cast<int>(_turn.Actions.size());
  // Callers finish with the returned reference before they write again, as a growing list may move
  // its actions.
  return _turn.Actions.emplace_back(battle::Action{index, guard.Team, guard.Index, {.Id = step}}).Data;
}

}  // namespace corvane::server
