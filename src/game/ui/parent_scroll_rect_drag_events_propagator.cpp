/*
 * Passes the drag events of its element on to the nearest scroll view above, found each time the
 * component is enabled; without one, the events go no further.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"

namespace corvane::ui {
namespace {

using engine::PointerEvent;

/// Lets the scroll view around an element that takes drags itself scroll with them too.
class ParentScrollRectDragEventsPropagator final : public engine::UiComponent, public engine::IDragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    if (_parentScrollRect) _parentScrollRect->OnBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override {
    if (_parentScrollRect) _parentScrollRect->OnDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    if (_parentScrollRect) _parentScrollRect->OnEndDrag(event);
  }

 private:
  void OnEnable() override {
    // The search starts at the parent, so a scroll view on this same node is not taken for the one
    // around it.
    const engine::SceneObject* parent = Node().GetParent();
    _parentScrollRect = parent ? parent->GetComponentInParent<engine::ScrollView>() : nullptr;
  }

  Ref<engine::ScrollView> _parentScrollRect;
};

}  // namespace

CORVANE_COMPONENT(ParentScrollRectDragEventsPropagator);

}  // namespace corvane::ui
