/*
 * Works out the size and place of interface rectangles within their parents, and keeps layout and
 * drawing up to date. Resolve derives size and position from the anchoring, and goes on to the
 * children when size or pivot changed. Layout changes only leave flags in _layout: Changed where
 * work is to be redone, Pending on the whole path up to the root. RebuildLayout later follows
 * those flags from the top down. Changes to the drawing go to the canvas through MarkWalks, and
 * _parts caches the sibling components that all this consults.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_marks.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {
namespace {

template <class Part>
void Note(Ref<Part>& slot, Component& component) {
  // The first enabled component of a kind takes the slot; later ones are passed over.
  if (auto* part = dynamic_cast<Part*>(&component); part && !slot) slot = part;
}

Rect BoxAround(const Rect& rect, const glm::mat4& matrix) {
  return Affine2D::FromMatrix(matrix).BoxAround(rect);
}

std::uint64_t& LayoutMarkCount() {
  static std::uint64_t marks = 0;
  return marks;
}

}  // namespace

std::uint64_t LayoutMarks() {
  return LayoutMarkCount();
}

CORVANE_COMPONENT(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& f) {
  f.Base<Transform>();
  f.Setter("at", [](RectTransform& rect, PlacementAt at) {
    rect._placement.At = at;
    rect.ApplyPlacement();
  });
  f.Setter("size", [](RectTransform& rect, PlacementSize size) {
    rect._placement.Size = size;
    rect.ApplyPlacement();
  });
  f.Setter("margin", [](RectTransform& rect, Insets margin) {
    rect._placement.Margin = margin;
    rect.ApplyPlacement();
  });
  f.Setter("pivot", [](RectTransform& rect, RectPoint pivot) {
    rect._placement.Pivot = pivot.Value;
    rect.ApplyPlacement();
  });
  f("hit", &RectTransform::_catchesPointer);
  f("ignoreLayout", &RectTransform::_ignoresLayout);
}

RectTransform* RectTransform::Of(const SceneObject* object) {
  Transform* transform = object ? &object->GetTransform() : nullptr;
  // The type must match exactly, so a plain Transform gives null, as does a null object.
  return transform && typeid(*transform) == typeid(RectTransform) ? static_cast<RectTransform*>(transform) : nullptr;
}

void RectTransform::ApplyPlacement() {
  // Everything is derived anew from the whole placement, so attributes may arrive in any order.
  // The extents go first, because Resolve can reach OnResized, which reads them.
  _extents = {_placement.ExtentAlong(Horizontal), _placement.ExtentAlong(Vertical)};
  SetAnchoring(_placement.Resolve());
  OnPartsChanged();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  SetAnchoring({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchorsAlong(Axis axis, float min, float max) {
  Anchoring anchoring = _anchoring;
  anchoring.AnchorMin[axis] = min;
  anchoring.AnchorMax[axis] = max;
  SetAnchoring(anchoring);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  SetAnchoring({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  SetAnchoring({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  for (const Axis axis : {Horizontal, Vertical}) {
    // Giving a new size to an axis whose anchors coincide counts as choosing it, so a Default rule
    // becomes Fixed and layouts leave the size alone.
    const bool chosen = size[axis] != SizeDelta()[axis] && AnchorMin()[axis] == AnchorMax()[axis];
    if (chosen && _extents[axis].Rule == SizeRule::Default) _extents[axis].Rule = SizeRule::Fixed;
  }
  SetAnchoring({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), size});
}

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
  Anchoring anchoring = _anchoring;
  anchoring.SetOffsets(min, max);
  SetAnchoring(anchoring);
}

void RectTransform::SetAnchoring(const Anchoring& anchoring) {
  const glm::vec2 before = _size;
  _anchoring = anchoring;
  Resolve();
  // A parent's group cares about the size alone, so a mere move does not unsettle it.
  if (_size != before) SetParentLayoutDirty();
}

void RectTransform::SetLocalPosition(glm::vec3 position) {
  // The reverse of the sum in Resolve, so that the next Resolve arrives at this same position.
  _anchoring.Position = glm::vec2(position) - AnchorPoint();
  StoreLocalPosition(position);
}

void RectTransform::Stretch() {
  _extents = {};
  SetAnchoring({.Pivot = Pivot()});
}

void RectTransform::SetSize(Axis axis, float size) {
  if (_extents[axis].Rule == SizeRule::Fixed && _size[axis] == size) return;
  _extents[axis] = {SizeRule::Fixed, size};
  Resize(axis, size);
  // Resize goes straight to Resolve and not through SetAnchoring, so the parent's group has to be
  // told here.
  SetParentLayoutDirty();
}

void RectTransform::SetExtent(Axis axis, Extent extent) {
  if (extent.Rule == SizeRule::Fixed) return SetSize(axis, extent.Value);
  if (std::exchange(_extents[axis], extent) != extent) SetLayoutDirty();
}

void RectTransform::Resize(Axis axis, float size) {
  // SizeDelta is what the size adds to the span of the anchors: anchors at 0.25 and 0.75 in a
  // parent 400 wide span 200, so a size of 260 needs 60.
  _anchoring.SizeDelta[axis] = size - ParentArea().Size()[axis] * (AnchorMax()[axis] - AnchorMin()[axis]);
  Resolve();
}

Rect RectTransform::ParentArea() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->LocalRect() : Rect{};
}

glm::vec2 RectTransform::AnchorPoint() const {
  return ParentArea().PointAt(glm::mix(AnchorMin(), AnchorMax(), Pivot()));
}

void RectTransform::Resolve() {
  const glm::vec2 before = std::exchange(_size, ParentArea().Size() * (AnchorMax() - AnchorMin()) + SizeDelta());
  const glm::vec3 position(AnchorPoint() + AnchoredPosition(), LocalPosition().z);
  if (position != LocalPosition()) StoreLocalPosition(position);
  // A mere move ends here, as children depend only on size and pivot. The exchange stands first
  // because it must run even when the size has changed too.
  if (std::exchange(_resolvedPivot, Pivot()) == Pivot() && _size == before) return;

  SetVisualDirty();
  for (int index = 0; index < Node().ChildCount(); ++index) {
    if (RectTransform* child = Of(&Node().Child(index))) child->Resolve();
  }
  // Comes after the children have resolved, so that listeners to Resized find the subtree fitted
  // to the new size.
  if (_size != before) OnResized(before);
}

Rect RectTransform::ScreenRect() const {
  return BoxAround(LocalRect(), WorldMatrix());
}

Rect RectTransform::RectIn(const Transform& space) const {
  // By local matrices where possible, so that the answer holds while something above both is scaled to nothing.
  glm::mat4 matrix(1);
  for (const Transform* step = this; step; step = step->ParentTransform()) {
    if (step == &space) return BoxAround(LocalRect(), matrix);
    matrix = step->LocalMatrix() * matrix;
  }
  // `space` is not at or above this object, so the matrix now leads to world space and the inverse
  // brings it back into `space`.
  return BoxAround(LocalRect(), glm::inverse(space.WorldMatrix()) * matrix);
}

glm::vec2 RectTransform::ScreenToNormalized(glm::vec2 point) const {
  const glm::vec2 local = ScreenToLocal(point);
  const Rect rect = LocalRect();
  return {InverseLerp(rect.X, rect.XMax(), local.x), InverseLerp(rect.Y, rect.YMax(), local.y)};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
  // The upright box around a turned rectangle also covers its empty corners, so the local test
  // decides.
  return ScreenRect().Contains(point) && LocalRect().Contains(ScreenToLocal(point));
}

void RectTransform::SetCatchesPointer(bool catches) {
  if (std::exchange(_catchesPointer, catches) != catches) SetVisualDirty();
}

void RectTransform::SetEmphasis(const Emphasis& emphasis) {
  if (std::exchange(_emphasis, emphasis) != emphasis) SetVisualDirty();
}

void RectTransform::SetVisualDirty() {
  // Whether a canvas here starts a walk of its own, and where, is the walk's above it to find out.
  MarkWalks(GetParts().OwnCanvas || GetParts().CanvasIsOff);
}

void RectTransform::MarkWalks(bool andTheWalkAbove) {
  if (!Node().ActiveInHierarchy()) return;
  // The walk that visits this object: that of the nearest canvas at or above it that sorts on its own, else the
  // root's.
  std::array<RectTransform*, 2> walks{};
  std::size_t found = 0;
  const std::size_t wanted = andTheWalkAbove ? 2 : 1;
  RectTransform* top = this;
  while (true) {
    const Canvas* own = top->GetParts().OwnCanvas.Get();
    if (found < wanted && own && own->OverridesSorting()) walks[found++] = top;
    RectTransform* parent = top->ParentRect();
    if (!parent) break;
    // Under a hidden ancestor no walk is marked at all. Only ancestors are tested, so hiding this
    // object itself does not stop the mark.
    if (parent->_hidden) return;
    top = parent;
  }
  Canvas* canvas = top->GetParts().OwnCanvas.Get();
  if (!canvas) return;
  // The top canvas stands in when too few sorting ones were found, but is not entered twice if it
  // was already the last of them.
  if (found < wanted && (found == 0 || walks[found - 1] != top)) walks[found++] = top;
  // The walk above sees to whether one starts here; the items that it finds tell whether its layer is to be painted.
  for (std::size_t index = 0; index < found; ++index) canvas->_contents->InvalidatePart(*walks[index], index == 0);
}

const RectTransform::Parts& RectTransform::GetParts() {
  // Parts are gathered on demand: changes only raise the flag, and the next call scans the
  // components once.
  if (!std::exchange(_partsAreStale, false)) return _parts;
  _parts = {};
  for (Component* component : Node().AllComponents()) {
    if (component == this) continue;
    if (!component->IsEnabled()) {
      // A canvas that is off fills no slot, but SetVisualDirty still has to know of it to mark the
      // walk above.
      _parts.CanvasIsOff |= dynamic_cast<Canvas*>(component) != nullptr;
      continue;
    }
    Note(_parts.Picture, *component);
    Note(_parts.OwnCanvas, *component);
    Note(_parts.Group, *component);
    Note(_parts.Clip, *component);
    Note(_parts.Layout, *component);
    Note(_parts.Element, *component);
  }
  return _parts;
}

void RectTransform::OnPartsChanged() {
  // Must come before SetVisualDirty, which reads the parts to choose the walks.
  _partsAreStale = true;
  SetLayoutDirty();
  SetVisualDirty();
}

void RectTransform::OnEnable() {
  _partsAreStale = true;
  Resolve();
}

void RectTransform::OnParentChanged() {
  Resolve();
}

void RectTransform::OnChildrenChanged() {
  for (const Axis axis : {Horizontal, Vertical}) {
    // A group has to measure and arrange anew. Without one the children have no say in this size,
    // but the flag must still lead the next run down to a newcomer with pending layout of its own.
    if (GetParts().Layout)
      SetContentDirty(axis);
    else
      SetPending(axis);
  }
  // Only the walk that visits the children sees them: a canvas here starts a walk of its own, or not, as it did.
  if (!_hidden) MarkWalks(false);
}

// Layout

LayoutSize RectTransform::Measure(Axis axis) {
  std::optional<LayoutSize>& measured = _layout[axis].Measured;
  // The stored answer holds until SetContentDirty resets it, so whatever alters a measure has to
  // go through there.
  if (measured) return *measured;
  const Parts& parts = GetParts();
  // A group takes precedence over a picture on the same object; with neither, the content asks for
  // nothing.
  const LayoutSize content = parts.Layout    ? parts.Layout->Measure(axis)
                             : parts.Picture ? parts.Picture->Measure(axis)
                                             : LayoutSize{};
  measured = Constrain(axis, content);
  return *measured;
}

LayoutSize RectTransform::Constrain(Axis axis, LayoutSize size) {
  const Ref<LayoutElement>& element = GetParts().Element;
  return element ? element->Apply(axis, size) : size;
}

bool RectTransform::TakesPartInLayout() {
  if (!Node().ActiveSelf() || _ignoresLayout) return false;
  const Ref<LayoutElement>& element = GetParts().Element;
  return !element || !element->IgnoresLayout();
}

void RectTransform::Place(Axis axis, float start, float size) {
  // Both anchors go to the left or top edge, where `start` is counted from. Vertical starts run
  // down but positions run up: start 10 and size 40 put the bottom at -50, and a pivot of 0.5 puts
  // Position at -30.
  _anchoring.AnchorMin[axis] = _anchoring.AnchorMax[axis] = axis == Horizontal ? 0 : 1;
  _anchoring.SizeDelta[axis] = size;
  _anchoring.Position[axis] = (axis == Horizontal ? start : -start - size) + size * Pivot()[axis];
  // SetAnchoring would mark the parent's layout dirty in the midst of its own Arrange, so this
  // resolves directly.
  Resolve();
}

void RectTransform::SetLayoutDirty() {
  SetContentDirty(Horizontal);
  SetContentDirty(Vertical);
  // SetContentDirty does not climb past a fixed size, yet the parent's group has to hear of a
  // change of rule or membership, so it is told separately.
  SetParentLayoutDirty();
}

void RectTransform::SetParentLayoutDirty() {
  RectTransform* parent = ParentRect();
  if (!parent || !parent->GetParts().Layout) return;
  parent->SetContentDirty(Horizontal);
  parent->SetContentDirty(Vertical);
}

void RectTransform::SetContentDirty(Axis axis) {
  SetPending(axis);
  // A group's measure is built from its children's, so the stored ones above are dropped too. The
  // climb ends at a fixed size, which does not follow its content, but only after marking that
  // rect, whose own group still has to arrange. It also ends below a parent without a group.
  for (RectTransform* rect = this;;) {
    rect->_layout[axis].Measured.reset();
    rect->_layout[axis].Changed = true;
    if (rect->_extents[axis].Rule == SizeRule::Fixed) return;
    rect = rect->ParentRect();
    if (!rect || !rect->GetParts().Layout) return;
  }
}

void RectTransform::SetPending(Axis axis) {
  ++LayoutMarkCount();
  // RunLayout turns back wherever Pending is false, so one gap on the way to the root would cut
  // this rect off.
  for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->_layout[axis].Pending = true;
}

void RectTransform::OnResized(glm::vec2 before) {
  const Parts& parts = GetParts();
  for (const Axis axis : {Horizontal, Vertical}) {
    // A new size matters here only to a group, which must arrange again, or to a content-sized
    // rect, which must return to its natural size.
    if (_size[axis] == before[axis] || (!parts.Layout && _extents[axis].Rule != SizeRule::Content)) continue;
    _layout[axis].Changed = true;
    SetPending(axis);
  }
  // Text wraps and grids reflow, so a new width may mean a new height.
  if (_size.x != before.x && (parts.Layout || parts.Picture)) SetContentDirty(Vertical);
  Resized();
}

void RectTransform::RebuildLayout() {
  // Listeners to Resized may unsettle what a pass has been through; what they keep unsettling waits for the next frame.
  constexpr int MostPasses = 4;
  // The climb halts at an inactive object, because RunLayout does not enter one from above.
  RectTransform* top = this;
  while (top->ParentRect() && top->Node().ActiveSelf()) top = top->ParentRect();
  for (int pass = 0; pass < MostPasses && (top->_layout[Horizontal].Pending || top->_layout[Vertical].Pending);
       ++pass) {
    // New widths can mark heights dirty through OnResized, and the vertical run right after picks
    // that up within the same pass.
    top->RunLayout(Horizontal, false);
    top->RunLayout(Vertical, false);
  }
}

void RectTransform::RunLayout(Axis axis, bool placedByParent) {
  LayoutState& state = _layout[axis];
  if (!state.Pending) return;
  // Held as a copy, since the slot in _parts can be refilled while the code below runs.
  const Ref<LayoutGroup> group = GetParts().Layout;
  if (state.Changed) {
    // A parent's group has already decided this size, and resizing to the content here would undo
    // that.
    if (!placedByParent && _extents[axis].Rule == SizeRule::Content) Resize(axis, Measure(axis).Preferred);
    // The resize above may raise Changed again through OnResized. Clearing it here drops that
    // echo, as Arrange follows anyway, but keeps whatever Arrange itself unsettles for the next
    // pass.
    state.Changed = false;
    if (group) group->Arrange(axis);
  }
  for (int index = 0; index < Node().ChildCount(); ++index) {
    RectTransform* child = Of(&Node().Child(index));
    // Children that a group leaves out are not placed by it, so they may still fit themselves to
    // their content.
    if (child && child->Node().ActiveSelf()) child->RunLayout(axis, group && child->TakesPartInLayout());
  }
  // Worked out from what remains and not simply cleared: a child unsettled during the run keeps
  // the path to it pending, so the next pass finds it. Inactive children are left out, or the
  // passes would never see the tree settled.
  state.Pending = state.Changed || std::ranges::any_of(Node().Children(), [axis](const SceneObject* object) {
                    const RectTransform* child = Of(object);
                    return child && object->ActiveSelf() && child->_layout[axis].Pending;
                  });
}

}  // namespace corvane::engine
