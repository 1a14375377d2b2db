/*
 * Places the handle by its anchors from a value and a size, and turns presses and drags along the
 * track back into a value. SetValue tells listeners only of a change.
 */
#include "engine/ui/scrollbar.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Scrollbar);

void Scrollbar::Describe(Fields<Scrollbar>& f) {
  f.Base<Selectable>();
  f("handle", &Scrollbar::_handle).Required();
  f("horizontal", &Scrollbar::_horizontal);
  f("value", &Scrollbar::_value);
  f("onValueChanged", &Scrollbar::OnValueChanged);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Scrollbar::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  SetValueWithoutNotify(value);
  OnValueChanged(value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  ShowValue();
}

void Scrollbar::SetSize(float size) {
  _size = Clamp01(size);
  ShowValue();
}

void Scrollbar::ShowValue() {
  const float start = Clamp01(_value) * (1 - _size);
  if (_handle) _handle->SetAnchorsAlong(_horizontal ? Horizontal : Vertical, start, start + _size);
}

float Scrollbar::TrackPosition(const PointerEvent& event) const {
  return _handle->ParentRect()->ScreenToNormalized(event.Position)[_horizontal ? Horizontal : Vertical];
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  _grip = TrackPosition(event) - Clamp01(_value) * (1 - _size);
  // A press off the handle grips it by its middle. At value 0.5 and size 0.2 the handle covers 0.4
  // to 0.6, so a press at 0.8 gives a grip of 0.1 and a value of (0.8 - 0.1) / 0.8 = 0.875.
  if (_grip < 0 || _grip > _size) _grip = _size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // At size 1 the handle has no room to travel, and the divisor would be zero.
  if (event.IsPrimary() && IsInteractable() && _size < 1)
    SetValue(Clamp01((TrackPosition(event) - _grip) / (1 - _size)));
}

}  // namespace corvane::engine
