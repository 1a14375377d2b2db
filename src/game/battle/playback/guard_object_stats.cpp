// A guard's health, charge and states in battle.
#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/flow/model/action_sequence.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_progress.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::battle {
namespace {

constexpr float CardFadeDelay = 1;

// Damage is negative and healing positive. A step without a health change counts as 0.
double HealthChange(const Action& action) {
  const auto& delta = action.Data.StatsStructureDelta;
  return delta ? delta->Health.value_or(0) : 0;
}

// Defend uses this to know the later hits of one burst, which carry the same step again. The
// charge is not compared.
bool IsSameStep(const Action& a, const Action& b) {
  return a.Index == b.Index && a.TeamIndex == b.TeamIndex && a.UnitIndex == b.UnitIndex && a.Data.Id == b.Data.Id &&
         HealthChange(a) == HealthChange(b);
}

// With a maximum of 300, 290 and a change of 20 give 300, while 10 and a change of -25 give 0.
void AddWithin(float& value, double change, float maximum) {
  value = std::max(0.f, std::min(value + static_cast<float>(change), maximum));
}

}  // namespace

// MaxHealth is not set here, yet ShowIndicator hands it to the card, so it has to be right before
// this call. Clearing the death flag lets Die work again.
void GuardObject::InitializeStats(double health, double kelmar) {
  Health = static_cast<float>(health);
  Kelmar = static_cast<float>(kelmar);
  Bus().Fire(GuardKelmarChangedSignal{this, Kelmar});
  _isDead = false;
  ShowIndicator();
}

// The values are set without animation before the card is switched on, so it appears with the
// right bars. Without a card nothing happens.
void GuardObject::ShowIndicator() {
  if (!CurrentIndicator) return;
  CurrentIndicator->SetTarget(this);
  ShowHealth(false);
  CurrentIndicator->SetKelmar(Kelmar, false);
  CurrentIndicator->GetGameObject().SetActive(true);
}

void GuardObject::ShowHealth(bool animate) const {
  if (CurrentIndicator) CurrentIndicator->SetHealth(Health, 0, animate, MaxHealth, 0);
}

void GuardObject::UpdateStats(const Action& action) {
  // Diverted damage is shown by the guard that it was meant for.
  const bool showsOnCard = !ActionIdHelper::IsDamageSinkApplied(action.Data.Id);
  // A step without changes becomes an empty delta: both blocks below are passed over, and the card
  // may still be switched on.
  const StatsStructureDelta delta = action.Data.StatsStructureDelta.value_or(StatsStructureDelta{});
  if (delta.Health) {
    // Health is a plain sum and may fall below 0, unlike the charge and the side's total, which
    // AddWithin keeps in range.
    Health += static_cast<float>(*delta.Health);
    if (showsOnCard) ShowHealth(true);
    IBattleProgress& sides = Progress();
    if (action.TeamIndex == 0) {
      AddWithin(sides.PlayerCurrentHealth, *delta.Health, sides.PlayerMaxHealth);
    } else {
      AddWithin(sides.OpponentCurrentHealth, *delta.Health, sides.OpponentMaxHealth);
    }
  }
  if (delta.Kelmar) {
    AddWithin(Kelmar, *delta.Kelmar, MaxKelmar);
    Bus().Fire(GuardKelmarChangedSignal{this, Kelmar});
    if (CurrentIndicator) CurrentIndicator->SetKelmar(Kelmar, true);
  }
  if (showsOnCard && CurrentIndicator) CurrentIndicator->GetGameObject().SetActive(true);
}

