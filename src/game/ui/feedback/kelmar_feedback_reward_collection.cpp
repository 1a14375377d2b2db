/*
 * Plays a reward's arrival when the object is enabled or when asked. Enabling makes the group
 * transparent and schedules the start; playing aims the effects, fades the group in, brightens the
 * picture and starts the inherited sequence. The delayed start, the fades and the sound are all
 * tweens owned by this component, so disabling ends them with one cancel and then restores the
 * full look.
 */
#include "game/ui/feedback/kelmar_feedback_reward_collection.h"

#include "engine/animation/feedback_effects.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/animation/tween.h"
#include "engine/animation/wiggle.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr float AudioDelay = 0.05f;

}  // namespace

CORVANE_COMPONENT(KelmarFeedback_RewardCollection);

void KelmarFeedback_RewardCollection::Describe(Fields<KelmarFeedback_RewardCollection>& f) {
  using Self = KelmarFeedback_RewardCollection;
  f.Base<KelmarFeedback>();
  f("target", &Self::_target);
  f("itemImage", &Self::_itemImage);
  f("collectionAudio", &Self::_collectionAudio);
  f("shadeColor", &Self::_shadeColor);
  f("audioPlay", &Self::_audioPlay);
  f("fadeTime", &Self::_fadeTime);
  f("playOnAwake", &Self::_playOnAwake);
  f("playOnEnable", &Self::_playOnEnable);
  f.Operation("PlayCollectionAudioFX", &Self::PlayCollectionAudioFX);
}

void KelmarFeedback_RewardCollection::OnEnable() {
  // The exchange returns the old flag, so this is true only for the first enabling. With
  // `playOnEnable` off, later ones stop at the next line and leave the group visible.
  const bool isFirstTime = !std::exchange(_hasArrived, true);
  if (!isFirstTime && !_playOnEnable) return;
  GetComponent<CanvasGroup>()->SetAlpha(0);
  // With both flags off, the first enabling leaves the group transparent until PlayFeedbackEffects
  // is called.
  if (!_playOnEnable && !_playOnAwake) return;
  // In the tweens' pass, by when the sequence and the speaker are awake too.
  Tween::DelayedCall(this, 0, &KelmarFeedback_RewardCollection::PlayFeedbackEffects);
  PlayAudioOn(FeedbackAudioPlay::PlayOnAwake);
}

void KelmarFeedback_RewardCollection::OnDisable() {
  // Cancelled before the values are restored, as a running tween could overwrite them.
  Tween::Cancel(this);
  GetComponent<CanvasGroup>()->SetAlpha(1);
  if (_itemImage) _itemImage->SetColor(Color::White);
  KelmarFeedback::OnDisable();
}

void KelmarFeedback_RewardCollection::PlayFeedbackEffects() {
  for (const auto& effect : Feedbacks().EffectsOf<ScaleEffect>()) {
    // Only empty targets are filled, so those set by the template stay.
    if (!effect->Target) effect->Target = _target ? *_target : GetTransform();
  }
  for (const auto& effect : Feedbacks().EffectsOf<WiggleEffect>()) effect->Target = GetComponentInParent<Wiggle>();

  const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
  group->SetAlpha(0);
  Tween::Value(this, 0, 1, _fadeTime, [group](float alpha) { group->SetAlpha(alpha); });
  if (_itemImage) {
    _itemImage->SetColor(_shadeColor);
    // The shade holds while the group fades in. With a fade time of 0.2 s, the group is opaque at
    // 0.2 s and the picture brightens from 0.2 s to 0.6 s.
    Tween::Value(this, _shadeColor, Color::White, 2 * _fadeTime, [this](Color color) {
      _itemImage->SetColor(color);
    }).After(_fadeTime);
  }
  KelmarFeedback::PlayFeedbackEffects();
}

void KelmarFeedback_RewardCollection::PlayAudioOn(FeedbackAudioPlay moment) {
  // The PlayOnAwake moment comes with every enabling that plays, not just the first.
  if (moment != _audioPlay || !_collectionAudio) return;
  Tween::DelayedCall(this, AudioDelay, [this] { _collectionAudio->Play(); });
}

}  // namespace corvane::ui
