/*
 * Lays out the children of a container and sizes the container to fit. A change among the children
 * only marks the layout stale, and LateUpdate then rebuilds it, so several changes before it cost
 * one rebuild. UpdateLayout collects the children, has the subclass's Arrange compute their
 * positions, and applies these.
 */
#include "game/ui/layout/content_rescalers.h"

#include <stdexcept>

#include "engine/scene/component_type.h"
#include "engine/ui/layout_group.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(VerticalContentRescaler);
CORVANE_COMPONENT(HorizontalContentRescaler);
CORVANE_COMPONENT(TiledContentRescaler);

void ContentRescaler::Describe(Fields<ContentRescaler>& f) {
  f("startBuffer", &ContentRescaler::StartBuffer);
  f("spaceBuffer", &ContentRescaler::SpaceBuffer);
  f("endBuffer", &ContentRescaler::EndBuffer);
  f("invertOrder", &ContentRescaler::_invertOrder);
}

void ContentRescaler::OnEnable() {
  UiComponent::OnEnable();
  // A layout group would place the same children, and the two would overwrite each other.
  if (GetComponent<LayoutGroup>()) throw std::logic_error("why is there a layout group with me");
  _isStale = true;
}

void ContentRescaler::LateUpdate() {
  if (_isStale) ForceRebuild();
}

void ContentRescaler::ForceRebuild() {
  // Arrange reads the children's sizes, so these must be settled first.
  GetRect().RebuildLayout();
  UpdateLayout();
}

void ContentRescaler::UpdateLayout() {
  Children children;
  for (const SceneObject* child : Node().Children()) {
    if (RectTransform* rect = RectTransform::Of(child); rect && child->ActiveSelf()) children.push_back(rect);
  }
  std::vector<glm::vec2> positions = Arrange(children);
  // Only the places are swapped, not the children: with places 0, 110 and 220, the first child
  // goes to 220.
  if (_invertOrder) std::ranges::reverse(positions);
  for (std::size_t index = 0; index < children.size(); ++index) children[index]->SetAnchoredPosition(positions[index]);
  _isStale = false;
}

std::vector<glm::vec2> ContentRescaler::LineUp(const Children& children, Axis axis) {
  const glm::vec2 forwards = axis == Horizontal ? glm::vec2(1, 0) : glm::vec2(0, -1);
  std::vector<glm::vec2> positions;
  float length = StartBuffer;
  for (const RectTransform* child : children) {
    positions.push_back(forwards * length);
    length += child->Size()[axis] + SpaceBuffer;
  }
  // With buffers of 10, 5 and 20 and children of 100 and 50, the places are 10 and 115, and the
  // length is 170 + 5 + 20 = 195.
  GetRect().SetSize(axis, length + SpaceBuffer + EndBuffer);
  return positions;
}

void TiledContentRescaler::Describe(Fields<TiledContentRescaler>& f) {
  f.Base<ContentRescaler>();
  f("columns", &TiledContentRescaler::_columns);
  f("itemWidth", &TiledContentRescaler::_itemWidth);
  f("spaceBufferBottom", &TiledContentRescaler::_spaceBufferBottom);
}

std::vector<glm::vec2> TiledContentRescaler::Arrange(const Children& children) {
  const float rowGap = SpaceBuffer + _spaceBufferBottom;
  std::vector<glm::vec2> positions;
  glm::vec2 next{0, -StartBuffer};
  int column = 0;
  for (const RectTransform* child : children) {
    positions.push_back(next);
    next.x += (_itemWidth > 0 ? _itemWidth : child->Width()) + SpaceBuffer;
    // The last child closes its row even if columns are left over, or the height of that row would
    // be missing below.
    if (++column < _columns && child != children.back()) continue;
    column = 0;
    next = {0, next.y - child->Height() - rowGap};
  }
  // Two columns, three children 50 high and a row gap of 15 give rows at 0 and -65, then a height
  // of 130 + 15 = 145, plus the end buffer.
  GetRect().SetHeight(-next.y + rowGap + EndBuffer);
  return positions;
}

}  // namespace corvane::ui
