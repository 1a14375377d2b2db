#include "core/log.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/external_links.h"
#include "platform/platform_services.h"

namespace corvane::backend {

/// The screen on which a new player names the commander before the account exists.
class RegisterView final : public app::BaseView {
 public:
  static void Describe(Fields<RegisterView>& f) {
    f.Base<BaseView>();
    f("tosLink", &RegisterView::_tosLink);
    f.Operation("OnTOSClick", &RegisterView::OnTOSClick);
  }

 private:
  void OnLoad(const app::ViewData&) override { Log::Info("Hit register load"); }
  void OnDispose() override { Log::Info("Hit register dispose"); }

  /// The link is one of the terms of the outside addresses.
  void OnTOSClick() {
    if (!_tosLink.empty()) app::ExternalLinks::Open(*_platform, _tosLink);
  }

  Shared<platform::PlatformServices> _platform;
  std::string _tosLink;

 public:
  using Services = engine::Injected<&RegisterView::_platform>;
};

CORVANE_COMPONENT(RegisterView);

}  // namespace corvane::backend
