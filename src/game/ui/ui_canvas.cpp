#include "game/ui/ui_canvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/component_type.h"

namespace corvane::ui {
namespace {

/// A canvas leaves the list when it is destroyed, so a restart, which destroys them all, leaves it empty.
std::vector<Ref<UiCanvas>>& Registered() {
  static std::vector<Ref<UiCanvas>> canvases;
  return canvases;
}

}  // namespace

CORVANE_COMPONENT(UiCanvas);

std::span<const Ref<UiCanvas>> UiCanvas::Canvases() {
  return Registered();
}

void UiCanvas::Awake() {
  Registered().emplace_back(this);
}

void UiCanvas::OnDestroy() {
  std::erase_if(Registered(), [this](const Ref<UiCanvas>& canvas) { return canvas == this; });
}

}  // namespace corvane::ui
