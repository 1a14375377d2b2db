/*
 * Plays a gain of experience on a slider with a running count. Initialize stores the gain and
 * draws its start; StartAnimationSequence then fades in the gain, fills the bar and, if the
 * level's span is reached, makes the image glow. The tweens are all created on this component,
 * which is how Dispose can cancel them together.
 */
#include "game/ui/rewards/reward_xp_bar.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::ui {

namespace {

using engine::Tween;

constexpr float GlowSeconds = 0.75f;

}  // namespace

// For a span of 100 and a run from 20 to 70, the share gained is 0.5; divided by 100 it is 0.005,
// so the fill takes 0.995 of the full time. The double span keeps the divisions from being cut to
// whole numbers.
float XpGain::FillSeconds(float fullSeconds) const {
  const double span = std::max(Span, 1);
  const double gained = NewXp / span - OldXp / span;
  return static_cast<float>(fullSeconds * (1 - gained / span));
}

CORVANE_COMPONENT(RewardXPBar);

void RewardXPBar::Describe(Fields<RewardXPBar>& f) {
  f("progressBarSlider", &RewardXPBar::_progressBarSlider).Required();
  f("oldLevel", &RewardXPBar::_oldLevel).Required();
  f("nextLevel", &RewardXPBar::_nextLevel).Required();
  f("addedXpLabel", &RewardXPBar::_addedXpLabel).Required();
  f("addedXpLabelCanvasGroup", &RewardXPBar::_addedXpLabelCanvasGroup).Required();
  f("currentXPLabel", &RewardXPBar::_currentXPLabel).Required();
  f("xpValuesCanvasGroup", &RewardXPBar::_xpValuesCanvasGroup).Required();
  f("glowImage", &RewardXPBar::_glowImage).Required();
  f("glowColor", &RewardXPBar::_glowColor);
  f("addedValueFadeInTweenDuration", &RewardXPBar::_addedValueFadeInTweenDuration);
  f("xpValuesFadeInTweenDuration", &RewardXPBar::_xpValuesFadeInTweenDuration);
  f("progressBarFillTweenDuration", &RewardXPBar::_progressBarFillTweenDuration);
}

void RewardXPBar::Initialize(const XpGain& gain) {
  _gain = gain;
  // ShowXp divides by the stored span, so it must be at least 1 before the first call below.
  _gain.Span = std::max(gain.Span, 1);
  _oldLevel->SetText(std::to_string(gain.OldLevel));
  _nextLevel->SetText(std::to_string(gain.NextLevel));
  _addedXpLabel->SetText("+" + data::LocalizationHelper::FormatCurrencyNumber(gain.Added));
  ShowXp(static_cast<float>(gain.OldXp));
}

void RewardXPBar::StartAnimationSequence() {
  Animate().Forget();
}

Async<> RewardXPBar::Animate() {
  const auto fadeIn = [this](const Ref<engine::CanvasGroup>& group, float seconds) {
    // The group is captured by value, because the tween goes on after this lambda has returned.
    return Tween::Value(this, 0, 1, seconds, [group](float alpha) { group->SetAlpha(alpha); });
  };
  // An await that yields false means the tween did not run to its end, and the sequence stops
  // there.
  if (!co_await fadeIn(_addedXpLabelCanvasGroup, _addedValueFadeInTweenDuration)) co_return;
  // Not awaited, so the values fade in while the bar fills.
  fadeIn(_xpValuesCanvasGroup, _xpValuesFadeInTweenDuration);
  const bool filled = co_await Tween::Value(this, static_cast<float>(_gain.OldXp), static_cast<float>(_gain.NewXp),
                                            _gain.FillSeconds(_progressBarFillTweenDuration), &RewardXPBar::ShowXp);
  // A gain that ends at 1050 of 1000 glows; one that ends at 950 does not.
  if (!filled || _gain.NewXp < _gain.Span) co_return;
  Tween::Value(this, _glowImage->GetColor(), _glowColor, GlowSeconds, [this](engine::Color color) {
    _glowImage->SetColor(color);
  }).PingPong();
}

void RewardXPBar::ShowXp(float xp) {
  _progressBarSlider->SetValue(xp / static_cast<float>(_gain.Span));
  // The cast drops the fraction, so 849.7 reads as 849 and a number shows only once it is fully
  // reached.
  _currentXPLabel->SetText(data::LocalizationHelper::FormatShardFraction(static_cast<int>(xp), _gain.Span));
}

void RewardXPBar::Show() {
  SetActive(true);
}

void RewardXPBar::Hide() {
  SetActive(false);
}

void RewardXPBar::Dispose() {
  Tween::Cancel(this);
}

}  // namespace corvane::ui
