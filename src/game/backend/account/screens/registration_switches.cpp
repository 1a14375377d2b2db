/*
 * Makes a control usable or not by the state of the account's e-mail address. The base class does
 * the work, and the two derived classes differ in the flag that they pass to its constructor. The
 * state is read again whenever the object is enabled, and a registration message updates it in
 * between.
 */
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/ui/selectable.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/script_messages.h"

namespace corvane::backend {

/// Switches the control on its object by whether the account's e-mail address is confirmed.
class RegistrationSwitch : public engine::Component {
 public:
 protected:
  explicit RegistrationSwitch(bool usableWhenVerified) : _usableWhenVerified(usableWhenVerified) {}

 private:
  void Awake() override {
    // The message itself counts as confirmation; the player document is not read here.
    ScriptMessage_playerRegistered::Listener() += {this, [this] { Show(true); }};
  }

  void OnEnable() override {
    const auto account = _account ? _account->Account() : nullptr;
    // A missing account or a missing address counts as not confirmed.
    Show(account && account->PlayerDocument.PlayerEmail && account->PlayerDocument.PlayerEmail->IsVerified());
  }

  void Show(bool verified) const {
    // The control is usable when both values agree: an unconfirmed address with
    // `_usableWhenVerified` false gives false == false, hence usable.
    GetComponent<engine::Selectable>()->SetInteractable(verified == _usableWhenVerified);
  }

  Ref<IAccountManagementController> _account;
  bool _usableWhenVerified;

 public:
  using Services = engine::Injected<&RegistrationSwitch::_account>;
};

class DisableInteractionIfRegistered final : public RegistrationSwitch {
 public:
  DisableInteractionIfRegistered() : RegistrationSwitch(false) {}
};

class DisableInteractionIfNotRegistered final : public RegistrationSwitch {
 public:
  DisableInteractionIfNotRegistered() : RegistrationSwitch(true) {}
};

CORVANE_COMPONENT(DisableInteractionIfRegistered);
CORVANE_COMPONENT(DisableInteractionIfNotRegistered);

}  // namespace corvane::backend
