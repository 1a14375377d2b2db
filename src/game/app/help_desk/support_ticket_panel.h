#pragma once

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::app {

class ISupportController;

/// The popup in which the player writes to the support. It keeps what was typed until a ticket has been created.
class SupportTicketPanel final : public ui::BasePopup {
 public:
  struct Signal {};
  static void Describe(Fields<SupportTicketPanel>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  Async<> SubmitTicket();

  Ref<ISupportController> _support;
  Ref<backend::IAccountManagementController> _account;
  Ref<engine::Button> _submit;
  Ref<engine::Dropdown> _ticketType;
  Ref<engine::InputField> _subject;
  Ref<engine::InputField> _comment;
  Ref<engine::InputField> _sender;
  Ref<engine::InputField> _email;

 public:
  using Services = engine::Injected<&SupportTicketPanel::_support, &SupportTicketPanel::_account>;
};

}  // namespace corvane::app
