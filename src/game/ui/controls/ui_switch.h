#pragma once

#include "core/event.h"
#include "engine/ui/button.h"

namespace corvane::ui {

/// An on/off switch whose knob slides: the theme's `<SlideSwitch onTransitionComplete="SetMusic"/>`.
class UISwitch final : public engine::Component {
 public:
  static void Describe(Fields<UISwitch>& f);

  /// Changes only when a slide has ended.
  bool IsOn() const { return _isOn; }
  void ToggleValue() { SetValueAnimated(!_isOn); }
  /// Ignored during a slide.
  void SetValueAnimated(bool isOn);
  /// At once, and raises the event too.
  void SetValue(bool isOn);

  Event<bool> OnTransitionComplete;

 private:
  void OnEnable() override { Show(_isOn ? 1 : 0); }
  void Show(float position);
  Routine AnimateKnob(bool isOn);

  Ref<engine::RectTransform> _knob;
  Ref<engine::RectTransform> _onBackground;
  RoutineHandle _slide;
  float _speedMod = 4;
  bool _isOn = false;
};

}  // namespace corvane::ui
