#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "game/app/view_signals.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/gs_error.h"
#include "game/backend/modules/i_player_module.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::backend {

/// Makes a new account straight away, for a player who names the commander first, and goes on to its load.
class CreateAccountButton final : public engine::Component {
 public:
  static void Describe(Fields<CreateAccountButton>& f) {
    f("usernameField", &CreateAccountButton::_usernameField).Required();
    f.Operation("CreateAccount", &CreateAccountButton::CreateAccount);
  }

 private:
  void CreateAccount() {
    const std::string name = _usernameField->Text();
    if (name.empty()) return;
    if (!IsBlank(_character->Name())) Log::Error("User is creating account when they have an active account.");
    if (_isCreating) return;
    // A name that the backend would refuse is told now, before there is an account to give it to.
    if (!_character->CheckName(name)) return;
    _isCreating = true;
    _name = name;
    _playerModule->CreatePlayerAccount({this, &CreateAccountButton::OnCreateAccountReceived},
                                       {this, &CreateAccountButton::OnError});
  }

  void OnCreateAccountReceived() {
    _platform->Preferences.DeleteKey(PreferenceKeys::Registered);
    // The commander takes the name that was typed. Until the backend has it, the account counts as one without a
    // name, so that should the name be refused the name popup asks for another after the load.
    _platform->SecureStorage->Write(SecureKeys::AccountWithoutName, "1");
    _character->SetCharacterName(_name, {});
    _signalBus->Fire(app::ChangeViewSignal{app::States::AccountLoadData});
    _isCreating = false;
  }

  void OnError(GSError error) {
    _isCreating = false;
    // Only a device without an account reaches this screen, so the account is the one whose answer was lost.
    if (error.Code == GSError::Codes::PlayerHasAccount) return OnCreateAccountReceived();
    _signalBus->Fire(ui::NoticePopupSignal::FromError(std::move(error)));
  }

  Ref<engine::InputField> _usernameField;
  Ref<SignalBus> _signalBus;
  Ref<IGS_PlayerModule> _playerModule;
  Ref<ICharacterController> _character;
  Shared<platform::PlatformServices> _platform;
  std::string _name;
  bool _isCreating = false;

 public:
  using Services = engine::Injected<&CreateAccountButton::_signalBus, &CreateAccountButton::_playerModule,
                                    &CreateAccountButton::_character, &CreateAccountButton::_platform>;
};

CORVANE_COMPONENT(CreateAccountButton);

}  // namespace corvane::backend
