/*
 * Holds one guard's changing condition during a battle and derives its effective figures from base
 * stats and lasting states. Defence and evasion are worked out anew at each call, so a state
 * counts as soon as it is in the list and stops when it leaves.
 */
#include "server/battle/combatant.h"

#include <algorithm>
#include <cmath>

namespace corvane::server {

Combatant::Combatant(Fighter fighter, int team, int index)
    : Fighter(std::move(fighter)),
      Team(team),
      Index(index),
      MaxHealth(std::max(1.0, std::round(double{Stats.Health}))),
      Health(MaxHealth),
      Charge(std::clamp<double>(std::round(Stats.Kelmar), 0, MaxCharge)) {}

// The pointer leads into `States` and is no longer valid once that vector grows or loses elements.
LastingState* Combatant::FindState(std::string_view name) {
  const auto found = std::ranges::find(States, name, &LastingState::Name);
  return found == States.end() ? nullptr : &*found;
}

bool Combatant::HasState(std::string_view name) const {
  return std::ranges::find(States, name, &LastingState::Name) != States.end();
}

double Combatant::StrengthOf(std::string_view name) const {
  const auto found = std::ranges::find(States, name, &LastingState::Name);
  return found == States.end() ? 0 : found->Strength;
}

double Combatant::Defense() const {
  // The boost is a share: 200 with a strength of 0.25 gives 250. The floor keeps a strong negative
  // boost from making defence negative.
  return std::max(0.0, Stats.Defense * (1 + StrengthOf(StateNames::DefenseBoost)));
}

double Combatant::EvadeChance() const {
  // Unlike the defence boost, this is added as percentage points: 10 with a strength of 5 gives
  // 15.
  return Stats.EvadeChance + StrengthOf(StateNames::DodgeBuff);
}

battle::UnitInfo Combatant::Snapshot() const {
  // Defence and evasion include the lasting states, while the other combat stats are the base
  // ones. Tiles are numbered column by column: column 2, row 1 is tile 7.
  return {.TeamIndex = Team,
          .UnitIndex = Index,
          .Row = Place.Row,
          .Col = Place.Col,
          .Stats = {.Health = Health,
                    .Defense = Defense(),
                    .Kinetic = Stats.Kinetic,
                    .Energy = Stats.Energy,
                    .Speed = Stats.Speed,
                    .KelmarCharge = Stats.Kcharge,
                    .Kelmar = Charge,
                    .HitChance = Stats.HitChance,
                    .EvadeChance = EvadeChance(),
                    .CritChance = Stats.CritChance,
                    .CritModifier = Stats.CritModifier,
                    .MaxKelmarCharge = MaxCharge,
                    .MaxHealth = MaxHealth},
          .UnitState = IsAlive() ? battle::UnitState::Active : battle::UnitState::Destroyed,
          .CanAttack = IsAlive(),
          .GridTileId = Place.Col * GridSize + Place.Row};
}

}  // namespace corvane::server
