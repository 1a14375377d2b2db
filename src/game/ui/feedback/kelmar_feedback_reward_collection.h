#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/feedback/kelmar_feedback.h"

namespace corvane::ui {

/// A reward's arrival: it fades in, pops, and its picture (`itemImage`) comes out of the shade.
/// `style="rewardArrival"`.
class KelmarFeedback_RewardCollection final : public KelmarFeedback {
 public:
  enum class FeedbackAudioPlay { PlayOnAwake, PlayOnClick };
  using Requires = engine::Components<engine::CanvasGroup>;
  static void Describe(Fields<KelmarFeedback_RewardCollection>& f);

  void PlayFeedbackEffects() override;
  /// For a button: sounds if the sound is set to come with a click.
  void PlayCollectionAudioFX() { PlayAudioOn(FeedbackAudioPlay::PlayOnClick); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlayAudioOn(FeedbackAudioPlay moment);

  Ref<engine::Transform> _target;
  Ref<engine::Graphic> _itemImage;
  Ref<engine::AudioSource> _collectionAudio;
  engine::Color _shadeColor = engine::Color::Black;
  FeedbackAudioPlay _audioPlay = FeedbackAudioPlay::PlayOnAwake;
  float _fadeTime = 0.2f;
  bool _playOnAwake = true;
  bool _playOnEnable = true;
  bool _hasArrived = false;
};

}  // namespace corvane::ui
