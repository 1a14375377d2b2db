#pragma once

#include <vector>

#include "engine/ui/recycling_list_item.h"
#include "engine/ui/scroll_view.h"

namespace corvane::engine {

/// Shows any number of equal rows in the scroll view on the same object, with only as many objects as fit in the
/// viewport. It runs the way that the scroll view does, and makes the content itself unless the view names one.
///
///     _list->ItemCallback = {this, &Shop::FillRow};
///     _list->SetRowCount(offers.size());
class RecyclingList : public UiComponent, public IRecylingListView {
 public:
  using Requires = Components<RectTransform, ScrollView>;

  static void Describe(Fields<RecyclingList>& f);

  Ref<RecyclingListItem> GetRowItem(int row) const override;
  float GetRowScrollPosition(int row) const override;
  void ScrollToRow(int row) override { ScrollToRow(row, 0); }
  virtual void ScrollToRow(int row, float seconds);
  void Clear() override { SetRowCount(0); }
  void Refresh(const RecyclingListItem& item) override { Refresh(item.CurrentRow(), 1); }
  void Refresh(int rowStart, int count) override;
  void Refresh() override { ReorganiseContent(true); }
  int RowCount() const override { return _rowCount; }
  void SetRowCount(int count) override;
  /// Changes the count and fills the rows anew, but stays where it is.
  void SetRowCountInPlace(int count);
  float NormalizedPosition() const override { return View().NormalizedPosition()[Direction()]; }
  void SetNormalizedPosition(float position) override;

  ScrollView& View() const { return *GetComponent<ScrollView>(); }
  /// A row's length along the list, with the gap after it.
  float RowPitch() const { return _childPrefab->GetRect().Size()[Direction()] + _rowPadding; }
  float ViewportLength() const { return View().Viewport().Size()[Direction()]; }
  void DisableAllChildren();
  /// Destroys the objects that show the rows, and keeps the count and the place: the next fill makes them again and
  /// binds them all. For a list that its screen fills anew at each visit, while the screen is away.
  void LetRowsGo();

  /// Fills an object with the data of a row.
  Callback<void(RecyclingListItem&, int)> ItemCallback;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Settled at first use, since screens switch scrolling off while all rows fit.
  virtual Axis Direction() const;
  /// Makes the objects that the viewport needs, and says whether there are new ones.
  virtual bool CheckChildItems();
  /// Gives each row in view an object. With `clearContents` it goes back to the start and fills them all anew.
  virtual void ReorganiseContent(bool clearContents);
  virtual void UpdateChild(RecyclingListItem& child, int row);
  virtual void UpdateContentSize();
  /// How many objects stand ready before the first row in view.
  virtual int LeadingSpareRows() const { return 0; }
  /// After a reorganisation that moved the first bound row by `shift`, or that bound every row anew (`all`).
  virtual void OnRowsRebound(bool /*all*/, int /*shift*/) {}

  /// The pattern of a row: an object of the same template, which is kept inactive.
  Ref<RecyclingListItem> _childPrefab;
  float _rowPadding = 8;
  float _startPadding = 0;
  float _endPadding = 0;
  /// Objects are made for at least this length of viewport.
  float _preAllocLength = 0;
  bool _centred = false;
  /// Rows take the length nearest the written one at which the viewport shows a whole number of them, so that no
  /// sliver of a row stands at its end while the list rests at either end or at a row.
  bool _wholeRows = false;

 private:
  void OnScrollChanged() { ReorganiseContent(false); }
  void OnViewportResized();
  void FitWholeRows();
  /// The rows' length, with both paddings.
  float RowsLength() const;
  /// How far rows that leave the viewport room stand in from its start; none while they fill it, so that it is never
  /// in play when the list scrolls.
  float Lead() const;
  RectTransform& Content() const;
  float OffsetOfRow(int row) const;
  /// Row r is shown by the object at r modulo their number, for as many rows from `_firstRow`.
  const Ref<RecyclingListItem>& SlotOf(int row) const;
  bool IsBound(int row) const { return row >= _firstRow && row < _firstRow + int(_children.size()); }

  std::vector<Ref<RecyclingListItem>> _children;
  /// The row's length as the template writes it.
  float _writtenRowLength = 0;
  mutable std::optional<Axis> _direction;
  int _rowCount = 0;
  int _firstRow = 0;
  bool _bindingsAreStale = true;
};

}  // namespace corvane::engine
