#include "game/ui/layout/size_followers.h"

#include <cmath>
#include <utility>

#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/ui/header/static_canvas.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Keeps its panel clear of a notch or rounded corners at the screen's left and right.
/// The static canvas tells it of each change while it is active; on activation it takes the current area.
class SafeArea final : public UiComponent {
  void OnEnable() override {
    UiComponent::OnEnable();
    StaticCanvas::OnSafeAreaChanged() += {this, &SafeArea::ApplySafeArea};
    ApplySafeArea(StaticCanvas::GetSafeArea());
  }

  void OnDisable() override {
    StaticCanvas::OnSafeAreaChanged() -= {this, &SafeArea::ApplySafeArea};
    UiComponent::OnDisable();
  }

  /// Only the left and right insets count.
  void ApplySafeArea(Rect area) {
    const Window* window = Window::Current();
    if (!window || window->Size().x <= 0) return;
    const glm::vec2 anchors = glm::vec2(area.Min().x, area.Max().x) / static_cast<float>(window->Size().x);
    GetRect().SetAnchorsAlong(Horizontal, anchors.x, anchors.y);
  }
};

}  // namespace

CORVANE_COMPONENT(SafeArea);
CORVANE_COMPONENT(TargetControlSize);
CORVANE_COMPONENT(TextSizer);

void TargetControlSize::Describe(Fields<TargetControlSize>& f) {
  f("target", &TargetControlSize::_target);
  f("measure", &TargetControlSize::_measure);
  f("force", &TargetControlSize::_force);
}

void TargetControlSize::Update() {
  if (!_target) return;
  const bool changed = !(_target->Size() == _dimensions);
  if (!changed && !std::exchange(_force, false)) return;
  _force = false;
  if (_measure != EMeasure::Height) Follow(Horizontal);
  if (_measure != EMeasure::Width) Follow(Vertical);
}

void TargetControlSize::Follow(Axis axis) {
  const float size = _target->Size()[axis];
  // A change within a tenth of a unit is not remembered, so the next frame follows it again.
  if (!(std::abs(size - _dimensions[axis]) <= 0.1f)) _dimensions[axis] = size;
  GetRect().SetSize(axis, size);
}

void TextSizer::Describe(Fields<TextSizer>& f) {
  f("label", &TextSizer::_label);
  f("padding", &TextSizer::_padding);
  f("minSize", &TextSizer::_minSize);
  f("maxSize", &TextSizer::_maxSize);
  f("controlAxes", &TextSizer::_controlAxes);
  f("resizeTextObject", &TextSizer::_resizeTextObject);
}

void TextSizer::Set(glm::vec2 min, glm::vec2 max) {
  _minSize = min;
  _maxSize = max;
  Refresh();
}

void TextSizer::Update() {
  RectTransform& rect = GetRect();
  if (!_label || (!_forceRefresh && _label->Text() == _lastText && rect.Size() == _lastSize)) return;
  const glm::vec2 preferred = _label->PreferredSize(Controls(Horizontal) ? _maxSize.x : rect.Width() - _padding.x);
  const glm::vec2 size = glm::clamp(preferred, _minSize, _maxSize) + _padding;
  for (const Axis axis : {Horizontal, Vertical}) {
    if (!Controls(axis)) continue;
    rect.SetSize(axis, size[axis]);
    if (_resizeTextObject) _label->GetRect().SetSize(axis, size[axis]);
  }
  _lastText = _label->Text();
  _lastSize = rect.Size();
  _forceRefresh = false;
}

}  // namespace corvane::ui
