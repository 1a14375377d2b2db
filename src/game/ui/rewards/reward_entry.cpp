/*
 * Reveals one reward of a popup. SetReward must have stored a reward before Appear runs, as Appear
 * and the end of the animation both read it without a check. Appear fills the card, switches the
 * feedback on or off and starts the animator's object; the finishing operation then plays the
 * sound and reports the rarity roll on the bus.
 */
#include "game/ui/rewards/reward_entry.h"

#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/economy/rewards/reward_entry_signals.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/feedback/kelmar_feedback_reward_collection.h"
#include "game/ui/rewards/reward_content_card.h"

namespace corvane::ui {

CORVANE_COMPONENT(RewardEntry);

void RewardEntry::Describe(Fields<RewardEntry>& f) {
  f("card", &RewardEntry::_card).Required();
  f("animator", &RewardEntry::_animator).Required();
  f("burst", &RewardEntry::_burst).Required();
  f("disappearAnimationGroup", &RewardEntry::_disappearAnimationGroup);
  f("audioClip", &RewardEntry::_audioClip);
  f.Operation("OnAppearAnimationFinished", &RewardEntry::OnAppearAnimationFinished);
}

void RewardEntry::Appear(bool feedback) {
  _card->Initialize(_reward);
  _burst->SetActive(feedback);
  // Inactive objects are searched too, and the result is used unchecked, so the entry needs this
  // component somewhere below it.
  GetComponentInChildren<ui::KelmarFeedback_RewardCollection>(engine::Inactive::Include)->SetEnabled(feedback);
  _animator->SetActive(true);

  if (!_reward->RarityRoll) return;
  if (const auto effects = engine::Scenes().FindComponent<economy::IDropRarityEffects>()) {
    effects->DropRarityEffect(*_reward->RarityRoll, GetTransform());
  }
}

void RewardEntry::OnAppearAnimationFinished() {
  _audio->PlayEffect(_audioClip);
  // A reward without a roll is reported as 0, the same as one that rolled 0.
  _bus->Fire(economy::RewardEntryAppearAnimationFinishedSignal{_reward->RarityRoll.value_or(0), GetTransform()});
}

}  // namespace corvane::ui
