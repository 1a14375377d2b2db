/*
 * Pointer clicks, submits and the "Press" operation all go through Press, so the one test there
 * decides whether OnClick is raised.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(Button);

void Button::Describe(Fields<Button>& f) {
  f.Base<Selectable>();
  f("onClick", &Button::OnClick);
  f.Operation("Press", &Button::Press);
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick();
}

void Button::OnPointerClick(const PointerEvent& event) {
  if (event.IsPrimary()) Press();
}

}  // namespace corvane::engine
