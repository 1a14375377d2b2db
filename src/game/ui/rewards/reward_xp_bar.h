#pragma once

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// A gain of experience within the span of one level. `NewXp` lies beyond the span after a level-up.
struct XpGain {
  int Added = 0;
  int OldXp = 0;
  int NewXp = 0;
  int Span = 0;
  int OldLevel = 0;
  int NextLevel = 0;

  /// How long the bar takes to run from the old count to the new one, for a bar that fills whole in `fullSeconds`.
  /// The share gained is divided by the span once more, so that the time stays close to `fullSeconds`.
  float FillSeconds(float fullSeconds) const;

  bool operator==(const XpGain&) const = default;
};

/// The reward popup's bar: it fills and counts, and glows when it reaches the next level.
class RewardXPBar final : public engine::Component {
 public:
  static void Describe(Fields<RewardXPBar>& f);

  /// Shows the gain at its start. The two fading groups keep the alphas they have: the template sets them.
  void Initialize(const XpGain& gain);
  /// The gain fades in; then the bar fills as the count runs up and the values fade in, each at its own pace.
  void StartAnimationSequence();
  void Show();
  void Hide();
  /// Stops where it is.
  void Dispose();

 private:
  Async<> Animate();
  void ShowXp(float xp);

  Ref<engine::Slider> _progressBarSlider;
  Ref<engine::Label> _oldLevel;
  Ref<engine::Label> _nextLevel;
  Ref<engine::Label> _addedXpLabel;
  Ref<engine::CanvasGroup> _addedXpLabelCanvasGroup;
  Ref<engine::Label> _currentXPLabel;
  Ref<engine::CanvasGroup> _xpValuesCanvasGroup;
  Ref<engine::Image> _glowImage;
  engine::Color _glowColor;
  float _addedValueFadeInTweenDuration = 0.25f;
  float _xpValuesFadeInTweenDuration = 0.25f;
  float _progressBarFillTweenDuration = 1;
  XpGain _gain;
};

}  // namespace corvane::ui
