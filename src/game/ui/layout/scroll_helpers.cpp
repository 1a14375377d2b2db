/*
 * Sets the strength of up to four edge shadows from how much content lies hidden beyond each edge.
 * Refresh runs on each change of the scroll view's value, and also on enabling, so the shadows are
 * right before the first scroll.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Fades a shadow in at each edge of its scroll view behind which more content lies.
class ScrollRectShadows final : public Component {
 public:
  using Requires = Components<RectTransform, ScrollView>;
  static void Describe(Fields<ScrollRectShadows>& f) {
    f("shadowLeft", &ScrollRectShadows::_left);
    f("shadowRight", &ScrollRectShadows::_right);
    f("shadowTop", &ScrollRectShadows::_top);
    f("shadowBottom", &ScrollRectShadows::_bottom);
  }

 private:
  void Awake() override { GetComponent<ScrollView>()->OnValueChanged += {this, &ScrollRectShadows::Refresh}; }
  void OnEnable() override { Refresh(); }

  void Refresh() {
    const ScrollView& view = *GetComponent<ScrollView>();
    const auto show = [&](const Ref<Graphic>& shadow, Axis axis, glm::vec2 hidden) {
      // Each shadow is optional, so a view may have them on some edges only.
      if (!shadow) return;
      shadow->SetActive(view.Scrolls(axis));
      // The fade runs over the shadow's own thickness: with 10 units hidden, a shadow 40 wide gets
      // an alpha of 0.25. The zero duration applies it at once.
      shadow->CrossFadeAlpha(InverseLerp(0, shadow->GetRect().Size()[axis], hidden[axis]), 0);
    };
    show(_left, Horizontal, view.Offset());
    show(_top, Vertical, view.Offset());
    show(_right, Horizontal, view.Range() - view.Offset());
    show(_bottom, Vertical, view.Range() - view.Offset());
  }

  Ref<Graphic> _left, _right, _top, _bottom;
};

}  // namespace

CORVANE_COMPONENT(ScrollRectShadows);

}  // namespace corvane::ui
