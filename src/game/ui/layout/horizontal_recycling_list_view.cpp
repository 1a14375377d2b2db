/*
 * Turns the engine's recycling list into a horizontal one: it sets default paddings, switches the
 * scroll direction on waking, logs each rebinding of rows, and scrolls to a given card.
 */
#include "game/ui/layout/horizontal_recycling_list_view.h"

#include <cstdlib>

#include "core/log.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr float DefaultPadding = 15;

}  // namespace

CORVANE_COMPONENT(HorizontalRecyclingListView);

HorizontalRecyclingListView::HorizontalRecyclingListView() {
  _rowPadding = _startPadding = _endPadding = DefaultPadding;
}

void HorizontalRecyclingListView::Awake() {
  if (View().Scrolls(Vertical)) {
    // Lets a view that is set to scroll vertically serve here unchanged; it is switched before the
    // base class wakes.
    View().SetScrolls(Vertical, false);
    View().SetScrolls(Horizontal, true);
  }
  RecyclingList::Awake();
}

void HorizontalRecyclingListView::OnRowsRebound(bool all, int shift) {
  if (all)
    Log::Info("POPULATE ALL {}", std::abs(shift));
  else
    Log::Info("POPULATE DIF {}", shift);
}

void HorizontalRecyclingListView::ScrollToRow(int row, float seconds) {
  GetRect().RebuildLayout();
  // With a start padding of 15 and a pitch of 195, row 3 lies at 15 + 585 = 600.
  View().ScrollTo({_startPadding + RowWidth() * row, 0}, seconds);
  ReorganiseContent(false);
}

}  // namespace corvane::ui
