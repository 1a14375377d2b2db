/*
 * Drives one player's inbox through a TestBackend, using the same requests a client sends plus
 * operations such as "inspect". The helpers list messages, claim rewards and read the wallet. The
 * ids a claim or dismissal needs come out of the listed JSON, so a test lists the inbox first and
 * keeps that copy while the server's state moves on.
 */
#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace corvane::server {
namespace {

// Claimed and dismissed messages drop out of this view, while the "all" message type still returns
// a claimed one.
constexpr std::string_view Rewards = R"({"filterType": {"messageType": "rewards", "viewType": "all"}})";

class InboxTest : public testing::Test {
 protected:
  JsonArray Inbox(std::string_view filter = Rewards) {
    return ada.Ok("GET_INBOX_MESSAGES", filter).at("playerInboxList").as_array();
  }
  // Goes through Refusal even where success is expected: an accepted request yields "(accepted)",
  // so one helper covers both outcomes.
  std::string Claim(const Json& message, std::string_view rewardId) {
    return ada.Refusal("UPDATE_INBOX_MESSAGE", WriteJson(JsonObject{{"actionCode", "claimReward"},
                                                                    {"messageID", message.at("messageID")},
                                                                    {"rewardID", rewardId}}));
  }
  std::string RewardIdOf(const Json& message) {
    return std::string(message.at("messageJSON").at("data").at("rewardID").as_string());
  }
  std::int64_t Credits() { return ada.Ok("inspect").at("wallet").at("credits").as_int64(); }

  test::TestBackend backend;
  // Must stay below backend, since members are initialised in the order of their declaration.
  test::TestClient& ada = backend.NewPlayer();
};

TEST_F(InboxTest, TheWelcomeRewardPaysOnceAndThenLeavesTheList) {
  const JsonArray inbox = Inbox();
  ASSERT_EQ(inbox.size(), 1u);
  const Json& welcome = inbox.front();
  EXPECT_EQ(welcome.at("messageJSON").at("data").at("type"), "reward");
  EXPECT_EQ(welcome.at("messageJSON").at("data").at("title"), "Inbox/Welcome/Title");

  // Read before the refused claim as well, so the 800 credits below are the sum of one refusal and
  // one accepted claim.
  const std::int64_t before = Credits();
  EXPECT_EQ(Claim(welcome, "someone-elses"), "inbox-reward-not-found");
  EXPECT_EQ(Claim(welcome, RewardIdOf(welcome)), "(accepted)");
  EXPECT_EQ(Credits(), before + 800);
  EXPECT_EQ(Claim(welcome, RewardIdOf(welcome)), "inbox-reward-claimed");
  EXPECT_EQ(Credits(), before + 800);
  EXPECT_TRUE(Inbox().empty());
  // It is still there as history.
  EXPECT_EQ(Inbox(R"({"filterType": {"messageType": "all", "viewType": "all"}})").size(), 1u);
}

TEST_F(InboxTest, ANewMessageIsPushedAndADismissedOneCannotBeClaimed) {
  // Empties the queue first, so the single push counted below belongs to the new message.
  ada.TakePushes("inboxMessage");
  const Json sent = ada.Ok("inbox-message", R"({"title": "Sorry", "rewards": [{"type": "currency",
      "currencyType": "sparks", "amount": 5}]})");
  const auto pushes = ada.TakePushes("inboxMessage");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes.front().MessageId, sent.at("messageID").as_string());
  EXPECT_EQ(pushes.front().Data.at("type"), "reward");

  const JsonArray inbox = Inbox();
  ASSERT_EQ(inbox.size(), 2u);
  // New messages are appended, so the welcome message stays at the front. The reference points
  // into the local array and outlives the dismissal on the server.
  const Json& apology = inbox.back();
  ada.Ok("UPDATE_INBOX_MESSAGE",
         WriteJson(JsonObject{{"actionCode", "dismiss"}, {"messageID", apology.at("messageID")}}));
  // A dismissed reward gives the same answer as one already paid out.
  EXPECT_EQ(Claim(apology, RewardIdOf(apology)), "inbox-reward-claimed");
  EXPECT_EQ(Inbox().size(), 1u);
  EXPECT_EQ(ada.Refusal("UPDATE_INBOX_MESSAGE", R"({"actionCode": "claimReward", "messageID": "nope",
      "rewardID": "x"})"),
            "inbox-message-not-found");
  EXPECT_EQ(ada.Refusal("UPDATE_INBOX_MESSAGE",
                        WriteJson(JsonObject{{"actionCode", "burn"}, {"messageID", apology.at("messageID")}})),
            "invalid-action");
}

}  // namespace
}  // namespace corvane::server
