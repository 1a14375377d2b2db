#pragma once

#include "core/core_fwd.h"
#include "core/factory.h"
#include "core/shared.h"
#include "engine/audio/audio_clip.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/items/model/reward.h"

namespace corvane::ui {

class RewardContentCard;
class UIAnimationGroup;

/// One reward of a `RewardPopup`, which owns it. It is an empty slot until it appears.
class RewardEntry final : public engine::Component {
 public:
  using Factory = corvane::Factory<Ref<RewardEntry>(engine::Parent)>;

  static void Describe(Fields<RewardEntry>& f);

  void SetReward(Shared<items::Reward> reward) { _reward = std::move(reward); }
  /// Without `feedback` it is simply there, without its burst.
  void Appear(bool feedback);
  /// What it plays when its popup closes without a fade; may be empty.
  const Ref<UIAnimationGroup>& DisappearAnimationGroup() const { return _disappearAnimationGroup; }

 private:
  void OnAppearAnimationFinished();

  Ref<SignalBus> _bus;
  Ref<app::IAudioController> _audio;
  Ref<RewardContentCard> _card;
  Ref<engine::Animator> _animator;
  Ref<engine::SceneObject> _burst;
  Ref<UIAnimationGroup> _disappearAnimationGroup;
  engine::AudioClipPtr _audioClip;
  Shared<items::Reward> _reward;

 public:
  using Services = engine::Injected<&RewardEntry::_bus, &RewardEntry::_audio>;
};

}  // namespace corvane::ui
