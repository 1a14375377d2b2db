/*
 * Measures a line of children and places them in it. Measure adds members up along the direction
 * and takes the largest across it. Arrange treats children separately across the line, while
 * ArrangeAlong has ShareRoom divide the room between them and then lays them end to end.
 */
#include "engine/ui/linear_layout.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Row);
CORVANE_COMPONENT(Column);

void LinearLayout::Describe(Fields<LinearLayout>& f) {
  f.Base<LayoutGroup>();
  f("gap", &LinearLayout::_spacing);
  f("reversed", &LinearLayout::_reversed);
}

LayoutSize LinearLayout::Request(RectTransform& child, Axis axis) const {
  // A fixed child asks for its current size as both minimum and preferred, so a shortage has no
  // slack to take from it.
  if (child.ExtentAlong(axis).Rule == SizeRule::Fixed) {
    return child.Constrain(axis, {child.Size()[axis], child.Size()[axis]});
  }
  LayoutSize size = child.Measure(axis);
  // Text can give up width by wrapping or shrinking, but nothing is to be squeezed in height.
  if (axis == Vertical) size.Min = size.Preferred;
  return size;
}

LayoutSize LinearLayout::Measure(Axis axis) {
  const auto members = Members();
  LayoutSize total;
  for (RectTransform* child : members) {
    const LayoutSize size = Request(*child, axis);
    total.Min = axis == _direction ? total.Min + size.Min : std::max(total.Min, size.Min);
    total.Preferred = axis == _direction ? total.Preferred + size.Preferred : std::max(total.Preferred, size.Preferred);
  }
  const float extra = BothSides(Padding())[axis] + (axis == _direction ? Gaps(members.size()) : 0);
  return {total.Min + extra, total.Preferred + extra};
}

void LinearLayout::Arrange(Axis axis) {
  if (axis == _direction) return ArrangeAlong(axis);
  const float room = Room(axis);
  for (RectTransform* child : Members()) {
    const Extent extent = child->ExtentAlong(axis);
    // Across the line a share is a part of the room, capped at the whole: in a room of 200, 0.5
    // gives 100 and 2 gives 200.
    float size = std::min(room * std::min(extent.Value, 1.0f), child->Constrain(axis, {}).Max);
    if (extent.Rule == SizeRule::Fixed || extent.Rule == SizeRule::Content) {
      const LayoutSize request = Request(*child, axis);
      // Content is cut to the room, but its minimum wins even if that overflows.
      size = std::max(request.Min, std::min(request.Preferred, room));
    }
    child->Place(axis, AlignedStart(axis, size), size);
  }
}

void LinearLayout::ArrangeAlong(Axis axis) {
  auto members = Members();
  if (_reversed) std::ranges::reverse(members);
  std::vector<LayoutSize> sizes;
  sizes.reserve(members.size());
  for (RectTransform* child : members) {
    const Extent extent = child->ExtentAlong(axis);
    // Filling children start from 0, so their content is not counted: shares of 1 and 2 split 300
    // left over into 100 and 200.
    sizes.push_back(extent.Rule == SizeRule::Fill ? child->Constrain(axis, {.Flexible = extent.Value})
                                                  : Request(*child, axis));
  }
  const float spare = ShareRoom(sizes, Room(axis) - Gaps(members.size()));
  // The room less the spare is the line's whole length, gaps included, so alignment moves the line
  // as one.
  float start = AlignedStart(axis, Room(axis) - spare);
  for (std::size_t index = 0; index < members.size(); ++index) {
    members[index]->Place(axis, start, sizes[index].Preferred);
    start += sizes[index].Preferred + _spacing;
  }
}

}  // namespace corvane::engine
