/*
 * Turns the action sequence of a turn into a timeline that can be played. SetActionSequence ends
 * the earlier attack, stores the new sequence, and picks a basic or special timeline by the attack
 * step and the attacker's shot ids. The timeline is left stopped until PlayTimeline, and without
 * one the steps are settled at once. The squads are worked out from the stored sequence whenever
 * they are asked for, so their answers change with it.
 */
#include "game/battle/playback/attacks/timeline_controller.h"

#include "core/container.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/animation/timeline.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/attacks/playable_event.h"
#include "game/battle/playback/i_battle_progress.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::battle {

CORVANE_COMPONENT(TimelineController);

void TimelineController::Describe(Fields<TimelineController>& f) {
  f("impactAudioClips", &TimelineController::_impactAudioClips);
}

Ref<IBattleProgress> TimelineController::Battle() const {
  return Node().GetScene()->GetContainer()->Resolve<IBattleProgress>();
}

float TimelineController::SetActionSequence(ActionSequenceData actionSequence) {
  // The member is emptied before Finish runs, and the old sequence is replaced only afterwards, so
  // the earlier attack ends with its own data still in place.
  if (const auto earlier = std::exchange(_event, {})) earlier->Finish();
  _actionSequence = std::move(actionSequence);

  // The sequence must be stored by now, since SpawnEvent takes the attacker from it.
  if (const std::optional<Action> attack = _actionSequence.GetAttackAction()) _event = SpawnEvent(*attack);
  if (!_event) {
    ActionLedger(_actionSequence.Actions, Battle()).Settle();
    return RestSeconds;
  }
  _event->Director().Stop();
  // A timeline of 4 seconds answers 5, and a turn with nothing to show answers 1.
  return _event->Director().Duration() + RestSeconds;
}

Ref<Timeline_PlayableEvent> TimelineController::SpawnEvent(const Action& attack) {
  const Ref<GuardObject>& attacker = _actionSequence.Attacker;
  if (!attacker) return {};
  if (ActionIdHelper::IsStandardAttack(attack.Data.Id)) {
    return _battleResourceHandler->GetTimeline(EffectType::Basic, attacker->StandardShotID, *this);
  }

  const auto level = static_cast<size_t>(ActionIdHelper::SpecialAttackLevel(attack.Data.Id));
  // An attacker with two special shots has levels 0 and 1; level 2 gives no event, and the caller
  // then settles the steps. A negative level would turn into a huge size_t and be refused here as
  // well.
  if (level >= attacker->SpecialShotIDs.size()) return {};
  const auto event = _battleResourceHandler->GetTimeline(EffectType::Special, attacker->SpecialShotIDs[level], *this);
  // Sent for special attacks alone, as the standard ones have returned earlier.
  _signalBus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Special_Attack_Shot});
  return event;
}

void TimelineController::PlayTimeline() {
  if (_event) _event->Director().Play();
}

void TimelineController::TogglePauseTimeline() {
  if (!_event) return;
  engine::Timeline& director = _event->Director();
  if (director.IsPaused()) {
    director.Resume();
  } else {
    director.Pause();
  }
}

const std::vector<Ref<GuardObject>>& TimelineController::DefendingSquad() const {
  const std::optional<Action> attack = _actionSequence.GetAttackAction();
  // Team 0 is the friendly side. Without an attack step the friendly side counts as attacking, so
  // the enemy squad is returned.
  const bool enemyAttacks = attack && attack->TeamIndex != 0;
  return enemyAttacks ? _battleResourceHandler->FriendlySquad() : _battleResourceHandler->EnemySquad();
}

const std::vector<Ref<GuardObject>>& TimelineController::AttackingSquad() const {
  const std::optional<Action> attack = _actionSequence.GetAttackAction();
  // The same test as in DefendingSquad with the answers swapped, so the two must change together.
  const bool enemyAttacks = attack && attack->TeamIndex != 0;
  return enemyAttacks ? _battleResourceHandler->EnemySquad() : _battleResourceHandler->FriendlySquad();
}

engine::AudioClipPtr TimelineController::GetRandomImpactAudioClip() const {
  if (_impactAudioClips.empty()) {
    Log::Error("TimelineController impact audio clips length is zero!!!");
    return nullptr;
  }
  // The upper bound has to be exclusive: with 3 clips the index may be 0 to 2, and 3 would read
  // past the end.
  const int index = AttackDice().Range(0, static_cast<int>(_impactAudioClips.size()));
  const engine::AudioClipPtr& clip = _impactAudioClips[static_cast<size_t>(index)];
  // An entry in the list may itself be null; it is logged as "none" and returned as it is.
  Log::Warning("Returning audio clip at index {} ({})", index, clip ? clip->Name() : "none");
  return clip;
}

}  // namespace corvane::battle
