/*
 * Turns a tap on a label into opening the link under it, or hands the tap to a control further up
 * the scene tree. Enabling and disabling the component also switches whether the label receives
 * taps.
 */
#include "game/ui/controls/open_hyperlinks.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/app/host.h"
#include "platform/platform_services.h"

namespace corvane::ui {

CORVANE_COMPONENT(OpenHyperlinks);

void OpenHyperlinks::OnPointerClick(const engine::PointerEvent& event) {
  if (!IsEnabled()) return;
  std::optional<std::string> address = GetComponent<engine::Label>()->LinkAt(event.Position);
  if (!address) return PassToHolder(event);
  std::erase(*address, ' ');
  app::Host::Current().Platform().Browser.Open(*address);
}

void OpenHyperlinks::PassToHolder(const engine::PointerEvent& event) {
  // The search starts at the parent, so this component cannot call itself. It ends at the first
  // object with click handlers; all handlers there get the event, and objects above it get none.
  for (engine::SceneObject* holder = Node().GetParent(); holder; holder = holder->GetParent()) {
    const auto handlers = holder->GetComponents<engine::IClickHandler>();
    if (handlers.empty()) continue;
    for (const auto& handler : handlers) handler->OnPointerClick(event);
    return;
  }
}

void OpenHyperlinks::OnEnable() {
  GetComponent<engine::Label>()->SetRaycastTarget(true);
}

void OpenHyperlinks::OnDisable() {
  GetComponent<engine::Label>()->SetRaycastTarget(false);
}

}  // namespace corvane::ui
