#pragma once

#include "core/core_fwd.h"
#include "core/routine.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/rewards/leveling_popup_signal.h"
#include "game/economy/rewards/reward_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::ui {

class RewardBanner;
class RewardPopup;

/// Celebrates a new level, names the feature that it opens or the next one to come, and lists its rewards. It opens
/// for its signal; the outcome popup embeds one.
class LevelingPopup final : public ui::BasePopup {
 public:
  using Signal = economy::LevelingPopupSignal;

  static void Describe(Fields<LevelingPopup>& f);

  void Show(Signal signal);
  /// Where its buttons go.
  const Ref<engine::SceneObject>& Footer() const { return _footer; }
  /// While the embedded list plays its disappear animations.
  bool IsAnimating() const;
  /// The new level's rewards are still to come.
  bool IsRevealing() const;

 private:
  void Dismiss() override;
  void OnClosed() override;
  void ShowUnlocks(int level);
  Routine ShowRewardsLater(economy::RewardPopupSignal rewards);

  Ref<SignalBus> _bus;
  Ref<app::IAudioController> _audio;
  Ref<app::IFeatureController> _features;
  Ref<data::UiAssetService> _assets;

  Ref<engine::Label> _levelText;
  Ref<engine::Label> _levelTextGlow;
  Ref<RewardPopup> _rewardPopup;
  Ref<RewardBanner> _rewardBanner;
  Ref<engine::SceneObject> _footer;
  Ref<engine::SceneObject> _unlock;
  Ref<engine::Image> _featureIcon;
  Ref<engine::LocalizedText> _featureCaption;
  Ref<engine::LocalizedText> _featureName;
  engine::AudioClipPtr _audioClip;
  bool _rewardsDue = false;
  float _rewardDelay = 4;
  int _level = 0;
  bool _dismissed = false;

 public:
  using Services = engine::Injected<&LevelingPopup::_bus, &LevelingPopup::_audio, &LevelingPopup::_features,
                                    &LevelingPopup::_assets>;
};

}  // namespace corvane::ui
