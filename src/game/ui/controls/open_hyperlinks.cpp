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
  if (!address) return;
  std::erase(*address, ' ');
  app::Host::Current().Platform().Browser.Open(*address);
}

void OpenHyperlinks::OnEnable() {
  GetComponent<engine::Label>()->SetRaycastTarget(true);
}

void OpenHyperlinks::OnDisable() {
  GetComponent<engine::Label>()->SetRaycastTarget(false);
}

}  // namespace corvane::ui
