/*
 * Adds pull-to-refresh to a scroll view: OnDrag arms the refresh once the pull is long enough, and
 * OnEndDrag fires it. The flag between them lasts for one drag.
 */
#include "game/ui/layout/scroll_view_refresh.h"

#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr float RefreshPull = 0.25f;

}  // namespace

CORVANE_COMPONENT(ScrollViewRefresh);

void ScrollViewRefresh::Describe(Fields<ScrollViewRefresh>& f) {
  f.Base<ScrollView>();
  f("onRefreshActive", &ScrollViewRefresh::OnRefreshActive);
  f("onRefresh", &ScrollViewRefresh::OnRefresh);
}

void ScrollViewRefresh::OnDrag(const PointerEvent& event) {
  ScrollView::OnDrag(event);
  if (_refreshActivated || Movement() != ScrollMovement::Elastic) return;
  const Axis axis = Scrolls(Vertical) ? Vertical : Horizontal;
  // The offset is negative before the start: a view 800 long arms below -200.
  _refreshActivated = Offset()[axis] < -RefreshPull * GetRect().Size()[axis];
  if (_refreshActivated) OnRefreshActive();
}

void ScrollViewRefresh::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  // The flag is cleared before the event is raised, so the next drag starts unarmed.
  if (std::exchange(_refreshActivated, false)) OnRefresh();
}

}  // namespace corvane::ui
