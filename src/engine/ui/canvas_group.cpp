/*
 * Lists a group's settings as template fields and operations, and passes a change of its lock on
 * to the controls within it.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/component_type.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
  f.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
  f("interactable", &CanvasGroup::_interactable);
  f("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  f.Operation("SetAlpha", &CanvasGroup::SetAlpha);
  f.Operation("SetInteractable", &CanvasGroup::SetInteractable);
}

// Setting the value it already has returns before the tree is searched; otherwise each control
// found below is told to refresh.
void CanvasGroup::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return;
  for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) {
    if (control) control->RefreshState();
  }
}

}  // namespace corvane::engine
