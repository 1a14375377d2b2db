/*
 * Draws the row of coming turns from portrait cards for units and thin separators for rounds, both
 * built on one base that handles arrival and departure. Each `SetVisual` first calls `Enter`,
 * which makes a used element whole and puts it last, then sets its own look. `TweenOut` ends that
 * use by deactivating the object. A separator's number also has a state of its own, which
 * `CheckShowRoundIndicator` moves on by comparing the number's place with the strip's edges.
 */
#include "game/battle/flow/formation/initiative_widgets.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {
namespace {

using engine::RectTransform;
using engine::Tween;

constexpr float LeaveSeconds = 0.1f;
constexpr float FadeSeconds = 0.25f;
constexpr float NumberFadeInSeconds = 0.5f;
constexpr float CardWidth = 38;
/// A thin slot of the row; the number above it overhangs it.
constexpr float IndicatorWidth = 4;

}  // namespace

CORVANE_COMPONENT(InitiativeElement);
CORVANE_COMPONENT(InitiativeUnitCard);
CORVANE_COMPONENT(InitiativeRoundIndicator);

void InitiativeElement::Describe(Fields<InitiativeElement>&) {}

void InitiativeElement::Enter(float width) {
  // Comes before the resets below, because a tween still running on the node would overwrite the
  // alpha and the width again.
  Tween::Cancel(Node());
  GetComponent<engine::CanvasGroup>()->SetAlpha(1);
  GetComponent<RectTransform>()->SetWidth(width);
  Node().SetAsLastSibling();
  SetActive(true);
}

void InitiativeElement::TweenOut(Callback<void()> callback) {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  Tween::Alpha(GetComponent<engine::CanvasGroup>(), 0, LeaveSeconds).Unscaled();
  // The width starts to shrink only after the fade's 0.1 s, so the neighbours close up over an
  // element that is already clear, and the whole departure takes 0.2 s.
  Tween::Value(this, rect->Width(), 0, LeaveSeconds, [rect](float width) { rect->SetWidth(width); })
      .After(LeaveSeconds)
      .Unscaled()
      .OnComplete({this, [this, callback = std::move(callback)] {
                     // Deactivated before the callback runs, so a callback that reuses this
                     // element at once is not undone by a late deactivation.
                     SetActive(false);
                     if (callback) callback();
                   }});
}

void InitiativeUnitCard::Describe(Fields<InitiativeUnitCard>& f) {
  f.Base<InitiativeElement>();
  f("guardIcon", &InitiativeUnitCard::_guardIcon).Required();
  f("border", &InitiativeUnitCard::_border).Required();
  f("overlay", &InitiativeUnitCard::_overlay).Required();
  f("selected", &InitiativeUnitCard::_selected).Required();
  f("attackerColor", &InitiativeUnitCard::_attackerColor);
  f("defenderColor", &InitiativeUnitCard::_defenderColor);
}

void InitiativeUnitCard::SetVisual(Async<engine::Sprite> guardSprite, engine::Color qualityColor, bool isAttacker) {
  Enter(CardWidth);
  data::ShowSprite(_guardIcon, std::move(guardSprite));
  _border->SetColor(qualityColor);
  _overlay->SetColor(isAttacker ? _attackerColor : _defenderColor);
  // A reused card may still carry the mark from its last turn.
  _selected->SetActive(false);
}

void InitiativeUnitCard::SetSelected() {
  _selected->SetAlpha(0);
  _selected->SetActive(true);
  Tween::Alpha(_selected, 1, FadeSeconds).Unscaled();
}

void InitiativeRoundIndicator::Describe(Fields<InitiativeRoundIndicator>& f) {
  f.Base<InitiativeElement>();
  f("number", &InitiativeRoundIndicator::_text).Required();
}

void InitiativeRoundIndicator::SetVisual(int roundNumber, bool isBattle) {
  Enter(IndicatorWidth);
  Tween::Cancel(_text);
  _text->SetText(data::LocalizationHelper::GetRoundNumberLocalized(roundNumber));
  _text->SetAlpha(isBattle ? 0 : 1);
  _number = isBattle ? Number::Waiting : Number::Shown;
}

void InitiativeRoundIndicator::HideNumber() {
  // `Gone` matches neither branch of `CheckShowRoundIndicator`, so the number stays hidden until
  // the next `SetVisual`.
  _text->SetAlpha(0);
  _number = Number::Gone;
}

void InitiativeRoundIndicator::CheckShowRoundIndicator(const RectTransform& strip) {
  // Taken in the strip's own coordinates, so the edges compare directly. With a strip from 0 to
  // 400, a waiting number fades in once its right edge is below 400, and a shown one fades out
  // once its left edge is at 0 or less.
  const engine::Rect number = _text->GetRect().RectIn(strip);
  if (_number == Number::Shown && number.Min().x <= strip.LocalRect().Min().x) {
    _number = Number::Gone;
    Tween::Cancel(_text);
    Tween::Alpha(_text, 0, FadeSeconds).Unscaled();
  } else if (_number == Number::Waiting && number.Max().x < strip.LocalRect().Max().x) {
    _number = Number::Shown;
    Tween::Alpha(_text, 1, NumberFadeInSeconds).Unscaled();
  }
}

}  // namespace corvane::battle
