/*
 * Moves a panel between two stops with one tween: Show and Hide choose the stop and MoveTo does
 * the rest. `_showing` holds the direction last asked for, and `_placed` whether the panel has
 * been given a position yet. The first placement jumps to the hidden stop, so that a first Show
 * has somewhere to slide from.
 */
#include "game/ui/hideable_panel.h"

#include "core/waits.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

CORVANE_COMPONENT(HideablePanel);

void HideablePanel::Describe(Fields<HideablePanel>& f) {
  using engine::Ease;
  f.Setter("visiblePos", [](HideablePanel& panel, glm::vec2 position) { panel._visible.Position = position; });
  f.Setter("hiddenPos", &HideablePanel::SetHiddenPosition);
  f.Setter("showTransitionDuration", [](HideablePanel& panel, float seconds) { panel._visible.Seconds = seconds; });
  f.Setter("hideTransitionDuration", [](HideablePanel& panel, float seconds) { panel._hidden.Seconds = seconds; });
  f.Setter("showTweenType", [](HideablePanel& panel, Ease ease) { panel._visible.Easing = ease; });
  f.Setter("hideTweenType", [](HideablePanel& panel, Ease ease) { panel._hidden.Easing = ease; });
  f.Operation("Show", [](HideablePanel& panel) { panel.Show(); });
  f.Operation("Hide", [](HideablePanel& panel) { panel.Hide(); });
  f.Operation("Toggle", &HideablePanel::Toggle);
}

void HideablePanel::Awake() {
  // A Show that came before Awake has placed the panel already and must not be undone here.
  if (!_placed) Hide(true);
}

void HideablePanel::Show(bool immediately) {
  if (!_placed) Hide(true);
  _showing = true;
  MoveTo(_visible, immediately);
}

void HideablePanel::Hide(bool immediately) {
  _showing = false;
  MoveTo(_hidden, immediately || !_placed);
}

void HideablePanel::Toggle() {
  _showing ? Hide() : Show();
}

bool HideablePanel::IsVisible() const {
  // Rounding may leave the panel a hair off its stop, hence a distance and not an equality.
  constexpr float Tolerance = 1e-3f;
  return _placed && glm::distance(GetRect().AnchoredPosition(), _visible.Position) < Tolerance;
}

void HideablePanel::MoveTo(const Stop& stop, bool immediately) {
  _placed = true;
  // Two slides at once would fight over the one position.
  _slide.Cancel();
  if (immediately) return GetRect().SetAnchoredPosition(stop.Position);
  _slide = engine::Tween::AnchoredPosition(this, stop.Position, stop.Seconds).Eased(stop.Easing);
}

Routine SwitchPanels(Ref<HideablePanel> first, Ref<HideablePanel> second, bool overlap) {
  // The panels are parameters by value and so live in the coroutine frame, which keeps the
  // lambdas' references to them valid across each wait.
  co_await WaitWhile([&] { return first->IsInTransition() || second->IsInTransition(); });
  first->Hide();
  if (!overlap) co_await WaitWhile([&] { return first->IsInTransition(); });
  second->Show();
  co_await WaitWhile([&] { return second->IsInTransition(); });
}

}  // namespace corvane::ui
