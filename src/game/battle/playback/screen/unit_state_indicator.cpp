/*
 * Runs one icon through its cycle: reserved by name, shown after a delay, faded, narrowed and
 * reset. `StateName` marks whether it is taken, and the status card searches by it for a free
 * indicator or a state already shown. The name therefore changes at once, ahead of the animation.
 */
#include "game/battle/playback/screen/unit_state_indicator.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/ui/controls/toggles.h"

namespace corvane::battle {
namespace {

using engine::Tween;

constexpr float AppearDelay = 2.5f;
constexpr float FadeSeconds = 0.25f;

}  // namespace

CORVANE_COMPONENT(UnitStateIndicator);

void UnitStateIndicator::Look::Describe(Fields<Look>& f) {
  f("state", &Look::State).Required();
  f("icon", &Look::Icon).Required();
  f("harmful", &Look::Harmful);
}

void UnitStateIndicator::Describe(Fields<UnitStateIndicator>& f) {
  f("iconImage", &UnitStateIndicator::_icon).Required();
  f("iconColor", &UnitStateIndicator::_iconColor).Required();
  f("background", &UnitStateIndicator::_background).Required();
  f("looks", &UnitStateIndicator::_looks);
  f("normalSize", &UnitStateIndicator::_normalSize);
}

void UnitStateIndicator::Reset() {
  Tween::Cancel(Node());
  _stateName.clear();
  SetActive(false);
}

void UnitStateIndicator::SetVisual(const std::string& stateName) {
  Reset();
  // Set before the icon is visible, so the card finds this indicator taken during the delay and
  // does not add the same state twice.
  _stateName = stateName;
  const auto found = std::ranges::find(_looks, stateName, &Look::State);
  // A state without a look gets an empty icon and counts as helpful.
  const Look look = found == _looks.end() ? Look{} : *found;
  _icon->SetSprite(look.Icon);
  _iconColor->SetColor(!look.Harmful);
  _background->SetColor(!look.Harmful);
  // Not `Unscaled`, unlike the fades, so the wait follows the replay's speed.
  Tween::DelayedCall(this, AppearDelay, &UnitStateIndicator::TweenIn);
}

void UnitStateIndicator::TweenIn() {
  // Restores the width that `Shrink` took to 0 in an earlier use.
  GetComponent<engine::RectTransform>()->SetWidth(_normalSize.x);
  GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  SetActive(true);
  Tween::Alpha(Node(), 1, FadeSeconds).Unscaled();
}

void UnitStateIndicator::TweenOut() {
  Tween::Cancel(Node());
  // Frees the indicator before the fade ends; a `SetVisual` in the meantime cancels the fade
  // through `Reset`.
  _stateName.clear();
  Tween::Alpha(Node(), 0, FadeSeconds).Unscaled().OnComplete({this, &UnitStateIndicator::Shrink});
}

// Runs once the icon is transparent, so removal takes two steps of 0.25 s; only then does `Reset`
// deactivate it.
void UnitStateIndicator::Shrink() {
  const auto setWidth = [this](float width) { GetComponent<engine::RectTransform>()->SetWidth(width); };
  Tween::Value(this, _normalSize.x, 0, FadeSeconds, setWidth).Unscaled().OnComplete({this, &UnitStateIndicator::Reset});
}

}  // namespace corvane::battle
