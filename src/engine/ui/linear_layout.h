#pragma once

#include "engine/ui/layout_group.h"

namespace corvane::engine {

/// Lines children up along one axis. Each child's SizeRule says how much room it takes.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Fields<LinearLayout>& f);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { SetLayout(_spacing, spacing); }
  void SetReversed(bool reversed) { SetLayout(_reversed, reversed); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  LinearLayout(Axis direction, glm::vec2 alignment) : LayoutGroup(alignment), _direction(direction) {}

 private:
  void ArrangeAlong(Axis axis);
  float Gaps(std::size_t members) const { return members > 0 ? _spacing * (members - 1) : 0; }
  LayoutSize Request(RectTransform& child, Axis axis) const;

  Axis _direction;
  float _spacing = 0;
  bool _reversed = false;
};

/// Left to right, centred in height.
class Row final : public LinearLayout {
 public:
  Row() : LinearLayout(Horizontal, {0, 0.5f}) {}
};

/// Top to bottom, from the left.
class Column final : public LinearLayout {
 public:
  Column() : LinearLayout(Vertical, {0, 1}) {}
};

}  // namespace corvane::engine
