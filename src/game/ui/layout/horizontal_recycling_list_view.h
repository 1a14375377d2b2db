#pragma once

#include "engine/ui/recycling_list.h"

namespace corvane::ui {

/// A long row of cards, of which only those in view exist. Its child "row" is the pattern of a card:
///
///     <HorizontalRecyclingListView><Card id="row" size="180 *" with="DayCard"/></HorizontalRecyclingListView>
class HorizontalRecyclingListView : public engine::RecyclingList {
 public:
  HorizontalRecyclingListView();

  using RecyclingList::Refresh;
  using RecyclingList::ScrollToRow;
  void Refresh(bool clearContents) { ReorganiseContent(clearContents); }
  /// Brings the card to the left end of the view, as far as the list reaches.
  void ScrollToRow(int row, float seconds) override;
  /// A card's width with the gap after it.
  float RowWidth() const { return RowPitch(); }
  float ViewportWidth() const { return ViewportLength(); }

 protected:
  void Awake() override;
  engine::Axis Direction() const override { return engine::Horizontal; }
  /// One card waits beyond the left edge, so that a row scrolling in from there is already filled.
  int LeadingSpareRows() const override { return 1; }
  void OnRowsRebound(bool all, int shift) override;
};

}  // namespace corvane::ui
