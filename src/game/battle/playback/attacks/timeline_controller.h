#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/battle/playback/attacks/action_sequence_data.h"

namespace corvane::battle {

class IBattleProgress;
class GuardObject;
class IBattleResourceHandler;
class Timeline_PlayableEvent;

/// Plays the attack of each turn. There is one on a battlefield, and the attacks and their effects happen under it.
class TimelineController final : public engine::Component {
 public:
  /// What an attack is given beyond its timeline, for the guards to recover and the texts to be read.
  static constexpr float RestSeconds = 1;

  static void Describe(Fields<TimelineController>& f);

  /// Prepares the attack of a turn that has an attack step, and answers the seconds that it takes. An attack that
  /// cannot be shown still changes the guards, at once.
  float SetActionSequence(ActionSequenceData actionSequence);
  void PlayTimeline();
  void TogglePauseTimeline();

  const ActionSequenceData& CurrentSequence() const { return _actionSequence; }
  /// The guards and totals that the attacks change.
  Ref<IBattleProgress> Battle() const;
  /// The side opposite the attacker of the turn, whomever its attack is aimed at.
  const std::vector<Ref<GuardObject>>& DefendingSquad() const;
  /// The attacker's own side.
  const std::vector<Ref<GuardObject>>& AttackingSquad() const;
  /// Null, and an error in the log, when the scene lists none.
  engine::AudioClipPtr GetRandomImpactAudioClip() const;

 private:
  Ref<Timeline_PlayableEvent> SpawnEvent(const Action& attack);

  std::vector<engine::AudioClipPtr> _impactAudioClips;
  Ref<IBattleResourceHandler> _battleResourceHandler;
  Ref<SignalBus> _signalBus;

  ActionSequenceData _actionSequence;
  Ref<Timeline_PlayableEvent> _event;

 public:
  using Services = engine::Injected<&TimelineController::_battleResourceHandler, &TimelineController::_signalBus>;
};

}  // namespace corvane::battle
