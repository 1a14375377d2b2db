#pragma once

#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "game/app/lounge_popup.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/ui/popups/base_popup.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class ICharacterController;

/// The popup in which a new player names the commander. There is no way past it.
class SetNamePopup final : public ui::BasePopup {
 public:
  using Signal = SetNamePopupSignal;
  static void Describe(Fields<SetNamePopup>& f);

  void Show(Signal signal);

 private:
  void Dismiss() override {}
  void OnClosed() override { _onNamed(); }
  void OnOpened() override;
  void CheckValue();
  void Submit();
  void CheckSubmission(bool success);

  Ref<ICharacterController> _character;
  Ref<engine::InputField> _inputField;
  Ref<engine::Button> _submit;
  Callback<void()> _onNamed;

 public:
  using Services = engine::Injected<&SetNamePopup::_character>;
};

/// Brings that popup up in the lounge while the account has no name. A service.
class CommanderNameQuery final : public Object, public app::ILoungePopup {
 public:
  CommanderNameQuery(SignalBus& signalBus, Shared<platform::PlatformServices> platform);

  app::LoungePopupKind Kind() const override { return app::LoungePopupKind::CommanderName; }
  bool TryShow(Callback<void()> showNext) override;

 private:
  SignalBus& _signalBus;
  Shared<platform::PlatformServices> _platform;
  bool _isShowing = false;
};

}  // namespace corvane::backend
