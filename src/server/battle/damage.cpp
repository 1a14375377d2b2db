/*
 * Works out hit chance, damage, parrying and the overtime multiplier from the current figures of
 * the guards, without changing them or drawing any luck.
 */
#include "server/battle/damage.h"

#include <algorithm>

namespace corvane::server {
namespace {

constexpr double LeastChanceToHit = 0.35;
constexpr double MissesPerColumn = 0.02;
constexpr double FrontColumnBonus = 1.1;
constexpr double DefenseAgainstEnergy = 0.5;
constexpr double MostParried = 0.75;
constexpr int FirstOvertimeRound = 5;
constexpr double OvertimeStep = 0.25;

/// Defence as high as the attack halves it, so the rule holds at every scale of the stats.
double Penetrating(double attack, double defense) {
  // An attack of 100 against a defence of 100 deals 50. The test for a positive attack avoids
  // dividing 0 by 0.
  return attack > 0 ? attack * attack / (attack + defense) : 0;
}

}  // namespace

double ChanceToHit(const Combatant& attacker, const Combatant& target) {
  const double range = MissesPerColumn * (attacker.Place.Col + target.Place.Col);
  // A hit chance of 95 against an evasion of 10, from column 1 to column 2, gives 0.85 - 0.06 =
  // 0.79. However evasive the target, 0.35 remains.
  return std::clamp((attacker.Stats.HitChance - target.EvadeChance()) * Percent - range, LeastChanceToHit, 1.0);
}

double BaseDamage(const Combatant& attacker, const Combatant& target) {
  const double damage = Penetrating(attacker.Stats.Kinetic, target.Defense()) +
                        Penetrating(attacker.Stats.Energy, target.Defense() * DefenseAgainstEnergy);
  return damage * (attacker.Place.Col == 0 ? FrontColumnBonus : 1) * (1 + attacker.StrengthOf(StateNames::DamageBuff));
}

double ParriedShare(const Combatant& target) {
  return std::clamp(target.Stats.CounterModifier * Percent, 0.0, MostParried);
}

double OvertimeFactor(int round) {
  // Rounds 0 to 4 give 1, round 5 gives 1.25 and round 7 gives 1.75.
  return 1 + OvertimeStep * std::max(0, round + 1 - FirstOvertimeRound);
}

}  // namespace corvane::server