void GuardObject::Defend(const Action& action, bool lastHit, bool triggerDeath) {
  // This has to come before the check for a repeated step. In a burst of three hits, the first
  // changes the stats and the third returns early below, so a later call would never be reached.
  if (lastHit && triggerDeath) Die();
  const IBattleProgress& sides = Progress();
  if (_previousAction && _previousTurn == sides.TurnsPlayed() && IsSameStep(*_previousAction, action)) return;
  _previousAction = action;
  _previousTurn = sides.TurnsPlayed();

  // Kept because UpdateStats changes Health. It limits the damage reported below to what the guard
  // had left: with 30 health, a hit of -50 is reported as -30, and a healing of 20 stays 20.
  const double before = Health;
  UpdateStats(action);
  Bus().Fire(BattleInterfaceData{.PlayerHealth = sides.PlayerCurrentHealth,
                                 .EnemyHealth = sides.OpponentCurrentHealth,
                                 .Damage = std::max(HealthChange(action), -before),
                                 .TakingTeam = Team,
                                 .MaxPlayerHealth = sides.PlayerMaxHealth,
                                 .MaxEnemyHealth = sides.OpponentMaxHealth,
                                 .Guard = this});
  CheckForDivertedDamage(action.UnitIndex);
}

// Follows two steps of the current turn: the one that took damage away from this unit, and the one
// that applies the same amount to the magnet. The amount alone links them, as a positive whole
// number, so a change of -40.7 looks for 40.
void GuardObject::CheckForDivertedDamage(int unitIndex) {
  const IBattleProgress& progress = Progress();
  const std::optional<Action> divert = progress.CurrentActions().GetDamageSinkDivert(unitIndex);
  if (!divert) return;
  const int damage = -static_cast<int>(HealthChange(*divert));
  const std::optional<Action> applied = progress.CurrentActions().GetDamageSinkApplied(damage);
  if (!applied) return;

  const Ref<GuardObject> magnet = applied->TeamIndex == 0 ? progress.GetFriendlyGuard(applied->UnitIndex)
                                                          : progress.GetOpponentGuard(applied->UnitIndex);
  if (!magnet) {
    Log::Warning("applyDivertedDamageAction Target not found");
    return;
  }
  // Applied directly and not through Defend, so the magnet's remembered step stays as it was, and
  // no further diversion is looked up.
  magnet->UpdateStats(*applied);
  // UpdateStats leaves the card's health alone for a step that applies diverted damage, so it is
  // shown here.
  magnet->ShowHealth(true);
  Bus().Fire(BattleCombatTextSignal(CombatTextType::StateInfo, "Battle/damage_magnet_diverted", damage, magnet));
  magnet->TakeDamage().Forget();
  magnet->TickStateEffect(StateEffectKind::DamageMagnet);
}

void GuardObject::Die() {
  // The flag is set and tested in one go, so a second call sends no signals. InitializeStats
  // clears it.
  if (std::exchange(_isDead, true)) return;
  if (CurrentIndicator) CurrentIndicator->TweenInvisibleDelayed(CardFadeDelay);
  Bus().Fire(GuardDestroyedSignal{this});
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::UnitDestroyed});
  // The marker interface gives no way to its object, so each effect is taken as a component first.
  for (const auto& effect : GetComponentsInChildren<IHitEffect>()) effect.As<Component>()->Node().Destroy();
}

void GuardObject::Dodge() {
  Bus().Fire(GuardDodgedSignal{this});
  TickStateEffect(StateEffectKind::Dodge);
}

void GuardObject::AddStateIndicator(const BattleState& state) const {
  if (CurrentIndicator) CurrentIndicator->AddStateIndicator(state);
}

void GuardObject::RemoveStateIndicator(const BattleState& state) const {
  if (CurrentIndicator) CurrentIndicator->RemoveStateIndicator(state);
}

Ref<IBattleStateEffect> GuardObject::GetBattleStateEffect(StateEffectKind kind) const {
  const auto found =
      std::ranges::find_if(StateEffects, [kind](const auto& effect) { return effect && effect->Kind() == kind; });
  return found == StateEffects.end() ? nullptr : *found;
}

void GuardObject::TickStateEffect(StateEffectKind kind) const {
  if (const auto effect = GetBattleStateEffect(kind)) effect->TickEffect();
}

}  // namespace corvane::battle
