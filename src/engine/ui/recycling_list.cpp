/*
 * Keeps a small pool of row objects and moves them along content that is as long as all rows
 * together, so the scroll range is that of the full list. When the view reports a change,
 * ReorganiseContent derives the first bound row from the offset, and UpdateChild places and fills
 * the objects whose row has changed. Row pitch and content length must be right before rows are
 * bound. Setting _bindingsAreStale makes the next pass bind all objects again.
 */
#include "engine/ui/recycling_list.h"

#include <cmath>
#include <utility>

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

/// Beyond those that fill the viewport: one that is half scrolled out, and one that is about to come in.
constexpr int SpareRows = 2;

}  // namespace

CORVANE_COMPONENT(RecyclingListItem);
CORVANE_COMPONENT(RecyclingList);

void RecyclingList::Describe(Fields<RecyclingList>& f) {
  f("row", &RecyclingList::_childPrefab).Required();
  f("gap", &RecyclingList::_rowPadding);
  f("startPadding", &RecyclingList::_startPadding);
  f("endPadding", &RecyclingList::_endPadding);
  f("preAllocLength", &RecyclingList::_preAllocLength);
  f("centred", &RecyclingList::_centred);
  f("wholeRows", &RecyclingList::_wholeRows);
}

void RecyclingList::Awake() {
  _childPrefab->SetActive(false);
  if (_wholeRows) FitWholeRows();
  UpdateContentSize();
}

void RecyclingList::OnEnable() {
  UiComponent::OnEnable();
  View().OnValueChanged += {this, &RecyclingList::OnScrollChanged};
  if (_centred || _wholeRows) View().Viewport().Resized += {this, &RecyclingList::OnViewportResized};
}
void RecyclingList::OnDisable() {
  View().OnValueChanged -= {this, &RecyclingList::OnScrollChanged};
  View().Viewport().Resized -= {this, &RecyclingList::OnViewportResized};
  UiComponent::OnDisable();
}

void RecyclingList::OnViewportResized() {
  if (_wholeRows) FitWholeRows();
  UpdateContentSize();
  _bindingsAreStale = true;
  ReorganiseContent(false);
}

void RecyclingList::FitWholeRows() {
  // Kept once, since the SetSize below overwrites the pattern's size; fitting from a fitted length
  // would drift with each resize.
  if (_writtenRowLength <= 0) _writtenRowLength = _childPrefab->GetRect().Size()[Direction()];
  // One gap is added because the last row has none after it. With a viewport of 500, gap 8 and
  // written length 92, 508 / 100 rounds to 5 rows of 508 / 5 - 8 = 93.6.
  const float room = ViewportLength() - _startPadding - _endPadding + _rowPadding;
  const float written = _writtenRowLength + _rowPadding;
  if (room <= 0 || written <= 0) return;
  const float count = std::max(1.0f, std::round(room / written));
  _childPrefab->GetRect().SetSize(Direction(), room / count - _rowPadding);
}

Axis RecyclingList::Direction() const {
  if (!_direction) _direction = View().Scrolls(Horizontal) ? Horizontal : Vertical;
  return *_direction;
}

RectTransform& RecyclingList::Content() const {
  ScrollView& view = View();
  if (view.HasNamedContent()) return *view.Content();
  SceneObject& object = SceneObject::Create("Content", view.Viewport());
  object.SetAsFirstSibling();
  RectTransform& content = object.GetOrAddComponent<RectTransform>();
  // With the pivot at the top left, content shorter than the viewport rests at the start of the
  // list.
  content.SetPivot({0, 1});
  content.Place(Direction(), 0, 0);
  view.SetContent(content);
  return content;
}

void RecyclingList::SetRowCount(int count) {
  if (std::exchange(_rowCount, count) == count) return;
  UpdateContentSize();
  ReorganiseContent(true);
}

void RecyclingList::SetRowCountInPlace(int count) {
  _rowCount = count;
  _bindingsAreStale = true;
  UpdateContentSize();
  // Brings the place back within the new range if the list became shorter.
  View().ScrollTo(View().Offset());
  ReorganiseContent(false);
}

float RecyclingList::RowsLength() const {
  // Three rows at pitch 100 with gap 8 take 292, as no gap follows the last.
  const float rows = _rowCount > 0 ? RowPitch() * _rowCount - _rowPadding : 0;
  return _startPadding + rows + _endPadding;
}

float RecyclingList::Lead() const {
  return _centred ? std::max((ViewportLength() - RowsLength()) / 2, 0.0f) : 0;
}

void RecyclingList::UpdateContentSize() {
  // Centred rows that fit take the whole viewport, so that there is nothing to scroll.
  Content().SetSize(Direction(), RowsLength() + 2 * Lead());
}

