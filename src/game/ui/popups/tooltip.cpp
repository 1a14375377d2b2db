/*
 * Shows a speech bubble beside a control and keeps it there until it has faded out.
 * TooltipDisplayer turns a tap into a signal with its own rectangle as the target; Tooltip::Show
 * fills the bubble while it is transparent and starts Linger. That routine drives the rest,
 * calling Place each frame, while Update only records touches for it.
 */
#include "game/ui/popups/tooltip.h"

#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/shape.h"
#include "game/ui/popups/term_or_text.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::ui {
namespace {

/// Between the target's centre and the bubble's near edge.
constexpr float Gap = 15;
// Fractions of the screen's width. A target whose origin lies outside them makes Place shift the
// bubble sideways.
constexpr float LeftOfScreen = 0.3f;
constexpr float RightOfScreen = 0.66f;

}  // namespace

CORVANE_COMPONENT(Tooltip);
CORVANE_COMPONENT(TooltipDisplayer);

void Tooltip::Describe(Fields<Tooltip>& f) {
  f.Base<BasePopup>();
  f("message", &Tooltip::_text).Required();
  f("bubble", &Tooltip::_bubble).Required();
  f("arrows", &Tooltip::_arrows).Required();
  f("red", &Tooltip::_red).Required();
  f("canvasGroup", &Tooltip::_canvasGroup).Required();
  f("showDuration", &Tooltip::_showDuration);
  f("fadeOutDuration", &Tooltip::_fadeOutDuration);
}

void Tooltip::Show(const Signal& signal) {
  _signal = signal;
  _text->SetText(signal.Message);
  Node().SetAsLastSibling();
  // Stays transparent until Linger has placed it, so the bubble is not seen at a wrong spot or
  // size.
  _canvasGroup->SetAlpha(0);
  for (const Ref<engine::Graphic>& arrow : _arrows) {
    // Remembered before Place moves an arrow, so that the arrow can return to its template
    // position once no shift is needed.
    _arrowPlaces.push_back(arrow->GetRect().AnchoredPosition());
    arrow->SetActive(false);
  }
  if (!signal.IsBlue) {
    _bubble->SetLine(_red);
    for (const Ref<engine::Graphic>& arrow : _arrows) arrow->SetColor(_red);
  }
  StartRoutine(Linger());
}

void Tooltip::Update() {
  // Any touch counts, on the bubble too, and one before the bubble shows.
  if (engine::Input::Current().WasPointerPressed()) _isBackgroundClicked = true;
}

// Waits, shows, then fades. The target is checked again after each wait, before Place dereferences
// it, because it may have gone in the meantime.
Routine Tooltip::Linger() {
  // A frame for the bubble to take the size of its text.
  co_await NextFrame();
  const auto targetIsThere = [this] { return _signal.Target && _signal.Target->Node().ActiveInHierarchy(); };
  if (!targetIsThere()) {
    CloseNow();
    co_return;
  }
  Place();
  _canvasGroup->SetAlpha(1);
  // A touch from before this point skips the loop, and the bubble goes straight to its fade.
  for (float shown = 0; shown < _showDuration && !_isBackgroundClicked; shown += Time::UnscaledDelta()) {
    co_await NextFrame();
    if (!targetIsThere()) {
      CloseNow();
      co_return;
    }
    Place();
  }
  for (float fading = 0; fading < _fadeOutDuration; fading += Time::UnscaledDelta()) {
    // Falls from 1 towards 0: with a duration of 0.3, alpha is about 0.67 after 0.1 seconds. A
    // duration of 0 never enters the loop, so it never divides by zero.
    _canvasGroup->SetAlpha((_fadeOutDuration - fading) / _fadeOutDuration);
    co_await NextFrame();
    if (!targetIsThere()) {
      CloseNow();
      co_return;
    }
    Place();
  }
  CloseNow();
}

// Works out the bubble's offset in the target's units, then converts it to those of the bubble's
// parent. Needs a live target.
void Tooltip::Place() {
  const engine::RectTransform& target = *_signal.Target;
  engine::RectTransform& bubble = _bubble->GetRect();
  const engine::RectTransform& screen = *bubble.ParentRect();
  const float w = bubble.Size().x;
  const float h = bubble.Size().y;

  // Placed as though under the target, from its pivot, in its units.
  float shift = 0;
  if (const engine::RectTransform* parent = target.ParentRect()) {
    // With a bubble 300 wide and a target's parent 100 wide, a target at 0.2 gives a shift of 150
    // - 50 = 100 to the right, and one at 0.8 gives -100. Between the two limits the shift stays
    // 0.
    const float screenX = screen.ScreenToNormalized(target.LocalToScreen({0, 0})).x;
    const float parentWidth = parent->Size().x;
    if (screenX < LeftOfScreen)
      shift = w / 2 - parentWidth / 2;
    else if (screenX > RightOfScreen)
      shift = parentWidth / 2 - w / 2;
  }
  const auto direction = static_cast<std::size_t>(_signal.Direction);
  glm::vec2 offset(0);
  // Half the bubble's size plus the gap, away from the target: with Up and a height of 80, y is
  // -40 - 15 = -55. Left and Right ignore the shift.
  switch (_signal.Direction) {
    case ArrowDirection::Up: offset = {shift, -h / 2 - Gap}; break;
    case ArrowDirection::Down: offset = {shift, h / 2 + Gap}; break;
    case ArrowDirection::Left: offset = {w / 2 + Gap, 0}; break;
    case ArrowDirection::Right: offset = {-w / 2 - Gap, 0}; break;
  }
  const bool isVertical = _signal.Direction == ArrowDirection::Up || _signal.Direction == ArrowDirection::Down;
  if (direction < _arrows.size()) {
    engine::RectTransform& arrow = _arrows[direction]->GetRect();
    arrow.Node().SetActive(true);
    const glm::vec2 place = _arrowPlaces[direction];
    // Undoes the bubble's shift, so a shift of 100 puts the arrow at x = -100.
    arrow.SetAnchoredPosition(isVertical && shift != 0 ? glm::vec2(-shift, place.y) : place);
  }

  const glm::vec2 pivot = target.RectIn(screen).PointAt(target.Pivot());
  // Parent units per target unit: at a scale of 0.5 an offset of -55 becomes -27.5. The lower
  // bound avoids a division by zero for a target without size.
  const glm::vec2 scale = target.RectIn(screen).Size() / glm::max(target.Size(), glm::vec2(1e-3f));
  bubble.SetAnchoredPosition(pivot + offset * scale - screen.LocalRect().Center());
}

void TooltipDisplayer::Describe(Fields<TooltipDisplayer>& f) {
  f("message", &TooltipDisplayer::_message);
  f("arrowDirection", &TooltipDisplayer::_arrowDirection);
  f("isColorBlue", &TooltipDisplayer::_isColorBlue);
  f.Operation("OnClicked", &TooltipDisplayer::OnClicked);
}

void TooltipDisplayer::OnClicked() {
  if (Disabled) return;
  // Text from the callback is used as it comes; only the template's message is looked up as a
  // term.
  _signalBus->Fire(TooltipSignal{_locaMessage ? _locaMessage() : TermOrText(_message), _arrowDirection,
                                 GetComponent<engine::RectTransform>(), _isColorBlue});
}

}  // namespace corvane::ui
