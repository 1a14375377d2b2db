/*
 * Registers root canvases with the CanvasSystem and scales them to the screen, while a canvas
 * inside another is left unscaled. OnParentChanged settles which of the two a canvas is, and also
 * runs on enabling.
 */
#include "engine/ui/canvas.h"

#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Canvas);

void Canvas::Describe(Fields<Canvas>& f) {
  f("order", &Canvas::_sortingOrder);
  f("overrideSorting", &Canvas::_overrideSorting);
}

Canvas::Canvas() : _contents(std::make_unique<CanvasContents>()) {}
Canvas::~Canvas() = default;

float Canvas::ScaleFactor() {
  // A screen of 1920 by 1200 gives 1.5 and 1.67; the smaller is taken, so 1280 by 800 units show.
  const glm::vec2 fit = glm::vec2(glm::max(Window::ScreenSize(), 1)) / ReferenceSize;
  return std::min(fit.x, fit.y);
}

void Canvas::ForceUpdate() {
  GetSystem<CanvasSystem>().OnLayout();
}

int Canvas::RenderOrder() const {
  if (_overrideSorting || IsRoot()) return _sortingOrder;
  const Ref<Canvas> outer = Node().GetParent()->GetComponentInParent<Canvas>();
  return outer ? outer->RenderOrder() : _sortingOrder;
}

void Canvas::OnEnable() {
  UiComponent::OnEnable();
  OnParentChanged();
}

void Canvas::OnDisable() {
  UiComponent::OnDisable();
  if (auto* system = FindSystem<CanvasSystem>()) system->Remove(*this);
}

void Canvas::OnParentChanged() {
  CanvasSystem& system = GetSystem<CanvasSystem>();
  // Removed first in every case, so that a canvas is not listed twice and one that is no longer a
  // root drops out.
  system.Remove(*this);
  _contents->Invalidate();
  if (IsRoot()) {
    if (IsActiveAndEnabled()) system.Add(*this);
    FitScreen();
  } else if (std::exchange(_fittedScreen, {}) != glm::vec2(0)) {
    GetRect().SetLocalScale(glm::vec3(1));
    GetRect().Stretch();
  }
}

void Canvas::FitScreen() {
  const glm::vec2 screen(Window::ScreenSize());
  // Zero stands for not fitted, which is how OnParentChanged knows whether there is a root's scale
  // to undo.
  if (std::exchange(_fittedScreen, screen) == screen) return;
  const float scale = ScaleFactor();
  GetRect().SetLocalScale(glm::vec3(scale));
  GetRect().SetAnchoring({.AnchorMax = glm::vec2(0), .Position = screen / 2.0f, .SizeDelta = screen / scale});
  _contents->Invalidate();
}

}  // namespace corvane::engine
