#include "game/battle/playback/screen/unit_status_card.h"

#include <cmath>
#include <utility>

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/screen/unit_state_indicator.h"
#include "game/battle/playback/screen/world_anchor.h"

namespace corvane::battle {
namespace {

using engine::Ease;
using engine::Tween;

constexpr float FadeSeconds = 0.25f;
constexpr float ChargePerLevel = 100;

}  // namespace

CORVANE_COMPONENT(UnitStatusCard);

void UnitStatusCard::Describe(Fields<UnitStatusCard>& f) {
  f("healthImage", &UnitStatusCard::_healthImage).Required();
  f("damageImage", &UnitStatusCard::_damageImage).Required();
  f("energyImage", &UnitStatusCard::_energyImage).Required();
  f("energyRightImage", &UnitStatusCard::_energyRightImage).Required();
  f("statusIndicators", &UnitStatusCard::_statusIndicators);
  f("chargeColors", &UnitStatusCard::_chargeColors).Required();
  f("rightToLeft", &UnitStatusCard::_rightToLeft);
  f("offset", &UnitStatusCard::_offset);
  f("pointer", &UnitStatusCard::_pointer);
  f("pointerOffset", &UnitStatusCard::_pointerOffset);
  f("minimumFillPercentIfAlive", &UnitStatusCard::_minimumFillPercentIfAlive);
  f("animationDuration", &UnitStatusCard::_animationDuration);
}

void UnitStatusCard::Reset() {
  Tween::Cancel(Node());
  _guard.Reset();
  _isDying = false;
  for (const auto& indicator : _statusIndicators) indicator->Reset();
  GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  SetActive(false);
}

void UnitStatusCard::SetTarget(Ref<GuardObject> guard) {
  if (guard != _guard) _height = guard->Overhead->GetTransform().Position().y - guard->GetTransform().Position().y;
  _guard = std::move(guard);
  SetPositionOnTarget();
  SetActive(true);
}

// Routines of the late segment come after every component's late update, and so after the camera has moved.
void UnitStatusCard::OnEnable() {
  StartRoutine(Follow(), Segment::LateUpdate);
}

Routine UnitStatusCard::Follow() {
  while (true) {
    co_await NextPass(Segment::LateUpdate);
    // A destroyed guard's wreck stays on the field; its card goes once it has faded out.
    const bool fadedOut = _isDying && !_visibilityTween.IsRunning();
    if (_guard && _guard->Node().ActiveInHierarchy() && !fadedOut) {
      SetPositionOnTarget();
    } else if (!_isDying || fadedOut) {
      SetActive(false);
    }
  }
}

void UnitStatusCard::SetPositionOnTarget() const {
  const glm::vec3 feet = _guard->GetTransform().Position();
  PlaceOver(*GetComponent<engine::RectTransform>(), feet + engine::WorldUp * _height, _offset);
  // The card floats over the head, so what points at the guard itself is placed by its middle.
  if (_pointer && _pointer->Node().ActiveSelf())
    PlaceOver(*_pointer, feet + engine::WorldUp * (_height / 2), _pointerOffset);
}

// The bars take the same real time at every speed of the replay.
float UnitStatusCard::GameSeconds() const {
  return _animationDuration * Time::Scale();
}

float UnitStatusCard::FillOf(float health) const {
  return health > 0 && _healthMax > 0 ? std::clamp(health / _healthMax, _minimumFillPercentIfAlive, 1.f) : 0;
}

void UnitStatusCard::SetHealth(float health, float, bool animate, std::optional<float> maxHealth,
                               std::optional<float>) {
  _healthMax = maxHealth.value_or(_healthMax);
  // Each hit's trail shows that hit alone, from the health before it, whatever an earlier trail still shows.
  const float previous = FillOf(std::exchange(_health, health));
  const float fill = FillOf(health);
  SetImage(*_healthImage, 0, fill);

  _damageTween.Cancel();
  if (!animate || previous <= fill) return DrawDamage(fill);
  _damageTween = Tween::Value(this, previous, fill, GameSeconds(), &UnitStatusCard::DrawDamage)
                     .After(GameSeconds())
                     .Eased(Ease::OutQuad);
  DrawDamage(previous);
}

void UnitStatusCard::DrawDamage(float end) {
  _damageEnd = end;
  SetImage(*_damageImage, FillOf(_health), end);
}

void UnitStatusCard::SetKelmar(float value, bool animate) {
  _kelmar = value;
  _kelmarTween.Cancel();
  if (!animate) return DrawKelmar(value);
  _kelmarTween =
      Tween::Value(this, _drawnKelmar, value, GameSeconds(), &UnitStatusCard::DrawKelmar).Eased(Ease::OutQuad);
}

// The bar fills once for each hundred, in the next level's colour over the colour of the level reached. From the
// last level on, the colours stay those of the last two.
void UnitStatusCard::DrawKelmar(float value) {
  _drawnKelmar = value;
  const int lastLevel = static_cast<int>(_chargeColors.size()) - 1;
  const int reached = std::clamp(static_cast<int>(std::floor(value / ChargePerLevel)), 0, lastLevel - 1);
  const float fill = std::fmod(std::max(value, 0.f), ChargePerLevel) / ChargePerLevel;
  _energyImage->SetColor(_chargeColors.at(reached + 1));
  _energyRightImage->SetColor(_chargeColors.at(reached));
  SetImage(*_energyImage, 0, fill);
  SetImage(*_energyRightImage, fill, 1);
}

void UnitStatusCard::SetImage(engine::Image& image, float start, float end) const {
  start = std::clamp(start, 0.f, 1.f);
  end = std::clamp(end, 0.f, 1.f);
  image.SetEnabled(end > start);
  image.GetRect().SetAnchorsAlong(engine::Horizontal, _rightToLeft ? 1 - end : start, _rightToLeft ? 1 - start : end);
}

Ref<UnitStateIndicator> UnitStatusCard::IndicatorOf(std::string_view stateName) const {
  const auto found = std::ranges::find_if(_statusIndicators,
                                          [&](const auto& indicator) { return indicator->StateName() == stateName; });
  return found == _statusIndicators.end() ? nullptr : *found;
}

void UnitStatusCard::AddStateIndicator(const BattleState& state) {
  const Ref<UnitStateIndicator> available = IndicatorOf({});
  if (!available || IndicatorOf(state.StateName)) return;
  available->SetVisual(state.StateName);
  available->Node().SetAsLastSibling();
}

void UnitStatusCard::RemoveStateIndicator(const BattleState& state) {
  const Ref<UnitStateIndicator> indicator = IndicatorOf(state.StateName);
  if (indicator && state.RoundsLeft < 1) indicator->TweenOut();
}

void UnitStatusCard::TweenVisibility(float alpha) {
  if (_isDying) return;
  _visibilityTween.Cancel();
  _visibilityTween = Tween::Alpha(Node(), alpha, FadeSeconds).Unscaled();
}

void UnitStatusCard::TweenInvisibleDelayed(float delay) {
  _isDying = true;
  _visibilityTween.Cancel();
  _visibilityTween = Tween::Alpha(Node(), 0, FadeSeconds).After(delay);
}

}  // namespace corvane::battle
