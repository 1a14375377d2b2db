/*
 * Switches the task screen between its tabs. Loading starts a routine that waits a frame, loads
 * each tab and then activates the state found in the view data, or the dailies.
 */
#include "game/challenges/tasks/task_view.h"

#include <algorithm>
#include <ranges>

#include "core/waits.h"
#include "engine/scene/component_type.h"

namespace corvane::challenges {

using app::States;

CORVANE_COMPONENT(TaskViewElement);
CORVANE_COMPONENT(TaskView);

void TaskViewElement::Describe(Fields<TaskViewElement>& f) {
  f("state", &TaskViewElement::State);
  f("marker", &TaskViewElement::Marker);
}

void TaskView::Describe(Fields<TaskView>& f) {
  f.Base<BaseView>();
  f("viewElements", &TaskView::_viewElements);
  f.Operation("ActivateState", &TaskView::ActivateState);
}

void TaskView::OnLoad(const app::ViewData& data) {
  // Without this reset, reopening the screen on the state it last showed would return early from
  // ActivateState().
  _currentState = States::None;
  StartRoutine(LoadElements(data));
  FadeIn();
}

// Takes the data by value because the routine outlives the reference that OnLoad() was given.
Routine TaskView::LoadElements(app::ViewData data) {
  co_await NextFrame();
  for (const auto& element : _viewElements) element->OnLoad(data);
  const States* wanted = std::any_cast<States>(&data);
  ActivateState(wanted ? *wanted : States::Dailies);
}

void TaskView::OnDispose() {
  for (const auto& element : _viewElements) element->OnDispose();
}

void TaskView::ActivateState(States state) {
  // Several tabs may share a state; the last of them is the one shown and refreshed.
  const auto fromLast = std::views::reverse(_viewElements);
  const auto wanted = std::ranges::find_if(fromLast, [&](const auto& element) { return element->State == state; });
  // Returns before any tab is touched, so an unknown state leaves the current tab in front.
  if (state == _currentState || wanted == fromLast.end()) return;
  for (const auto& element : _viewElements) {
    element->SetActive(element->State == state);
    if (element->Marker) element->Marker->SetActive(element->State == state);
  }
  (*wanted)->Refresh();
  _currentState = state;
}

}  // namespace corvane::challenges
