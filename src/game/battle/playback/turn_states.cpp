/*
 * Shows on a guard what a battle step does to its states. ShowChange picks by action id between
 * adding an icon, a reminder text and the clean-up of a lifted state; TickBurn plays a burn's
 * damage. Texts, effects and shield use come from one table keyed by state name. Both entry points
 * ignore steps that do not concern them.
 */
#include "game/battle/playback/turn_states.h"

#include <array>
#include <cmath>

#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_progress.h"

namespace corvane::battle::TurnStates {
namespace {

constexpr std::string_view Burn = "burn_attackerStat";
constexpr std::string_view HealthBoost = "healthBoost";

// What a state shows. An empty term means no text, and no Effect means there is nothing to dispose
// of when the state ends.
struct StateLook {
  std::string_view Name;
  std::string_view KeptTerm;
  std::string_view EndedTerm;
  std::optional<StateEffectKind> Effect;
  bool RaisesShield = false;
};

constexpr std::array<StateLook, 6> Looks{{
    {"attack_immune", "Battle/attack_immune", "Battle/attack_immune_ended", std::nullopt, true},
    {"defense_boost", {}, "Battle/defense_boost_ended", std::nullopt, true},
    {Burn, {}, {}, StateEffectKind::Burning},
    {"damage_magnet", {}, "Battle/damage_magnet_ended", StateEffectKind::DamageMagnet},
    {"dodge_buff", {}, "Battle/dodge_buff_ended", StateEffectKind::Dodge},
    {"damage_buff", "Battle/damage_buff", "Battle/damage_buff_ended", StateEffectKind::DamageBoost},
}};

// A name that is not in the table, such as healthBoost, gets an empty look: no text and no effect,
// while Lift still removes its icon.
StateLook LookOf(const BattleState& state) {
  const auto found = std::ranges::find(Looks, state.StateName, &StateLook::Name);
  return found == Looks.end() ? StateLook{} : *found;
}

void Keep(SignalBus& bus, GuardObject& guard, const BattleState& state) {
  const std::string_view term = LookOf(state).KeptTerm;
  // A damage_buff with 2 rounds left fires its kept term with the number 2; a dodge_buff has no
  // kept term and stays silent.
  if (state.RoundsLeft != 0 && !term.empty())
    bus.Fire(BattleCombatTextSignal(CombatTextType::StateInfo, term, state.RoundsLeft, guard));
}

// Needs StateDetails to be set, which ShowChange has checked before the call.
void Lift(SignalBus& bus, IBattleProgress& sides, GuardObject& guard, const Action& action) {
  const BattleState& state = *action.Data.StateDetails;
  const StateLook look = LookOf(state);
  if (!look.EndedTerm.empty())
    bus.Fire(BattleCombatTextSignal(CombatTextType::StateInfo, look.EndedTerm, std::string_view(), guard));
  if (look.RaisesShield) guard.Animator->SetBool(GuardAnimationTriggers::ShieldKey, false);
  if (const auto effect = look.Effect ? guard.GetBattleStateEffect(*look.Effect) : nullptr)
    effect->DisposeAfterNextTick(guard);
  guard.RemoveStateIndicator(state);

  if (state.StateName == HealthBoost && action.Data.StatsStructureDelta) {
    // The change is signed and simply added: a delta of -200 takes a maximum of 1200 to 1000 and
    // lowers the side's total by 200. The guard's maximum changes before UpdateStats, so the new
    // health is applied against the new maximum.
    const auto change = static_cast<float>(action.Data.StatsStructureDelta->MaxHealth.value_or(0));
    guard.MaxHealth += change;
    guard.UpdateStats(action);
    (action.TeamIndex == 0 ? sides.PlayerMaxHealth : sides.OpponentMaxHealth) += change;
    guard.ShowIndicator();
  }
}

}  // namespace

void ShowChange(SignalBus& bus, IBattleProgress& sides, GuardObject& guard, const Action& action) {
  const ActionData& data = action.Data;
  // Checked first because the helpers below dereference it.
  if (!data.StateDetails) return;
  if (ActionIdHelper::IsApplyState(data.Id)) guard.AddStateIndicator(*data.StateDetails);
  if (data.Id == ActionIDs::StateKept) Keep(bus, guard, *data.StateDetails);
  if (data.Id == ActionIDs::StateLifted) Lift(bus, sides, guard, action);
}

void TickBurn(SignalBus& bus, GuardObject& guard, const Action& action) {
  const ActionData& data = action.Data;
  if (!ActionIdHelper::IsApplyState(data.Id) || !data.StateDetails || data.StateDetails->StateName != Burn) return;

  bus.Fire(BattleCombatTextSignal(CombatTextType::StateInfo, "Battle/burn_attackerStat", "Burning!", guard));
  guard.TakeDamage().Forget();
  if (const auto flames = guard.GetBattleStateEffect(StateEffectKind::Burning)) flames->TickEffect();
  // A step without a stats change, or without health in it, counts as zero damage.
  const double damage = data.StatsStructureDelta ? data.StatsStructureDelta->Health.value_or(0) : 0;
  // The burn goes out as an attack in which the guard is both source and target. The value is cut
  // toward zero, so -12.7 becomes -12.
  bus.Fire(GuardAttackStartedSignal{.Shot = SpecialShotData::Factory::CreateData_Heal(false),
                                    .DamageValue = std::trunc(damage),
                                    .SourceGuardObject = guard,
                                    .TargetGuardObjects = {guard}});
  guard.UpdateStats(action);
}

}  // namespace corvane::battle::TurnStates
