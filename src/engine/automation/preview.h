#pragma once

#include "engine/scene/template.h"

namespace corvane::engine {

/// Shows a template on its own, an interface one in a canvas in front of everything. Where no container could inject
/// them, the components that have a Construct are left out, so that the rest can be looked at.
Ref<SceneObject> PreviewTemplate(const Template& source);

}  // namespace corvane::engine
