/*
 * Asks the renderer beside it anew at each call and keeps no result; the object must carry one.
 */
#include "game/ui/behaviours/can_see.h"

#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(CanSee);

bool CanSee::IsSeen() const {
  return GetComponent<Renderer>()->IsVisible();
}

}  // namespace corvane::ui
