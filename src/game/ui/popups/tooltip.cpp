#include "game/ui/popups/tooltip.h"

#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/shape.h"
#include "game/ui/popups/term_or_text.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::ui {
namespace {

constexpr float Gap = 15;
constexpr float ScreenMargin = 12;
/// How far an arrow keeps from the bubble's corners.
constexpr float ArrowInset = 20;

/// From the target towards the bubble.
glm::vec2 Outwards(ArrowDirection direction) {
  constexpr std::array<glm::vec2, 4> Ways{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};
  return Ways.at(static_cast<std::size_t>(direction));
}

glm::vec2 WithinReach(glm::vec2 offset, glm::vec2 reach) {
  reach = glm::max(reach, 0.0f);
  return glm::clamp(offset, -reach, reach);
}

}  // namespace

CORVANE_COMPONENT(Tooltip);
CORVANE_COMPONENT(TooltipDisplayer);

void Tooltip::Describe(Fields<Tooltip>& f) {
  f.Base<BasePopup>();
  f("message", &Tooltip::_text).Required();
  f("bubble", &Tooltip::_bubble).Required();
  f("arrows", &Tooltip::_arrows).Required();
  f("red", &Tooltip::_red).Required();
  f("showDuration", &Tooltip::_showDuration);
}

void Tooltip::Show(const Signal& signal) {
  _signal = signal;
  _text->SetText(signal.Message);
  const Ref<engine::Graphic>& arrow = _arrows.at(static_cast<std::size_t>(signal.Direction));
  arrow->SetActive(true);
  if (!signal.IsBlue) {
    _bubble->SetLine(_red);
    arrow->SetColor(_red);
  }
  _bubble->GetRect().RebuildLayout();
  StartRoutine(Linger());
}

Routine Tooltip::Linger() {
  const double end = Time::UnscaledElapsed() + _showDuration;
  while (Time::UnscaledElapsed() < end && _signal.Target && _signal.Target->Node().ActiveInHierarchy()) {
    Place();
    co_await NextFrame();
    if (engine::Input::Current().WasPointerPressed()) break;
  }
  Close();
}

void Tooltip::Place() {
  engine::RectTransform& bubble = _bubble->GetRect();
  const engine::RectTransform& screen = *bubble.ParentRect();
  const engine::Rect target = _signal.Target->RectIn(screen);
  const glm::vec2 half = bubble.Size() / 2.0f;
  const glm::vec2 outwards = Outwards(_signal.Direction);

  const glm::vec2 wanted = target.Center() + outwards * (target.Size() / 2.0f + Gap + half);
  const glm::vec2 position = WithinReach(wanted, screen.Size() / 2.0f - half - ScreenMargin);
  bubble.SetAnchoredPosition(position);

  // The arrow slides along its side to go on pointing at the target.
  const glm::vec2 along = (1.0f - glm::abs(outwards)) * WithinReach(wanted - position, half - ArrowInset);
  _arrows[static_cast<std::size_t>(_signal.Direction)]->GetRect().SetAnchoredPosition(along - outwards * (half + 4.0f));
}

void TooltipDisplayer::Describe(Fields<TooltipDisplayer>& f) {
  f("message", &TooltipDisplayer::_message);
  f("arrowDirection", &TooltipDisplayer::_arrowDirection);
  f("isColorBlue", &TooltipDisplayer::_isColorBlue);
  f.Operation("OnClicked", &TooltipDisplayer::OnClicked);
}

void TooltipDisplayer::Construct(Ref<SignalBus> bus) {
  _signalBus = std::move(bus);
}

void TooltipDisplayer::OnClicked() {
  if (Disabled) return;
  _signalBus->Fire(TooltipSignal{_locaMessage ? _locaMessage() : TermOrText(_message), _arrowDirection,
                                 GetComponent<engine::RectTransform>(), _isColorBlue});
}

}  // namespace corvane::ui
