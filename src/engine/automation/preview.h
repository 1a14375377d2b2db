#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace corvane::engine {

/// Marks a copy that PreviewTemplate shows: what lies below it is seen by the author of the template, not in the game.
class AuthoringView final : public Component {};

/// Whether the object belongs to a template shown on its own for its author.
inline bool IsInAuthoringView(const SceneObject& object) {
  return static_cast<bool>(object.GetComponentInParent<AuthoringView>());
}

/// Shows a template on its own, an interface one in a canvas in front of everything. Where no container could inject
/// them, the components that are injected are left out, so that the rest can be looked at. The copy is an
/// AuthoringView.
Ref<SceneObject> PreviewTemplate(const Template& source);

}  // namespace corvane::engine
