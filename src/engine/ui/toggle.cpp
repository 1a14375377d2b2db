/*
 * Switches a value by click or submit and shows one of two objects to match. Both inputs pass
 * through Flip, which applies the rules for users, while code calls Set directly and may switch
 * off the last toggle of a group.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Toggle);
CORVANE_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields<Toggle>& f) {
  f.Base<Selectable>();
  f("isOn", &Toggle::_isOn);
  f("whenOn", &Toggle::_whenOn);
  f("whenOff", &Toggle::_whenOff);
  f("onValueChanged", &Toggle::OnValueChanged);
  f.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (event.IsPrimary()) Flip();
}

void Toggle::Flip() {
  if (!IsActiveAndEnabled() || !IsInteractable() || (_isOn && GetComponentInParent<ToggleGroup>())) return;
  SetOn(!_isOn);
}

// The new state is stored first, and the others' off events come before this one's on event.
// Switching the others off skips the group branch, so the calls go no deeper.
void Toggle::Set(bool on, bool notify) {
  if (std::exchange(_isOn, on) == on) return;
  if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
    for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
      // A toggle under a nested group answers to that nearer group and is left alone.
      if (other && other != this && other->GetComponentInParent<ToggleGroup>() == group) other->Set(false, notify);
    }
  }
  ShowValue();
  if (notify) OnValueChanged(on);
}

void Toggle::ShowValue() {
  if (_whenOn) _whenOn->SetActive(_isOn);
  if (_whenOff) _whenOff->SetActive(!_isOn);
}

}  // namespace corvane::engine
