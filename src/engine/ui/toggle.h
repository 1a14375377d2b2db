#pragma once

#include "engine/ui/selectable.h"

namespace corvane::engine {

/// A control that a click switches on and off. Toggles under a ToggleGroup exclude each other.
class Toggle : public Selectable, public IClickHandler {
 public:
  static void Describe(Fields<Toggle>& f);

  bool IsOn() const { return _isOn; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override { Flip(); }

  Event<bool> OnValueChanged;

 protected:
  void OnEnable() override;

 private:
  void Flip();
  void Set(bool on, bool notify);
  void ShowValue();

  Ref<SceneObject> _whenOn;
  Ref<SceneObject> _whenOff;
  bool _isOn = false;
};

/// Lets only one of the toggles within it be on, and keeps a click from switching that one off.
class ToggleGroup final : public UiComponent {};

}  // namespace corvane::engine
