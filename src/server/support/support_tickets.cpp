/*
 * Takes in the tickets that clients submit, and reads them back for people outside of any request.
 * Submit checks a message and stores it as a StoredTicket among the global documents.
 * ReadStoredTickets later fetches the same kind of document straight from the database file, and
 * DescribeTicket turns one into text. Both directions rely on StoredTicket::Describe for the names
 * of the stored fields.
 */
#include "server/support/support_tickets.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/date_format.h"
#include "core/json.h"
#include "core/text.h"
#include "server/frame/database.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

constexpr std::array TicketTypes{"bug", "report", "feature", "billing"};

// The player's id comes from the session, not from the message, so a client cannot name somebody
// else. Name, email and version may be missing and are then stored empty.
void Submit(Request& request) {
  const std::string type = request.Text("type");
  Require(std::ranges::find(TicketTypes, type) != TicketTypes.end(), Errors::InvalidData);
  StoredTicket ticket{.Id = request.NewId(),
                      .ReceivedAt = request.NowMilliseconds(),
                      .PlayerId = request.GetSession().PlayerId,
                      .Name = request.Has("name") ? request.Text("name") : "",
                      .Email = request.Has("email") ? request.Text("email") : "",
                      .Type = type,
                      .Subject = request.Text("subject", StoredTicket::MaxSubjectLength),
                      .Comment = request.Text("comment", StoredTicket::MaxCommentLength),
                      .Version = request.Has("version") ? request.Text("version") : ""};
  // Checked before anything is stored, so a refused ticket leaves no document behind.
  Require(!ticket.Subject.empty() && !ticket.Comment.empty(), Errors::InvalidData);
  request.Global().Get<StoredTicket>(ticket.Id) = ticket;
  request.Reply("ticketID", ticket.Id);
}

}  // namespace

// These names are the keys of the stored JSON: after a rename, tickets already in a database would
// no longer match.
void StoredTicket::Describe(Fields<StoredTicket>& f) {
  f("id", &StoredTicket::Id);
  f("receivedAt", &StoredTicket::ReceivedAt);
  f("playerID", &StoredTicket::PlayerId);
  f("name", &StoredTicket::Name);
  f("email", &StoredTicket::Email);
  f("type", &StoredTicket::Type);
  f("subject", &StoredTicket::Subject);
  f("comment", &StoredTicket::Comment);
  f("version", &StoredTicket::Version);
}

std::vector<StoredTicket> ReadStoredTickets(const std::filesystem::path& dataFolder) {
  std::vector<StoredTicket> tickets;
  for (const auto& [key, body] :
       Database::ReadUnclaimed(dataFolder / Database::FileName, std::string(StoredTicket::Kind), {}))
    tickets.push_back(FromJson<StoredTicket>(ParseJson(body)));
  return tickets;
}

// The sender is the name alone when there is no email, and an empty player id or version shows as
// "-". Each line break in the comment gets two spaces after it, so a comment of several lines
// stays indented under its ticket.
std::string DescribeTicket(const StoredTicket& ticket) {
  const std::string from = ticket.Email.empty() ? ticket.Name : fmt::format("{} <{}>", ticket.Name, ticket.Email);
  return fmt::format("{} {} [{}] from {} (player {}, version {})\n  {}\n  {}\n", ticket.Id,
                     FormatIsoDate(FromUnixMilliseconds(ticket.ReceivedAt)), ticket.Type, from,
                     ticket.PlayerId.empty() ? "-" : ticket.PlayerId, ticket.Version.empty() ? "-" : ticket.Version,
                     ticket.Subject, ReplaceAll(ticket.Comment, "\n", "\n  "));
}

CORVANE_SERVER_AREA("support", area) {
  area.Event("SUBMIT_SUPPORT_TICKET", &Submit);
}

}  // namespace corvane::server
