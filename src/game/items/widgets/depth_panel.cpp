/*
 * Shows a row of marks for a number of segments and highlights the last one.
 */
#include "game/items/widgets/depth_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace corvane::items {

CORVANE_COMPONENT(DepthPanel);

void DepthPanel::Describe(Fields<DepthPanel>& f) {
  f("normalColor", &DepthPanel::_normalColor);
  f("highlightColor", &DepthPanel::_highlightColor);
}

void DepthPanel::SetData(int segmentCount) {
  // There is one mark fewer than segments: 5 segments give marks 0 to 3, with 3 highlighted. From
  // 1 segment down, none shows.
  const int last = segmentCount - 2;
  for (int i = 0; i < Node().ChildCount(); ++i) {
    engine::SceneObject& mark = Node().Child(i);
    mark.SetActive(i <= last);
    mark.GetComponent<engine::Image>()->SetColor(i == last ? _highlightColor : _normalColor);
  }
}

}  // namespace corvane::items
