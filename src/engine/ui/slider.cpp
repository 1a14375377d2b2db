/*
 * Keeps a number between two limits, shows it through the anchors of a fill and a handle, and
 * turns presses, drags and arrow keys back into a number. Setters and input handlers alike end in
 * Set, which clamps, rounds, stores, redraws and then raises the event. ShowValue also runs when
 * the track changes size.
 */
#include "engine/ui/slider.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Slider);

void Slider::Describe(Fields<Slider>& f) {
  f.Base<Selectable>();
  f("fillRect", &Slider::_fill);
  f("handle", &Slider::_handle);
  f("direction", &Slider::_direction);
  f("min", &Slider::_min);
  f("max", &Slider::_max);
  f("value", &Slider::_value);
  f("wholeNumbers", &Slider::_wholeNumbers);
  f("minimumFill", &Slider::_minimumFill);
  f("onValueChanged", &Slider::OnValueChanged);
  f.Operation("SetValue", &Slider::SetValue);
}

Slider::Slider() {
  _sinksWhenPressed = false;
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Looked up only for a minimum fill; without a track, FillEnd leaves the fill at the value.
  if (_fill && _minimumFill > 0) _track = _fill->ParentRect();
  if (_track) _track->Resized += {this, &Slider::ShowValue};
  Set(_value, false);
}

void Slider::OnDisable() {
  if (_track) _track->Resized.RemoveAll(*this);
  _track = {};
  Selectable::OnDisable();
}

float Slider::NormalizedValue() const {
  return InverseLerp(_min, _max, _value);
}

void Slider::SetMinValue(float min) {
  _min = min;
  SetValue(_value);
}

void Slider::SetMaxValue(float max) {
  _max = max;
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

// A NaN fails the comparison and becomes the lower limit. The value is stored before the event, so
// a handler reading Value() gets the new one.
void Slider::Set(float value, bool notify) {
  // The limits are set one at a time, so for a moment they may be the wrong way round.
  value = !(value >= _min) ? _min : std::min(value, _max);
  if (_wholeNumbers) value = std::nearbyint(value);
  const bool changed = std::exchange(_value, value) != value;
  // Needed even for an unchanged value, since a new limit moves it: 5 lies at 0.5 of 0 to 10, but
  // at 0.25 of 0 to 20.
  ShowValue();
  if (changed && notify) OnValueChanged(value);
}

Axis Slider::TravelAxis() const {
  return _direction == FillMethod::Up || _direction == FillMethod::Down ? Vertical : Horizontal;
}

bool Slider::RunsBackwards() const {
  return _direction == FillMethod::Left || _direction == FillMethod::Down;
}

// A minimum of 12 on a track of 200 gives 0.06: a value at 0.02 then fills up to 0.06, or from
// 0.94 when running backwards. At the lower limit itself the fill stays empty.
float Slider::FillEnd(float valueEnd) const {
  const float length = _track ? _track->Size()[TravelAxis()] : 0;
  if (!(_value > _min) || !(length > 0)) return valueEnd;
  const float least = std::min(_minimumFill / length, 1.0f);
  return RunsBackwards() ? std::min(valueEnd, 1 - least) : std::max(valueEnd, least);
}

void Slider::ShowValue() {
  const float start = RunsBackwards() ? 1 : 0;
  const float end = glm::mix(start, 1 - start, NormalizedValue());
  const float fillEnd = FillEnd(end);
  if (_fill) _fill->SetAnchorsAlong(TravelAxis(), std::min(start, fillEnd), std::max(start, fillEnd));
  if (_handle) _handle->SetAnchorsAlong(TravelAxis(), end, end);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!_handle || !event.IsPrimary() || !IsInteractable()) return;
  const float part = _handle->ParentRect()->ScreenToNormalized(event.Position)[TravelAxis()];
  SetNormalizedValue(RunsBackwards() ? 1 - part : part);
}

bool Slider::OnKey(const InputEvent& event) {
  constexpr float StepsAcross = 10;
  const bool more = event.Code == Key::Right || event.Code == Key::Up;
  if (!IsInteractable() || (!more && event.Code != Key::Left && event.Code != Key::Down)) return false;
  const float step = _wholeNumbers ? 1 : (_max - _min) / StepsAcross;
  // The arrow means a direction on screen: where the fill grows leftwards, Right lowers the value.
  SetValue(_value + (more != RunsBackwards() ? step : -step));
  return true;
}

}  // namespace corvane::engine
