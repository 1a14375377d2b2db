/*
 * Gives templates an operation that opens a web page. The localized term is tried first, and the
 * fixed address serves when there is no term or opening it did not succeed.
 */
#include "engine/scene/component_type.h"
#include "game/app/external_links.h"
#include "game/app/host.h"
#include "platform/platform_services.h"

namespace corvane::ui {

using namespace engine;

namespace {

// Looked up at each call, so it belongs to the host that is current then.
platform::Browser& Browser() {
  return app::Host::Current().Platform().Browser;
}

/// `onClick="OpenLink"` opens the address that `linkTerm` translates to, or else `address`.
class OpenHyperlinksButton : public Component {
 public:
  static void Describe(Fields<OpenHyperlinksButton>& f) {
    f("linkTerm", &OpenHyperlinksButton::_locaKey);
    f("address", &OpenHyperlinksButton::_address);
    f.Operation("OpenLink", &OpenHyperlinksButton::OnButtonClicked);
  }

 protected:
  std::string _locaKey;

 private:
  void OnButtonClicked() {
    // Returning on success keeps one click from opening the address as well.
    if (!_locaKey.empty() && app::ExternalLinks::Open(app::Host::Current().Platform(), _locaKey)) return;
    if (!_address.empty()) Browser().Open(_address);
  }

  std::string _address;
};

/// The same for the players' chat server.
class OpenDiscordExternalCommand final : public OpenHyperlinksButton {
 public:
  // Preset here, so the template needs no term.
  OpenDiscordExternalCommand() { _locaKey = app::ExternalLinks::Discord; }
};

}  // namespace

CORVANE_COMPONENT(OpenHyperlinksButton);
CORVANE_COMPONENT(OpenDiscordExternalCommand);

}  // namespace corvane::ui
