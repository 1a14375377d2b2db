#pragma once

#include <vector>

#include "core/random.h"
#include "server/battle/targeting.h"

namespace corvane::server {

/// Plays one guard's turn: it changes the combatants, and writes each change down as a step in the order that the
/// replay expects. It lives for that turn only.
class TurnResolver {
 public:
  TurnResolver(Combatant& actor, Side allies, Side enemies, int round, Random& random);

  battle::Turn Resolve() &&;

 private:
  using Step = battle::ActionIDs;

  void Burn();
  const SpecialAttack* ChooseSpecial() const;
  void AttackStandard();
  void CountDownStates(Combatant& bearer);
  bool CountsDownNow(const LastingState& state, const Combatant& bearer) const;

  // special_attacks.cpp
  void AttackSpecial(const SpecialAttack& special);
  void StrikeTargets(const SpecialAttack& special);
  void StrikePattern(const SpecialAttack& special);
  void Support(const SpecialAttack& special);
  void DrawFire(const SpecialAttack& special);
  void StrikeWithSpecial(const SpecialAttack& special, Combatant& target);

  /// Names the targets and rolls for a critical hit, which then holds for all of them.
  void Announce(Step step, std::vector<battle::Target> targets, bool canBeCritical);
  void Announce(Step step, const std::vector<Combatant*>& targets, bool canBeCritical);
  /// Rolls, and writes the dodge down. `share` scales the chance.
  bool Dodges(Combatant& target, double share = 1);
  double RollDamage(const Combatant& target, double power);
  /// A hit on a single target, of which an ally's magnet takes its share.
  void HitDivertible(Step step, Combatant& target, double damage);
  battle::ActionData& Hit(Step step, Combatant& target, double damage);
  void AddCharge(Step step, Combatant& guard, double amount);
  void PutState(battle::ActionData& step, Combatant& bearer, LastingState state);
  void ReportDestroyed();
  battle::ActionData& Write(Step step, const Combatant& guard);

  Combatant& _actor;
  Side _allies;
  Side _enemies;
  int _round;
  Random& _random;

  battle::Turn _turn;
  bool _isCritical = false;
  std::vector<const Combatant*> _destroyed;
};

}  // namespace corvane::server
