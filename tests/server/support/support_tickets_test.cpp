/*
 * Submits support tickets as players and reads them back from the backend's data folder with
 * ReadStoredTickets, not through a request. One test follows accepted tickets through storage,
 * order and printed form; the other sends requests that must be refused and then checks that
 * nothing was stored.
 */
#include "server/support/support_tickets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace corvane::server {
namespace {

using testing::HasSubstr;

TEST(SupportTickets, AreKeptInOrderAndReadWhileTheServerRuns) {
  test::TestBackend backend;
  test::TestClient& ada = backend.NewPlayer();
  test::TestClient& bob = backend.NewPlayer();
  ada.Ok("SUBMIT_SUPPORT_TICKET",
         R"({"subject": "Stuck", "comment": "No way out\nof the quest", "type": "bug", "name": "Ada",
             "email": "ada@example.org", "version": "1.4.2.310"})");
  // Puts a second between the tickets, so their order does not rest on a shared time.
  backend.Clock.Advance(1.0);
  bob.Ok("SUBMIT_SUPPORT_TICKET", R"({"subject": "Idea", "comment": "More owls", "type": "feature"})");

  // The backend is still alive here, so the reader has to cope with a folder in use.
  const std::vector<StoredTicket> tickets = ReadStoredTickets(backend.Folder.Path());
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_EQ(tickets[0].Subject, "Stuck");
  EXPECT_EQ(tickets[1].Subject, "Idea");
  EXPECT_FALSE(tickets[0].PlayerId.empty());
  EXPECT_NE(tickets[0].PlayerId, tickets[1].PlayerId);
  EXPECT_LT(tickets[0].Id, tickets[1].Id);
  EXPECT_THAT(DescribeTicket(tickets[0]), HasSubstr("[bug] from Ada <ada@example.org>"));
  // Every line of a comment is indented by two spaces, including the part after its own line
  // break.
  EXPECT_THAT(DescribeTicket(tickets[0]), HasSubstr("version 1.4.2.310)\n  Stuck\n  No way out\n  of the quest\n"));
}

TEST(SupportTickets, RefuseWhatCannotBeATicket) {
  test::TestBackend backend;
  test::TestClient& ada = backend.NewPlayer();
  // One character over the limit, the smallest length that must be refused.
  const std::string longComment(StoredTicket::MaxCommentLength + 1, 'x');
  const std::string cases[] = {
      R"({"subject": "", "comment": "No way out", "type": "bug"})",
      R"({"subject": "Stuck", "comment": "", "type": "bug"})",
      R"({"subject": "Stuck", "comment": "No way out", "type": "praise"})",
      R"({"comment": "No way out", "type": "bug"})",
      R"({"subject": "Stuck", "comment": ")" + longComment + R"(", "type": "bug"})",
  };
  for (const std::string& attributes : cases) {
    EXPECT_EQ(ada.Refusal("SUBMIT_SUPPORT_TICKET", attributes), "client-invalid-data-submitted") << attributes;
  }
  // A device that is not set up as a player. Which refusal it gets is left open; it just must not
  // be accepted.
  test::TestClient& stranger = backend.NewDevice();
  EXPECT_NE(stranger.Refusal("SUBMIT_SUPPORT_TICKET", R"({"subject": "a", "comment": "b", "type": "bug"})"),
            "(accepted)");
  // Covers all the refusals above at once: none of them may leave a ticket behind.
  EXPECT_TRUE(ReadStoredTickets(backend.Folder.Path()).empty());
}

}  // namespace
}  // namespace corvane::server
