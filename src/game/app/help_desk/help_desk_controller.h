#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/app/help_desk/i_help_desk_controller.h"
#include "game/backend/backend_fwd.h"
#include "platform/http.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

struct VersionInformation;

/// A service. The address and the token of the help desk come from the deployment's settings; a deployment that names
/// no help desk leaves its tickets with the backend, which keeps them for `corvane-server --tickets`.
class HelpDeskController final : public Object, public IHelpDeskController {
 public:
  HelpDeskController(SignalBus& signalBus, backend::ICharacterController& character,
                     backend::IAccountManagementController& account, backend::IGS_DTPS_Module& reports,
                     Shared<VersionInformation> version, Shared<platform::PlatformServices> platform);

  Async<bool> CreateTicket(SupportTicket ticket) override;

 private:
  Async<bool> LeaveWithBackend(SupportTicket ticket);
  /// The token that links the attachment to a ticket.
  Async<std::optional<std::string>> UploadAttachment();
  std::string TicketBody(const SupportTicket& ticket, const std::optional<std::string>& upload) const;
  Async<platform::HttpResponse> Post(std::string path, std::string contentType, std::string accept, std::string body);

  SignalBus& _signalBus;
  backend::ICharacterController& _character;
  backend::IAccountManagementController& _account;
  backend::IGS_DTPS_Module& _reports;
  Shared<VersionInformation> _version;
  Shared<platform::PlatformServices> _platform;
};

}  // namespace corvane::app