bool RecyclingList::CheckChildItems() {
  const float length = std::max({ViewportLength(), _preAllocLength, 0.0f});
  const auto needed = std::size_t(std::ceil(length / std::max(RowPitch(), 1.0f))) + SpareRows;
  // The pool does not shrink here. Growth must rebind everything, as it changes the modulus: row 7
  // is at slot 0 of 7 but at slot 7 of 8.
  if (_children.size() >= needed) return false;
  while (_children.size() < needed) _children.push_back(Clone(*_childPrefab, Content(), {.Active = false}));
  return true;
}

const Ref<RecyclingListItem>& RecyclingList::SlotOf(int row) const {
  const int count = int(_children.size());
  // The remainder of a negative row is negative in C++, so row -1 of 7 slots is turned into slot
  // 6.
  return _children[(row % count + count) % count];
}

void RecyclingList::ReorganiseContent(bool clearContents) {
  if (clearContents) View().SetNormalizedPosition(Direction(), Direction() == Horizontal ? 0 : 1);
  if (_rowCount == 0 && _children.empty()) return;
  const bool grew = CheckChildItems();
  const bool all = std::exchange(_bindingsAreStale, false) || grew || clearContents;
  const float passed = std::max(View().Offset()[Direction()] - _startPadding - Lead(), 0.0f);
  // The cap leaves a spare row after the viewport. At pitch 100, viewport 500 and offset 250, rows
  // 2 to 7 are in view; 7 objects from row 1 cover them, but from row 0 would miss row 7.
  const int before =
      std::exchange(_firstRow, int(passed / std::max(RowPitch(), 1.0f)) - std::min(LeadingSpareRows(), SpareRows - 1));
  const int count = int(_children.size());
  const int shift = _firstRow - before;
  const bool rebindsAll = all || std::abs(shift) >= count;
  if (!rebindsAll && shift == 0) return;
  for (int row = _firstRow; row < _firstRow + count; ++row) {
    // Rows bound both before and after keep their object untouched. Moving from first row 2 to 3
    // with 7 objects fills just row 9, in slot 2, which row 2 has left.
    if (rebindsAll || row < before || row >= before + count) UpdateChild(*SlotOf(row), row);
  }
  OnRowsRebound(rebindsAll, shift);
}

void RecyclingList::UpdateChild(RecyclingListItem& child, int row) {
  if (row < 0 || row >= _rowCount) return child.SetActive(false);
  if (!ItemCallback) return Log::Info("RecyclingListView is missing an ItemCallback, cannot function");
  child.GetRect().Place(Direction(), _startPadding + Lead() + RowPitch() * row, RowPitch() - _rowPadding);
  // The row number is set before the callback, which may ask for it, and the object is shown only
  // once it is filled.
  child.NotifyCurrentAssignment(this, row);
  ItemCallback(child, row);
  child.SetActive(true);
}

void RecyclingList::Refresh(int rowStart, int count) {
  // Rows outside the pool are skipped; they are filled when they scroll in.
  const int end = std::min(rowStart + count, _firstRow + int(_children.size()));
  for (int row = std::max(rowStart, _firstRow); row < end; ++row) UpdateChild(*SlotOf(row), row);
}

Ref<RecyclingListItem> RecyclingList::GetRowItem(int row) const {
  return IsBound(row) && row < _rowCount ? SlotOf(row) : nullptr;
}

float RecyclingList::OffsetOfRow(int row) const {
  const float middle = _startPadding + Lead() + RowPitch() * row + (RowPitch() - _rowPadding) / 2;
  return std::clamp(middle - ViewportLength() / 2, 0.0f, View().Range()[Direction()]);
}

float RecyclingList::GetRowScrollPosition(int row) const {
  const float part = InverseLerp(0, View().Range()[Direction()], OffsetOfRow(row));
  return Direction() == Horizontal ? part : 1 - part;
}

void RecyclingList::ScrollToRow(int row, float seconds) {
  // OffsetOfRow clamps to the view's range, which is right only once layout has settled.
  GetRect().RebuildLayout();
  glm::vec2 offset = View().Offset();
  offset[Direction()] = OffsetOfRow(row);
  View().ScrollTo(offset, seconds);
  ReorganiseContent(false);
}

void RecyclingList::SetNormalizedPosition(float position) {
  View().SetNormalizedPosition(Direction(), position);
  ReorganiseContent(false);
}

void RecyclingList::DisableAllChildren() {
  for (const Ref<RecyclingListItem>& child : _children) child->SetActive(false);
}

void RecyclingList::LetRowsGo() {
  for (const Ref<RecyclingListItem>& child : std::exchange(_children, {})) child->Node().Destroy();
  _bindingsAreStale = true;
}

}  // namespace corvane::engine
