/*
 * Sends a player's support ticket to the help desk's web service or, when the settings give no
 * request address, to the backend's report module. CreateTicket fills in the sender, picks the way
 * and shows a single notice at the end. On the web way a bug report uploads its attachment first,
 * because the ticket body has to carry the token that the upload returns. Both ways report Loading
 * to the blocker before they send, and Complete or Failed afterwards.
 */
#include "game/app/help_desk/help_desk_controller.h"

#include <array>

#include "core/json.h"
#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "game/app/version_information.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_report_module.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

using ui::BlockerStatus;

// The one HTTP status taken as success, for uploads and tickets alike; even a 200 counts as a
// failure.
constexpr int Created = 201;
// The HTTP status for content that the service understood but would not accept; it gets a notice
// of its own.
constexpr int Unprocessable = 422;
// Indexed by the value of TicketType, so the order must match: Billing is 3 and gives "billing". A
// new type needs a tag here, or `at` throws.
constexpr std::array TypeTags{"bug", "report", "feature", "billing"};

// Text that is blank goes out as a JSON null instead of an empty string.
Json TextOrNull(const std::string& text) {
  return IsBlank(text) ? Json() : Json(text);
}

// Takes "abc" from {"upload": {"token": "abc"}}. Each step passes a null on to the next, so broken
// JSON, a missing member, a token that is not a string and an empty one all end as no token.
std::optional<std::string> UploadTokenIn(const std::string& answer) {
  const auto json = TryParseJson(answer);
  const Json* upload = json ? FindMember(*json, "upload") : nullptr;
  const Json* token = upload ? FindMember(*upload, "token") : nullptr;
  if (!token || !token->is_string() || token->as_string().empty()) return std::nullopt;
  return std::string(token->as_string());
}

void ReportBlocker(SignalBus& bus, BlockerStatus status) {
  bus.Fire(ui::BlockerSignal{ui::BlockerSource::Backend, status, "HelpDeskController"});
}

}  // namespace

HelpDeskController::HelpDeskController(SignalBus& signalBus, backend::ICharacterController& character,
                                       backend::IAccountManagementController& account,
                                       backend::IGS_DTPS_Module& reports, Shared<VersionInformation> version,
                                       Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _character(character),
      _account(account),
      _reports(reports),
      _version(std::move(version)),
      _platform(std::move(platform)) {}

// The ticket is taken by value because the coroutine fills in its blanks and still needs it after
// each wait.
Async<bool> HelpDeskController::CreateTicket(SupportTicket ticket) {
  if (ticket.Name.empty()) ticket.Name = _character.Name();
  // The account may be missing or have no address. The email then stays empty, which the backend
  // way leaves out and the web way sends as null.
  if (const auto account = _account.Account(); ticket.Email.empty() && account && account->PlayerDocument.PlayerEmail) {
    ticket.Email = account->PlayerDocument.PlayerEmail->Email;
  }

  bool created = false;
  const char* failure = "Errors/helpDeskCreateFailed";
  if (_platform->Settings.HelpDesk.RequestUri.empty()) {
    created = co_await LeaveWithBackend(ticket);
  } else {
    std::optional<std::string> upload;
    // A failed upload does not stop the ticket: `upload` stays empty and the ticket goes out
    // without an attachment.
    if (ticket.Type == TicketType::Bug) upload = co_await UploadAttachment();
    const auto response =
        co_await Post("/api/v2/tickets.json", "application/json", "application/json", TicketBody(ticket, upload));
    created = response.Status == Created;
    if (response.Status == Unprocessable) failure = "Errors/helpDeskSubmitFailed";
  }
  _signalBus.Fire(ui::NoticePopupSignal::OneButton({}, created ? "Notices/helpDeskCreateSuccess" : failure,
                                                   ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok)));
  co_return created;
}

Async<bool> HelpDeskController::LeaveWithBackend(SupportTicket ticket) {
  JsonObject fields{{"subject", ticket.Subject},
                    {"comment", ticket.Comment},
                    {"type", TypeTags.at(std::to_underlying(ticket.Type))},
                    {"version", _version->ToStringLong()}};
  // Name and email are left out when empty, so the backend gets no blank fields.
  if (!ticket.Name.empty()) fields["name"] = ticket.Name;
  if (!ticket.Email.empty()) fields["email"] = ticket.Email;
  ReportBlocker(_signalBus, BlockerStatus::Loading);
  const auto answer = co_await _reports.SubmitSupportTicket(std::move(fields));
  ReportBlocker(_signalBus, answer.Error ? BlockerStatus::Failed : BlockerStatus::Complete);
  if (answer.Error) Log::Info("The backend did not take the support ticket: {}", answer.Error->Code);
  co_return !answer.Error;
}

Async<std::optional<std::string>> HelpDeskController::UploadAttachment() {
  // The attachment is not a file of the player's but four lines of text made here, which tell the
  // support where the bug was met.
  const std::string details = fmt::format("version: {}\nplayer: {}\nserver: {}\nlevel: {}\n", _version->ToStringLong(),
                                          _character.Id(), _character.ActiveInstance(), _character.Level());
  const auto response = co_await Post("/api/v2/uploads.json", "application/binary", "text/plain", details);
  // Needs both the right status and a readable token; otherwise the answer is logged and the
  // caller gets nothing.
  const auto token = response.Status == Created ? UploadTokenIn(response.Body) : std::nullopt;
  if (!token) Log::Info("Error uploading file\n{}", response.Body);
  co_return token;
}

std::string HelpDeskController::TicketBody(const SupportTicket& ticket,
                                           const std::optional<std::string>& upload) const {
  JsonObject fields;
  fields["requester"] = JsonObject{{"name", ticket.Name}, {"email", TextOrNull(ticket.Email)}};
  fields["subject"] = ticket.Subject;
  fields["comment"] =
      JsonObject{{"body", ticket.Comment}, {"uploads", upload ? Json(JsonArray(1, Json(*upload))) : Json()}};
  fields["requester_id"] = 0;
  fields["type"] = nullptr;
  // The version and the type travel as tags, while the "type" field itself stays null.
  fields["tags"] = JsonArray{"v." + _version->ToStringLong(), TypeTags.at(std::to_underlying(ticket.Type))};
  return WriteJson(JsonObject{{"ticket", std::move(fields)}});
}

Async<platform::HttpResponse> HelpDeskController::Post(std::string path, std::string contentType, std::string accept,
                                                       std::string body) {
  const auto& service = _platform->Settings.HelpDesk;
  // With one of the three settings blank, nothing is sent and the blocker is never raised; the
  // caller gets a default response.
  if (service.RequestUri.empty() || service.AgentEmail.empty() || service.Token.empty()) co_return {};

  const auto report = [this](BlockerStatus status) { ReportBlocker(_signalBus, status); };
  BlockerStatus outcome = BlockerStatus::Failed;
  report(BlockerStatus::Loading);
  // Runs on every way out, also when the request throws, so the blocker never stays at Loading.
  // The outcome starts as Failed and only a 201 changes it. The guard is declared after `outcome`
  // and `report` because it refers to both and must be destroyed before them.
  const ScopeExit release([&] { report(outcome); });

  auto response = co_await platform::SendHttp({.Url = service.RequestUri + path,
                                               .Method = "POST",
                                               .Headers = {{"Content-Type", contentType}, {"Accept", accept}},
                                               .Body = std::move(body),
                                               .UserName = service.AgentEmail + "/token",
                                               .Password = service.Token});
  if (response.Status == Created) outcome = BlockerStatus::Complete;
  co_return response;
}

}  // namespace corvane::app
