/*
 * Runs the support popup, from preparing its fields to handing over the ticket. Show fills the
 * type list and decides whether to ask for an email; SubmitTicket collects the input and waits for
 * the support service's answer.
 */
#include "game/app/help_desk/support_ticket_panel.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "game/app/help_desk/i_help_desk_controller.h"
#include "game/backend/account/i_account_management_controller.h"

namespace corvane::app {

CORVANE_COMPONENT(SupportTicketPanel);

void SupportTicketPanel::Describe(Fields<SupportTicketPanel>& f) {
  f.Base<BasePopup>();
  f("submit", &SupportTicketPanel::_submit).Required();
  f("ticketType", &SupportTicketPanel::_ticketType).Required();
  f("subject", &SupportTicketPanel::_subject).Required();
  f("comment", &SupportTicketPanel::_comment).Required();
  f("sender", &SupportTicketPanel::_sender).Required();
  f("email", &SupportTicketPanel::_email).Required();
  f.Operation("SubmitTicket", &SupportTicketPanel::SubmitTicket);
}

void SupportTicketPanel::Show(Signal) {
  using engine::Localize;
  // In the order of TicketType.
  _ticketType->SetOptions({Localize("HelpDesk/bug"), Localize("HelpDesk/report"), Localize("HelpDesk/feature"),
                           Localize("HelpDesk/billing")});
  const auto account = _account->Account();
  const bool hasAddress =
      account && account->PlayerDocument.PlayerEmail && !account->PlayerDocument.PlayerEmail->Email.empty();
  // The field is shown only when the account has no address, since the help desk fills in a known
  // one itself.
  _email->SetActive(!hasAddress);
}

Async<> SupportTicketPanel::SubmitTicket() {
  // Stays off until the answer is in, so that a second press cannot send the ticket twice.
  _submit->SetInteractable(false);
  // Trimming turns a subject of mere spaces into an empty one, which the support controller
  // refuses. The dropdown's index is cast straight to TicketType, so option 1 is Report.
  const bool created = co_await _support->SubmitTicket({.Subject = Trim(_subject->Text()),
                                                        .Comment = Trim(_comment->Text()),
                                                        .Type = static_cast<TicketType>(_ticketType->Value()),
                                                        .Name = Trim(_sender->Text()),
                                                        .Email = Trim(_email->Text())});
  _submit->SetInteractable(true);
  if (created) Close();
}

}  // namespace corvane::app
