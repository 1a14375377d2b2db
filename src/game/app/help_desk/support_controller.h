/*
 * Declares the check in front of the help desk. It holds plain references, so the signal bus and
 * the help desk must outlive it.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/object.h"
#include "game/app/help_desk/i_help_desk_controller.h"

namespace corvane::app {

/// A service.
class SupportController final : public Object, public ISupportController {
 public:
  SupportController(SignalBus& signalBus, IHelpDeskController& helpDesk) : _signalBus(signalBus), _helpDesk(helpDesk) {}

  Async<bool> SubmitTicket(SupportTicket ticket) override;

 private:
  SignalBus& _signalBus;
  IHelpDeskController& _helpDesk;
};

}  // namespace corvane::app
