#pragma once

#include <array>
#include <optional>

#include "core/event.h"
#include "core/fields_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_size.h"
#include "engine/ui/placement.h"

namespace corvane::engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class Mask;

/// How a control shows that it is touched or switched off. It colours all that is drawn within the control, and moves
/// nothing that layout or hit tests see.
struct Emphasis {
  float Shrink = 0;  ///< Units, at each end of the longer side.
  Color Tint = Color::White;
  float Grey = 0;

  bool operator==(const Emphasis&) const = default;
};

/// The transform of every interface object: a rectangle anchored in its parent's. Local space has the pivot at its
/// origin and y up; world space is screen pixels from the bottom left.
///
/// Anchors take effect at once. What depends on content (groups, "auto" sizes) is settled before the frame is drawn,
/// and only where something changed; call RebuildLayout to read such a size sooner.
class RectTransform final : public Transform {
 public:
  static void Describe(Fields<RectTransform>& f);
  /// Null for an object outside the interface. For use at once.
  static RectTransform* Of(const SceneObject* object);

  glm::vec2 AnchorMin() const { return _anchoring.AnchorMin; }
  glm::vec2 AnchorMax() const { return _anchoring.AnchorMax; }
  glm::vec2 Pivot() const { return _anchoring.Pivot; }
  glm::vec2 AnchoredPosition() const { return _anchoring.Position; }
  glm::vec2 SizeDelta() const { return _anchoring.SizeDelta; }
  glm::vec2 OffsetMin() const { return _anchoring.OffsetMin(); }
  glm::vec2 OffsetMax() const { return _anchoring.OffsetMax(); }
  const Anchoring& GetAnchoring() const { return _anchoring; }
  void SetAnchorMin(glm::vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
  void SetAnchorMax(glm::vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetAnchorsAlong(Axis axis, float min, float max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 position);
  void SetSizeDelta(glm::vec2 size);
  void SetOffsetMin(glm::vec2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(glm::vec2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(glm::vec2 min, glm::vec2 max);
  void SetAnchoring(const Anchoring& anchoring);
  void SetLocalPosition(glm::vec3 position) override;
  /// Covers the parent exactly.
  void Stretch();

  glm::vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  Rect LocalRect() const { return Rect::FromMinMax(-Pivot() * _size, (1.0f - Pivot()) * _size); }
  /// Fixes the size, whatever the anchors and whatever group the object is in.
  void SetSize(Axis axis, float size);
  void SetWidth(float width) { SetSize(Horizontal, width); }
  void SetHeight(float height) { SetSize(Vertical, height); }
  Extent ExtentAlong(Axis axis) const { return _extents[axis]; }
  void SetExtent(Axis axis, Extent extent);

  /// The least box around the rectangle, in screen pixels and in another object's local space.
  Rect ScreenRect() const;
  Rect RectIn(const Transform& space) const;
  glm::vec2 ScreenToLocal(glm::vec2 point) const { return InverseTransformPoint(glm::vec3(point, 0)); }
  /// (0, 0) at the bottom left corner and (1, 1) at the top right, and no further.
  glm::vec2 ScreenToNormalized(glm::vec2 point) const;
  glm::vec2 LocalToScreen(glm::vec2 point) const { return TransformPoint(glm::vec3(point, 0)); }
  bool ContainsScreenPoint(glm::vec2 point) const;

  RectTransform* ParentRect() const { return Of(Node().GetParent()); }

  /// Whether pointers hit the rectangle itself, with or without a graphic. Controls turn it on.
  bool CatchesPointer() const { return _catchesPointer; }
  void SetCatchesPointer(bool catches);
  void SetEmphasis(const Emphasis& emphasis);

  /// What the content asks for: the layout element's figures over those of the group or the graphic.
  LayoutSize Measure(Axis axis);
  /// `size`, with the layout element's figures over it.
  LayoutSize Constrain(Axis axis, LayoutSize size);
  /// The answer of Measure, or the arrangement of the children, is out of date.
  void SetLayoutDirty();
  /// Settles all pending layout of the tree that this object is in.
  void RebuildLayout();
  /// Something here looks different. Free within a hidden screen.
  void SetVisualDirty();

  /// For layout groups: whether this child is to be arranged, and where, from the parent's left or top.
  bool TakesPartInLayout();
  void Place(Axis axis, float start, float size);

  /// Raised, at once, when the size has changed.
  Event<> Resized;

 private:
  friend class Canvas;
  friend class CanvasContents;
  friend class UiComponent;

  /// The enabled components that drawing and layout ask about, so that neither searches for them.
  struct Parts {
    Ref<Graphic> Picture;
    Ref<Canvas> OwnCanvas;
    Ref<CanvasGroup> Group;
    Ref<Mask> Clip;
    Ref<LayoutGroup> Layout;
    Ref<LayoutElement> Element;
    bool CanvasIsOff = false;
  };

  struct LayoutState {
    std::optional<LayoutSize> Measured;
    bool Changed = true;  ///< This object is to be fitted and its children arranged.
    bool Pending = true;  ///< It, or something below it, has changed.
  };

  void OnEnable() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;
  void OnPoseChanged() override { SetVisualDirty(); }

  const Parts& GetParts();
  void OnPartsChanged();
  /// Marks the walk that visits this object, and with `andTheWalkAbove` the one around it too.
  void MarkWalks(bool andTheWalkAbove);
  void ApplyPlacement();
  /// Works out the size and the position from the anchors, here and, if the size changed, below.
  void Resolve();
  void OnResized(glm::vec2 before);
  void Resize(Axis axis, float size);
  Rect ParentArea() const;
  glm::vec2 AnchorPoint() const;
  void SetParentLayoutDirty();
  void SetContentDirty(Axis axis);
  void SetPending(Axis axis);
  void RunLayout(Axis axis, bool placedByParent);

  Placement _placement;
  Anchoring _anchoring;
  std::array<Extent, 2> _extents;
  glm::vec2 _size{0};
  glm::vec2 _resolvedPivot{0.5f};
  Emphasis _emphasis;
  Parts _parts;
  std::array<LayoutState, 2> _layout;
  bool _partsAreStale = true;
  bool _ignoresLayout = false;
  bool _catchesPointer = false;
  /// The canvas last found nothing to show here or below, so changes below need not wake it.
  bool _hidden = false;
};

}  // namespace corvane::engine
