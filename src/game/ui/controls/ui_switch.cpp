/*
 * Draws a switch from one position between 0 (off) and 1 (on), set at once or moved by a routine
 * over several frames. Both ways store the value before raising OnTransitionComplete.
 */
#include "game/ui/controls/ui_switch.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(UISwitch);

void UISwitch::Describe(Fields<UISwitch>& f) {
  f("knob", &UISwitch::_knob).Required();
  f("onBackground", &UISwitch::_onBackground).Required();
  f("isOn", &UISwitch::_isOn);
  f("speed", &UISwitch::_speedMod);
  f("onTransitionComplete", &UISwitch::OnTransitionComplete);
  f.Operation("ToggleValue", &UISwitch::ToggleValue);
}

void UISwitch::SetValueAnimated(bool isOn) {
  if (!_slide) _slide = StartRoutine(AnimateKnob(isOn), Segment::LateUpdate);
}

void UISwitch::SetValue(bool isOn) {
  // A slide left running would move the knob again and overwrite the value set here.
  _slide.Stop();
  _isOn = isOn;
  Show(isOn ? 1 : 0);
  OnTransitionComplete(isOn);
}

void UISwitch::Show(float position) {
  // Anchor and pivot move together, which keeps the knob inside its track: at 0 its left edge
  // meets the left end, at 1 its right edge the right end.
  _knob->SetAnchorsAlong(Horizontal, position, position);
  _knob->SetPivot({position, _knob->Pivot().y});
  _onBackground->SetAnchorsAlong(Horizontal, 0, position);
}

Routine UISwitch::AnimateKnob(bool isOn) {
  const float start = _knob->Pivot().x;
  for (float progress = 0; progress < 1;) {
    // At the default speed of 4, a slide takes a quarter of a second.
    progress += Time::Delta() * _speedMod;
    Show(Lerp(start, isOn ? 1.0f : 0.0f, progress));
    co_await NextFrame();
  }
  _isOn = isOn;
  OnTransitionComplete(isOn);
}

}  // namespace corvane::ui
