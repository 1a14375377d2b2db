#pragma once

#include <string>

#include "core/async.h"

namespace corvane::app {

enum class TicketType { Bug, Report, Feature, Billing };

/// What the player writes to the support.
struct SupportTicket {
  std::string Subject;
  std::string Comment;
  TicketType Type = TicketType::Bug;
  /// Left empty, these two are the character's name and the account's address.
  std::string Name;
  std::string Email;
};

/// The client of the deployment's help-desk service.
class IHelpDeskController {
 public:
  virtual ~IHelpDeskController() = default;
  /// Whether the ticket was created; either way the player gets a notice. A bug report takes an attachment along.
  virtual Async<bool> CreateTicket(SupportTicket ticket) = 0;
};

class ISupportController {
 public:
  virtual ~ISupportController() = default;
  /// The same for a ticket as it was typed: one without a subject or a description is turned back.
  virtual Async<bool> SubmitTicket(SupportTicket ticket) = 0;
};

}  // namespace corvane::app
