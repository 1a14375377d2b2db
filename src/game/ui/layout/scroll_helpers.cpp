#include <array>

#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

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
      if (!shadow) return;
      shadow->SetActive(view.Scrolls(axis));
      shadow->CrossFadeAlpha(InverseLerp(0, shadow->GetRect().Size()[axis], hidden[axis]), 0);
    };
    show(_left, Horizontal, view.Offset());
    show(_top, Vertical, view.Offset());
    show(_right, Horizontal, view.Range() - view.Offset());
    show(_bottom, Vertical, view.Range() - view.Offset());
  }

  Ref<Graphic> _left, _right, _top, _bottom;
};

/// Keeps two scroll views at the same position: the one that was last dragged leads.
class ScrollRectPositionSync final : public Component {
 public:
  static void Describe(Fields<ScrollRectPositionSync>& f) {
    f("leader", &ScrollRectPositionSync::_leader).Required();
    f("follower", &ScrollRectPositionSync::_follower).Required();
  }

 private:
  void LateUpdate() override {
    if (_follower->IsDragging() || _follower->IsGliding()) std::swap(_leader, _follower);
    const glm::vec2 position = _leader->NormalizedPosition();
    if (!_follower->IsEnabled() || std::exchange(_position, position) == position) return;
    _follower->StopMovement();
    for (const Axis axis : {Horizontal, Vertical}) _follower->SetNormalizedPosition(axis, position[axis]);
  }

  Ref<ScrollView> _leader, _follower;
  glm::vec2 _position{-1};
};

/// Keeps a scrollbar's handle at the size that its own offsets give it, however long the content is.
class ScrollbarFixedSize final : public Component {
 public:
  static void Describe(Fields<ScrollbarFixedSize>& f) { f("scrollView", &ScrollbarFixedSize::_scrollView); }

 private:
  void Awake() override {
    if (_scrollView) _scrollView->OnValueChanged += {this, &ScrollbarFixedSize::OnEnable};
  }

  void OnEnable() override { GetComponent<Scrollbar>()->SetSize(0); }

  Ref<ScrollView> _scrollView;
};

}  // namespace

CORVANE_COMPONENT(ScrollRectShadows);
CORVANE_COMPONENT(ScrollRectPositionSync);
CORVANE_COMPONENT(ScrollbarFixedSize);

}  // namespace corvane::ui
