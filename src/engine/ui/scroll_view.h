#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/handlers.h"
#include "engine/ui/scroll_physics.h"
#include "engine/ui/ui_component.h"

namespace corvane::engine {

class Scrollbar;

/// Moves its content within a masked viewport, by drag (with inertia) and by wheel. Unless the template names them,
/// the viewport is the object itself and the content is the viewport's first child. A subclass that overrides a hook
/// or a handler calls its base's.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(Fields<ScrollView>& f);

  RectTransform& Viewport() const;
  Ref<RectTransform> Content() const;
  bool HasNamedContent() const { return bool(_content); }
  void SetContent(Ref<RectTransform> content);
  Ref<Scrollbar> GetScrollbar(Axis axis) const { return _scrollbars[axis]; }

  bool Scrolls(Axis axis) const { return _scrolls[axis]; }
  void SetScrolls(Axis axis, bool scrolls) { _scrolls[axis] = scrolls; }
  ScrollMovement Movement() const { return _movement; }
  void SetMovement(ScrollMovement movement) { _movement = movement; }
  void SetInertia(bool inertia) { _inertia = inertia; }

  /// How far the content has moved from its start (its left, its top), and how far it can, in units.
  glm::vec2 Offset() const;
  glm::vec2 Range() const;
  void SetOffset(Axis axis, float offset);

  /// (0, 0) shows the bottom left of the content and (1, 1) its top right; a pull past an end goes beyond. Content
  /// that fits reads as at its start. The setters settle pending layout first.
  glm::vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetNormalizedPosition(Axis axis, float position);
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Horizontal, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Vertical, position); }

  /// Eases to an offset, kept within the range, in unscaled time. A touch interrupts it.
  void ScrollTo(glm::vec2 offset, float seconds = 0);
  /// Brings the middle of something within the content as near to the middle of the viewport as the range allows.
  void CenterOn(const RectTransform& target, float seconds = 0);
  void StopMovement();
  bool IsDragging() const { return _dragging; }
  bool IsGliding() const { return _glide.has_value(); }
  /// Of the offset, in units a second.
  glm::vec2 Velocity() const { return _velocity; }

  bool IsRacing() const override;
  void OnPotentialDrag(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  /// The normalized position, late in each frame in which the content moved or either size changed.
  Event<glm::vec2> OnValueChanged;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Glide {
    glm::vec2 From{0};
    glm::vec2 To{0};
    float Seconds = 0;
    float Elapsed = 0;
  };

  /// All that listeners and scrollbars depend on.
  struct Reading {
    glm::vec2 Offset{-1};
    glm::vec2 Range{0};
    glm::vec2 ViewSize{0};

    bool operator==(const Reading&) const = default;
  };

  ScrollPhysics PhysicsAlong(Axis axis) const;
  void Move(float seconds);
  Reading Read() const;
  void Report();
  void ShowOnScrollbar(Axis axis);

  Ref<RectTransform> _viewport;
  Ref<RectTransform> _content;
  std::array<Ref<Scrollbar>, 2> _scrollbars;
  std::array<bool, 2> _scrolls{false, true};
  ScrollMovement _movement = ScrollMovement::Elastic;
  bool _inertia = true;

  bool _dragging = false;
  glm::vec2 _dragStartPoint{0};
  glm::vec2 _dragStartOffset{0};
  glm::vec2 _lastDragOffset{0};
  glm::vec2 _velocity{0};
  std::optional<Glide> _glide;
  Reading _reported;
  /// The count of layout marks when the tree was last found settled: until it moves on, there is nothing to settle.
  std::optional<std::uint64_t> _settledAtMarks;
  bool _settled = false;
  bool _showingOnScrollbar = false;
};

}  // namespace corvane::engine
