#pragma once

#include "core/ref.h"
#include "engine/ui/ui_component.h"

namespace corvane::engine {

class RecyclingListItem;

/// What a row can ask of the list that it is in.
class IRecylingListView {
 public:
  /// None for a row that has no object now.
  virtual Ref<RecyclingListItem> GetRowItem(int row) const = 0;
  /// The normalized position that brings the row as near to the middle as it can come.
  virtual float GetRowScrollPosition(int row) const = 0;
  virtual void ScrollToRow(int row) = 0;
  virtual void Clear() = 0;
  /// Fills that object, those rows, or (going back to the start) everything anew.
  virtual void Refresh(const RecyclingListItem& item) = 0;
  virtual void Refresh(int rowStart, int count) = 0;
  virtual void Refresh() = 0;
  virtual int RowCount() const = 0;
  /// A different count refreshes everything.
  virtual void SetRowCount(int count) = 0;
  /// The scroll view's, along the list: a vertical list starts at 1 and a horizontal one at 0.
  virtual float NormalizedPosition() const = 0;
  virtual void SetNormalizedPosition(float position) = 0;

 protected:
  ~IRecylingListView() = default;
};

/// The base of a recycling list's rows. One object shows many rows in turn, so filling it must set all that it shows.
class RecyclingListItem : public UiComponent {
 public:
  Ref<IRecylingListView> ParentList() const { return _list; }
  int CurrentRow() const { return _row; }

  void NotifyCurrentAssignment(Ref<IRecylingListView> list, int row) {
    _list = std::move(list);
    _row = row;
  }

 private:
  Ref<IRecylingListView> _list;
  int _row = -1;
};

}  // namespace corvane::engine
