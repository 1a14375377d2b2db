/*
 * Gives concrete groups what they share: which children count as members, and where something of a
 * given size starts once padding and alignment are applied.
 */
#include "engine/ui/layout_group.h"

#include "core/fields.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
  f("padding", &LayoutGroup::_padding);
  f.Setter("align", [](LayoutGroup& group, RectPoint point) { group._alignment = point.Value; });
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  members.reserve(Node().Children().size());
  for (const SceneObject* object : Node().Children()) {
    RectTransform* child = RectTransform::Of(object);
    if (child && child->TakesPartInLayout()) members.push_back(child);
  }
  return members;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
  // Alignment counts up from the bottom but starts count down from the top, so y = 1 must give
  // part 0.
  const float part = axis == Horizontal ? _alignment.x : 1 - _alignment.y;
  return LeadingSides(_padding)[axis] + (Room(axis) - size) * part;
}

}  // namespace corvane::engine
