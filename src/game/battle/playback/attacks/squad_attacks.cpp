/*
 * Plays the attacks that lay an effect on guards instead of shooting at them. OnAim logs the side
 * aimed at and turns the stage to the defending squad; Fire opens on the attacker, waits, and then
 * launches at the marks pass by pass. Each launch carries its guard, through which the impact
 * leads on to OnApplyEffect, while OnHit deals with the lasting states among the attack's steps.
 * The three attacks further down replace single stages of this path: one its impact and texts, one
 * ties guards to an effect that the attacker holds, and one repairs guards and tells of their
 * buffs.
 */
#include "game/battle/playback/attacks/squad_attacks.h"

#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/attacks/damage_magnet_effect.h"

namespace corvane::battle {
namespace {

/// The number in a state's text: the evade chance gained, or else the rounds that it lasts.
int AmountOf(const BattleState& state) {
  // Without an evade change the text counts rounds. With one, each side is cut to a whole number
  // before the subtraction and a missing side counts as 0, so 10 before and 25 now gives 15.
  if (!state.StatMods || !state.StatMods->EvadeChance) return state.RoundsLeft;
  const StatMod& evade = *state.StatMods->EvadeChance;
  return static_cast<int>(evade.CurrentValue.value_or(0)) - static_cast<int>(evade.PreviousValue.value_or(0));
}

// BuffSteps stops at the first of these, and does not merely skip it.
bool EndsTheBuffs(ActionIDs id) {
  return id == ActionIDs::ApplyState_SpecialAttack_10 || id == ActionIDs::ApplyState_SpecialAttack_11 ||
         id == ActionIDs::ApplyState_SpecialAttack_12;
}

}  // namespace

CORVANE_COMPONENT(Aegis_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(DamageMagnet_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(Group_SpecialAttack_PlayableEvent);

void SquadAttack::Describe(Fields<SquadAttack>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("groupEffectEmitTime", &SquadAttack::_groupEffectEmitTime);
}

// With three places, one of them empty, and guards at x 3 and 6, the result is 9 / 3 = 3 and not
// 4.5. An empty list gives the origin, as the division is left out.
glm::vec3 SquadAttack::GetMeanVector(const std::vector<Ref<GuardObject>>& positions) {
  glm::vec3 sum{0};
  for (const Ref<GuardObject>& guard : positions) {
    if (guard && guard->IsActiveAndEnabled()) sum += guard->GetTransform().Position();
  }
  // By the places of the squad, the empty ones too.
  return positions.empty() ? sum : sum / static_cast<float>(positions.size());
}

void SquadAttack::OnAim() {
  const Action attack = AttackAction();
  if (!attack.Data.Targets.empty()) {
    const Target& first = attack.Data.Targets.front();
    // The first target alone decides the wording; the aim further down does not depend on it.
    if (first.TeamIndex == attack.TeamIndex) {
      Diagnose("{}", Heals() ? "Healing own squad" : "Buffing own squad");
    } else {
      Diagnose("{}", Heals() ? "Targetting Opponents Squad" : "Debuffing Opponents Squad");
    }
    Diagnose("Target {} {}", first.TeamIndex, first.UnitIndex);
  }
  DiagnoseGatheredSteps();
  if (ShowsItsCasting()) ChargeUp();
  // Across the field, whichever side it is aimed at.
  AimStageAt(GetMeanVector(DefendingSquad()));
}

Routine SquadAttack::Fire() {
  Diagnose("{}{}", Heals() ? "ApplyEffect: AttackingTeam " : "ApplyEffect: AttckingTeam ", AttackAction().TeamIndex);
  if (ShowsItsCasting()) Recoil();
  ShowMuzzle({Attacker().GetTransform().Position(), Attacker().GetTransform().Forward()}, OpeningSeconds());
  // The opening plays alone for this long before the first pass sets out.
  co_await Pace(_groupEffectEmitTime);

  // With a burst of 3 and two marks there are six launches, and the last two, one for each mark,
  // count as last hits. The delay also follows the final pass, so the routine ends one delay after
  // its last launch.
  for (int pass = 1; pass <= BurstSize(); ++pass) {
    for (const Mark& mark : Marks()) {
      // Marks are asked for anew on each pass, and one without a guard, or whose guard the attack
      // leaves out, is skipped without a delay of its own.
      if (!mark.Guard || PassesOver(*mark.Guard)) continue;
      Launch({.From = {mark.Position},
              .Guard = mark.Guard,
              .Point = mark.Position,
              .Kind = ImpactKind::ApplyEffect,
              .IsLastHit = pass == BurstSize()});
    }
    co_await Pace(FireDelay());
  }
}

void SquadAttack::OnProjectileImpact(const Impact& impact) {
  if (impact.Guard) Diagnose("OnApplyEffect - {}", impact.Guard->Node().Name());
  // It stays on the guard for as long as its look lasts, and the battle's despawn takes it at the latest.
  ShowImpact(impact.Point, std::nullopt);
  // The look needs only a point, but the hook needs someone to act on.
  if (impact.Guard) OnApplyEffect(impact.Guard);
}

void SquadAttack::OnHit() {
  for (const auto& [step, guard, isApplied] : StateSteps()) {
    const BattleState& state = *step.Data.StateDetails;
    // Apply answers empty for a state that has no look of its own, so such a state gets no text
    // here either. The step's state details are read unchecked: StateSteps must give only steps
    // that have them.
    if (StateEffect::Apply(*guard, state.StateName)) ShowStateText("Battle/" + state.StateName, AmountOf(state), guard);
  }
}

void Aegis_SpecialAttack_PlayableEvent::Describe(Fields<Aegis_SpecialAttack_PlayableEvent>& f) {
  f.Base<SquadAttack>();
  f("debugShield", &Aegis_SpecialAttack_PlayableEvent::_debug);
  f("healthBars", &Aegis_SpecialAttack_PlayableEvent::_healthBars);
}

void Aegis_SpecialAttack_PlayableEvent::DiagnoseGatheredSteps() const {
  DiagnoseGathered(ActionIdHelper::IsApplyState);
}

void Aegis_SpecialAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  if (!impact.Guard) return;
  // Only the diagnostics use this; the flare goes to the guard reached whether or not it is among
  // the marks.
  const bool isTarget = std::ranges::any_of(Marks(), [&](const Mark& mark) { return mark.Guard == impact.Guard; });
  Diagnose("OnApplyEffect - {} target: {}", impact.Guard->Node().Name(), isTarget);
  const Ref<Timeline_Particle> flare = ShowImpact(impact.Point, std::nullopt);
  // Keeping the world placement leaves the flare where it struck as it changes parent.
  if (flare) flare->Node().SetParent(impact.Guard->Node(), engine::Keep::World);
}

void Aegis_SpecialAttack_PlayableEvent::OnDisable() {
  StopAllRoutines();
  // The routines are stopped first, so none of them is left to act on the bars after they are
  // shown again.
  if (_healthBars && !_healthBars->ActiveSelf()) _healthBars->SetActive(true);
}

Routine Aegis_SpecialAttack_PlayableEvent::Fire() {
  // This method is no coroutine itself: the flag is set as it is called, and the shared routine is
  // handed back for the caller to run.
  if (Attacker().Animator) Attacker().Animator->SetBool(GuardAnimationTriggers::ShieldKey, true);
  return SquadAttack::Fire();
}

void Aegis_SpecialAttack_PlayableEvent::OnHit() {
  for (const auto& [step, guard, isApplied] : StateSteps()) {
    const BattleState& state = *step.Data.StateDetails;
    // These two names have no entry in the table of looks, so the text is shown directly, without
    // asking Apply as the base does.
    if (state.StateName == "attack_immune" || state.StateName == "defense_boost") {
      ShowStateText("Battle/" + state.StateName, state.RoundsLeft, Ref<GuardObject>(&Attacker()));
    }
  }
}

void DamageMagnet_SpecialAttack_PlayableEvent::Describe(Fields<DamageMagnet_SpecialAttack_PlayableEvent>& f) {
  f.Base<SquadAttack>();
  f("debugMagnet", &DamageMagnet_SpecialAttack_PlayableEvent::_debug);
}

Routine DamageMagnet_SpecialAttack_PlayableEvent::Fire() {
  // Read before Apply, which gives the attacker the very effect looked for here; afterwards the
  // answer would be true on a first cast too.
  _isReapply = static_cast<bool>(Attacker().GetBattleStateEffect(StateEffectKind::DamageMagnet));
  StateEffect::Apply(Attacker(), DamageMagnet_Effect::StateName);
  return SquadAttack::Fire();
}

void DamageMagnet_SpecialAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  if (!impact.Guard) return;
  Diagnose("OnApplyEffect - {}", impact.Guard->Node().Name());
  if (std::ranges::any_of(Marks(), [&](const Mark& mark) { return mark.Guard == impact.Guard; }))
    Diagnose("OnApplyEffect - Target Found: {}", impact.Guard->Node().Name());
  // A renewed magnet stops here, so it neither tethers the guard again nor hangs a second effect
  // on it.
  if (_isReapply) return;
  // The tether comes before the look, so the guard is drawn in even when no particle can be shown.
  OnApplyEffect(impact.Guard);
  const auto magnet = Attacker().GetBattleStateEffect(StateEffectKind::DamageMagnet).As<DamageMagnet_Effect>();
  const Ref<Timeline_Particle> hold = ShowImpact(impact.Point, std::nullopt);
  if (!hold || !magnet) return;
  // It hangs on the guard's body, and moves as the body does, until the magnet lets go.
  hold->Node().SetName("DamageMagnet_Effect");
  // Told to stay out before it is handed over, as the magnet decides when it goes.
  hold->StayOut();
  if (const auto body = impact.Guard->GetComponentInChildren<engine::ModelRenderer>()) {
    hold->Node().SetParent(body->Node(), engine::Keep::World);
  }
  // A guard without a model still has its effect handed over, only not hung on a body.
  magnet->AddMagnetEffect(hold);
}

void DamageMagnet_SpecialAttack_PlayableEvent::OnApplyEffect(const Ref<GuardObject>& guard) {
  const auto magnet = Attacker().GetBattleStateEffect(StateEffectKind::DamageMagnet).As<DamageMagnet_Effect>();
  if (magnet) magnet->TetherGuard(guard);
}

void Group_SpecialAttack_PlayableEvent::Describe(Fields<Group_SpecialAttack_PlayableEvent>& f) {
  f.Base<SquadAttack>();
  f("debugGroupEffect", &Group_SpecialAttack_PlayableEvent::_debug);
}

// OnApplyEffect and OnHit both read the buffs through this, so they agree on where the list ends.
// Given a dodge step, then an ending step, then a damage step, only the dodge step is returned.
std::vector<ActionLedger::Entry> Group_SpecialAttack_PlayableEvent::BuffSteps() const {
  // What comes before the attack (a burn that the caster suffers) is the replay's own, and none of the ledger's.
  std::vector<ActionLedger::Entry> steps;
  for (const ActionLedger::Entry& entry : Ledger().Entries()) {
    if (!ActionIdHelper::IsApplyState(entry.Step.Data.Id)) continue;
    // Tested before the guard and the details are, so an ending step that lacks either still
    // closes the list.
    if (EndsTheBuffs(entry.Step.Data.Id)) {
      Diagnose("Skipping ApplyState: {}", static_cast<int>(entry.Step.Data.Id));
      break;
    }
    if (entry.Guard && entry.Step.Data.StateDetails) steps.push_back(entry);
  }
  return steps;
}

void Group_SpecialAttack_PlayableEvent::OnApplyEffect(const Ref<GuardObject>& guard) {
  Announce(guard);
  ApplyHealthChange(guard, false);

  const auto& entries = Ledger().Entries();
  const auto defence = std::ranges::find_if(
      entries, [](const ActionLedger::Entry& entry) { return ActionIdHelper::IsDefend(entry.Step.Data.Id); });
  // Only the first defence step counts. When it is this guard's, its buff is told and the buff
  // steps are not looked at, even if the defence carries no state.
  if (defence != entries.end() && defence->Guard == guard) {
    Diagnose("OnApplyEffect - DefendAction: {}", static_cast<int>(defence->Step.Data.Id));
    if (const auto& state = defence->Step.Data.StateDetails) {
      const Ref<GuardObject> source = AttackingGuardAt(defence->Step.UnitIndex);
      // A guard that is its own source is passed as none: a damage boost then shows no text here,
      // while a dodge is told over the attacker.
      ShowBuffText(*state, source != guard ? source : nullptr, true);
    }
    return;
  }
  for (const auto& [step, buffed, isApplied] : BuffSteps()) {
    // The guard's first buff step is the only one told; the return after it leaves any later ones
    // alone.
    if (buffed != guard) continue;
    Diagnose("New Effect Action: {}", static_cast<int>(step.Data.Id));
    // Told over the guard of the attacker's side at the step's place, unless that is the guard reached.
    const Ref<GuardObject> source = AttackingGuardAt(step.UnitIndex);
    if (source && source != guard) ShowBuffText(*step.Data.StateDetails, source, false);
    return;
  }
}

void Group_SpecialAttack_PlayableEvent::ShowBuffText(const BattleState& state, const Ref<GuardObject>& source,
                                                     bool isDefence) const {
  if (state.StateName == "dodge_buff") {
    // A dodge from a defence is told over the attacker, and the source matters only for the other
    // buffs.
    ShowStateText("Battle/dodge_buff", AmountOf(state), isDefence ? Ref<GuardObject>(&Attacker()) : source);
  } else if (state.StateName == "damage_buff" && source) {
    ShowStateText("Battle/damage_buff", state.RoundsLeft, source);
  }
}

void Group_SpecialAttack_PlayableEvent::OnHit() {
  Ref<GuardObject> previous;
  const std::vector<ActionLedger::Entry> buffs = BuffSteps();
  if (buffs.empty()) Diagnose("No State Actions!");
  for (const auto& [step, guard, isApplied] : buffs) {
    // The health change is announced before the check for a repeated guard, so the step that ends
    // the loop still gets its number.
    const auto& delta = step.Data.StatsStructureDelta;
    if (delta && delta->Health && *delta->Health != 0)
      AnnounceChange(guard, SpecialShotData::Factory::CreateData_Heal(false), *delta->Health);
    // For steps on guards A, B, B and C, the first two take hold, the second B ends the loop, and
    // C gets nothing. The first step cannot match, since BuffSteps keeps only entries that have a
    // guard.
    if (guard == previous) return;
    previous = guard;
    const BattleState& state = *step.Data.StateDetails;
    // Apply runs for each buff that gets this far, but only a damage boost is told; the other
    // texts belong to OnApplyEffect.
    if (StateEffect::Apply(*guard, state.StateName) && state.StateName == "damage_buff")
      ShowStateText("Battle/damage_buff", state.RoundsLeft, AttackingGuardAt(step.UnitIndex));
  }
}

}  // namespace corvane::battle
