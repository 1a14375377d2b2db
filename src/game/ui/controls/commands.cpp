#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/app/external_links.h"
#include "game/app/host.h"
#include "game/app/view_signals.h"
#include "platform/platform_services.h"

namespace corvane::ui {

using namespace engine;

namespace {

platform::Browser& Browser() {
  return app::Host::Current().Platform().Browser;
}

/// `onClick="Switch"` goes to the screen `targetState`.
class SwitchStateCommand final : public Component {
 public:
  static void Describe(Fields<SwitchStateCommand>& f) {
    f("targetState", &SwitchStateCommand::_targetState).Required();
    f.Operation("Switch",
                [](SwitchStateCommand& self) { self._signalBus->Fire(app::ChangeViewSignal{self._targetState}); });
  }

  void Construct(Ref<SignalBus> signalBus) { _signalBus = std::move(signalBus); }

 private:
  Ref<SignalBus> _signalBus;
  app::States _targetState = app::States::None;
};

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
    for (const std::string& address : {Localization::Get().Find(_locaKey).value_or(""), _address}) {
      if (!address.empty() && Browser().Open(address)) return;
    }
  }

  std::string _address;
};

/// The same for the players' chat server.
class OpenDiscordExternalCommand final : public OpenHyperlinksButton {
 public:
  OpenDiscordExternalCommand() { _locaKey = app::ExternalLinks::Discord; }
};

}  // namespace

CORVANE_COMPONENT(SwitchStateCommand);
CORVANE_COMPONENT(OpenHyperlinksButton);
CORVANE_COMPONENT(OpenDiscordExternalCommand);

}  // namespace corvane::ui
