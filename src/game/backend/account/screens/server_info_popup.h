#pragma once

#include "engine/engine_fwd.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::backend {

class IAccountManagementController;

/// Tells the details of a server, and which of the account's characters lives there.
class ServerInfoPopup final : public ui::BasePopup {
 public:
  using Signal = ServerInfoPopupSignal;
  static void Describe(Fields<ServerInfoPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  Ref<IAccountManagementController> _account;
  Ref<engine::LocalizedText> _info;

 public:
  using Services = engine::Injected<&ServerInfoPopup::_account>;
};

}  // namespace corvane::backend
