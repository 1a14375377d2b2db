#pragma once

#include "core/factory.h"
#include "core/shared.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/items/model/reward.h"

namespace corvane {
class SignalBus;
}
namespace corvane::app {
class IAudioController;
}
namespace corvane::engine {
class Animator;
}

namespace corvane::ui {

class RewardContentCard;

/// One reward of a `RewardPopup`, which owns it. It is an empty slot until it appears.
class RewardEntry final : public engine::Component {
 public:
  using Factory = corvane::Factory<Ref<RewardEntry>(engine::Parent)>;

  static void Describe(Fields<RewardEntry>& f);
  void Construct(Ref<SignalBus> bus, Ref<app::IAudioController> audio);

  void SetReward(Shared<items::Reward> reward) { _reward = std::move(reward); }
  /// Without `feedback` it is simply there: no pop, no sound and no counting.
  void Appear(bool feedback);

 private:
  void OnAppearAnimationFinished();
  bool IsRare() const;

  Ref<SignalBus> _bus;
  Ref<app::IAudioController> _audio;
  Ref<RewardContentCard> _card;
  Ref<engine::Animator> _animator;
  Ref<engine::SceneObject> _burst;
  Ref<engine::SceneObject> _rareGlow;
  engine::AudioClipPtr _itemSound;
  engine::AudioClipPtr _rareSound;
  engine::AudioClipPtr _currencySound;
  Shared<items::Reward> _reward;
  bool _feedback = true;
};

}  // namespace corvane::ui
