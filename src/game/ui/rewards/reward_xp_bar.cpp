#include "game/ui/rewards/reward_xp_bar.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::ui {

namespace {

using engine::Tween;

constexpr float GlowSeconds = 0.75f;

}  // namespace

float XpGain::FillSeconds(float fullSeconds) const {
  const double span = std::max(Span, 1);
  const double gained = NewXp / span - OldXp / span;
  return static_cast<float>(fullSeconds * (1 - gained / span));
}

CORVANE_COMPONENT(RewardXPBar);

void RewardXPBar::Describe(Fields<RewardXPBar>& f) {
  f("progressBar", &RewardXPBar::_progressBar).Required();
  f("oldLevel", &RewardXPBar::_oldLevel).Required();
  f("nextLevel", &RewardXPBar::_nextLevel).Required();
  f("addedXp", &RewardXPBar::_addedXp).Required();
  f("currentXp", &RewardXPBar::_currentXp).Required();
  f("glow", &RewardXPBar::_glow).Required();
  f("glowColor", &RewardXPBar::_glowColor);
  f("fadeInSeconds", &RewardXPBar::_fadeInSeconds);
  f("fillSeconds", &RewardXPBar::_fillSeconds);
}

void RewardXPBar::Initialize(const XpGain& gain) {
  _gain = gain;
  _gain.Span = std::max(gain.Span, 1);
  _oldLevel->SetText(std::to_string(gain.OldLevel));
  _nextLevel->SetText(std::to_string(gain.NextLevel));
  _addedXp->SetText("+" + data::LocalizationHelper::FormatCurrencyNumber(gain.Added));
  _addedXp->SetAlpha(0);
  _currentXp->SetAlpha(0);
  ShowXp(static_cast<float>(gain.OldXp));
}

void RewardXPBar::StartAnimationSequence() {
  Animate().Forget();
}

Async<> RewardXPBar::Animate() {
  const auto fadeIn = [this](const Ref<engine::Label>& label) {
    return Tween::Value(this, 0, 1, _fadeInSeconds, [label](float alpha) { label->SetAlpha(alpha); });
  };
  if (!co_await fadeIn(_addedXp)) co_return;
  fadeIn(_currentXp);
  const bool filled = co_await Tween::Value(this, static_cast<float>(_gain.OldXp), static_cast<float>(_gain.NewXp),
                                            _gain.FillSeconds(_fillSeconds), &RewardXPBar::ShowXp);
  if (!filled || _gain.NewXp < _gain.Span) co_return;
  Tween::Value(this, _glow->GetColor(), _glowColor, GlowSeconds, [this](engine::Color color) {
    _glow->SetColor(color);
  }).PingPong();
}

void RewardXPBar::ShowXp(float xp) {
  _progressBar->SetValue(xp / static_cast<float>(_gain.Span));
  _currentXp->SetText(data::LocalizationHelper::FormatShardFraction(static_cast<int>(xp), _gain.Span));
}

void RewardXPBar::Dispose() {
  Tween::Cancel(this);
}

}  // namespace corvane::ui
