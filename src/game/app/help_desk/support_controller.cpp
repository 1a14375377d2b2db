/*
 * Checks a typed ticket before the help desk gets it: a complete one is passed on and its result
 * returned, an incomplete one ends here with a notice.
 */
#include "game/app/help_desk/support_controller.h"

#include "core/signal_bus.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::app {

Async<bool> SupportController::SubmitTicket(SupportTicket ticket) {
  if (!ticket.Subject.empty() && !ticket.Comment.empty()) co_return co_await _helpDesk.CreateTicket(std::move(ticket));

  // When both are empty, the player is told about the subject.
  const char* term = ticket.Subject.empty() ? "Errors/helpDeskSubjectEmpty" : "Errors/helpDeskDescriptionEmpty";
  _signalBus.Fire(
      ui::NoticePopupSignal::OneButton({}, term, ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok)));
  co_return false;
}

}  // namespace corvane::app
