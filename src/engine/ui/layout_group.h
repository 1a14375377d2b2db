#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

namespace corvane::engine {

/// Places the object's active children, in sibling order. Its natural size is what they need, so "auto" fits it.
class LayoutGroup : public UiComponent, public ILayoutElement {
 public:
  static void Describe(Fields<LayoutGroup>& f);

  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding) { SetLayout(_padding, padding); }
  /// Where children gather when there is room to spare, as a point of the rectangle: (0, 1) is the top left.
  void SetAlignment(glm::vec2 point) { SetLayout(_alignment, point); }

  /// Gives each child its place and size along `axis`.
  virtual void Arrange(Axis axis) = 0;

 protected:
  explicit LayoutGroup(glm::vec2 alignment) : _alignment(alignment) {}

  std::vector<RectTransform*> Members() const;
  /// The size within the padding.
  float Room(Axis axis) const { return GetRect().Size()[axis] - BothSides(_padding)[axis]; }
  /// Where something of that size starts, from the left or the top.
  float AlignedStart(Axis axis, float size) const;

 private:
  Insets _padding;
  glm::vec2 _alignment;
};

}  // namespace corvane::engine
