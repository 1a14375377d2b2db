/*
 * Plays a team's life with three clients on one TestBackend: founding, applying, ranks, chat and
 * disbanding. The fixture founds the Owls with the leader before each test body, while bob and eve
 * start outside and join through Enrol. Requests from one client are checked by the pushes that
 * reach the others, so the tests depend on which pushes have already been taken. Rank checks send
 * requests as different players, or before and after a promotion, to show that the sender's rank
 * decides.
 */
#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace corvane::server {
namespace {

constexpr std::string_view Member = R"({"state": "rich", "level": 10})";
// Used by the fixture to found the team and sent again by the uniqueness test, where the name is
// already taken.
constexpr std::string_view Founding =
    R"({"teamDetails": {"teamName": "Owls", "tag": "OWL", "regionID": 2, "languageID": 11, "isOpen": false}})";

class TeamsTest : public testing::Test {
 protected:
  // Adds the fixture's team to the attributes, replacing any "teamID" the caller put there.
  std::string In(JsonObject attributes = {}) const {
    attributes["teamID"] = teamId;
    return WriteJson(attributes);
  }

  /// Applies and is accepted; gives the player's id.
  Json Enrol(test::TestClient& player) {
    EXPECT_TRUE(player.Ok("JOIN_TEAM", In({{"message", "Let me in"}})).as_object().contains("success"));
    // Taking the pushes also clears them, so a second Enrol finds its own applicant at index 0.
    // With no push, at(0) throws and ends the test.
    const JsonObject application = leader.TakePushes("teamInviteMessage").at(0).Data;
    leader.Ok("ACCEPT_NEW_TEAM_MEMBER_REQUEST", In({{"requestID", application.at("requestID")}}));
    EXPECT_EQ(player.TakePushes("teamInviteAccepted").size(), 1u);
    // An accepted request is settled for good, so the leader can no longer dismiss it.
    EXPECT_EQ(leader.Refusal("DISMISS_NEW_TEAM_MEMBER_REQUEST", In({{"requestID", application.at("requestID")}})),
              "team-request-already-processed");
    return application.at("newMemberID");
  }

  test::TestBackend backend;
  test::TestClient& leader = backend.NewPlayer(Member);
  test::TestClient& bob = backend.NewPlayer(Member);
  test::TestClient& eve = backend.NewPlayer(Member);
  // Founds the team during construction. It has to follow leader, which it calls, and In cannot be
  // used before it is set.
  const Json teamId = leader.Ok("CREATE_NEW_TEAM", Founding).at("newTeamDetails").at("teamList").at(0).at("teamID");
};

TEST_F(TeamsTest, TheSearchFiltersAndNamesAreUnique) {
  const auto found = [&](std::string_view filter) {
    return bob.Ok("SEARCH_TEAMS", filter).at("teamList").as_array().size();
  };
  // Only the Owls are founded here, so the other five teams come with the backend. Changing that
  // starting set changes these counts.
  EXPECT_EQ(found("{}"), 6u);
  EXPECT_EQ(found(R"({"isOpen": "true"})"), 3u);
  EXPECT_EQ(found(R"({"searchString": "ow", "regionID": 2})"), 1u);
  EXPECT_EQ(found(R"({"languageID": 99})"), 0u);
  EXPECT_EQ(bob.Refusal("CREATE_NEW_TEAM", Founding), "team-name-not-unique");
  // The name is new this time, so the answer is about the submitted data and not about uniqueness.
  EXPECT_EQ(bob.Refusal("CREATE_NEW_TEAM", R"({"teamDetails": {"teamName": "Larks", "tag": "LARK"}})"),
            "client-invalid-data-submitted");
}

TEST_F(TeamsTest, RightsFollowTheRank) {
  const Json bobsId = Enrol(bob);
  const Json evesId = Enrol(eve);
  EXPECT_EQ(bob.Refusal("KICK_TEAM_MEMBER", In({{"memberID", evesId}})), "team-not-allowed");

  // Type 1 makes bob an officer, and type 0 is the leader. An officer may remove a plain member
  // but may not hand out the leadership or disband the team.
  leader.Ok("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", bobsId}, {"newMemberTypeID", 1}}));
  EXPECT_EQ(bob.Refusal("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", evesId}, {"newMemberTypeID", 0}})),
            "team-not-allowed");
  EXPECT_EQ(bob.Refusal("DISBAND_TEAM", In()), "team-not-allowed");
  // The leader has to pass the leadership on or disband; leaving outright would orphan the team.
  EXPECT_EQ(leader.Refusal("LEAVE_TEAM", In()), "team-leader-cannot-leave");
  // The very request that was refused while bob was a plain member.
  bob.Ok("KICK_TEAM_MEMBER", In({{"memberID", evesId}}));
  // Eve may have earlier updates queued from her time in the team, so the last one is the removal.
  EXPECT_EQ(eve.TakePushes("teamMemberUpdate").back().Data.at("action"), "playerRemovedFromTeam");

  // Giving bob type 0 moves the leadership: leaderID becomes his, and the disbanding refused above
  // is now accepted. Eve can read this although she has left the team.
  leader.Ok("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", bobsId}, {"newMemberTypeID", 0}}));
  EXPECT_EQ(eve.Ok("GET_TEAM_DETAILS", In()).at("teamDetails").at("leaderID"), bobsId);
  bob.Ok("DISBAND_TEAM", In());
  EXPECT_EQ(leader.Refusal("GET_TEAM_DETAILS", In()), "invalid-team-id");
  // Disbanding frees its members, so the founder can join another team at once.
  leader.Ok("JOIN_TEAM", R"({"teamID": "rivals-dst"})");
}

TEST_F(TeamsTest, EveryTextHasItsLengthAndEveryActionItsRank) {
  const auto profile = [](std::string name, std::string tag, std::string description) {
    return WriteJson(
        JsonObject{{"teamDetails", JsonObject{{"teamName", name}, {"tag", tag}, {"description", description}}}});
  };
  // Exactly 300 characters. The last line of this test shows that a description of this length is
  // accepted, and adding one "x" makes the 301 that are refused.
  const std::string longest(300, 'x');
  // Each row spoils one field: a name of 1 or 25 characters, an empty tag, a description of 301,
  // then a symbol in the name, the tag and the description in turn. A failure prints the
  // description's size because the text itself can be very long.
  for (const auto& [name, tag, description] :
       std::vector<std::array<std::string, 3>>{{"L", "LRK", ""},
                                               {std::string(25, 'l'), "LRK", ""},
                                               {"Larks", "", ""},
                                               {"Larks", "LRK", longest + "x"},
                                               {"Larks \U0001F426", "LRK", ""},
                                               {"Larks", "L\u2605K", ""},
                                               {"Larks", "LRK", "We fly \u2708"}}) {
    EXPECT_EQ(bob.Refusal("CREATE_NEW_TEAM", profile(name, tag, description)), "client-invalid-data-submitted")
        << name << " [" << tag << "] " << description.size();
  }
  // An emoji is refused, and so is a letter followed by a separate combining accent.
  for (const char* message : {"Let me in \U0001F64F", "Le\u0300t me in"})
    EXPECT_EQ(bob.Refusal("JOIN_TEAM", In({{"message", message}})), "client-invalid-data-submitted") << message;
  EXPECT_EQ(bob.Refusal("JOIN_TEAM", In({{"message", longest + "x"}})), "client-invalid-data-submitted");
  // The leader has the right to update, so this refusal is about the length and not the rank.
  EXPECT_EQ(
      leader.Refusal("UPDATE_TEAM", In({{"teamDetails", JsonObject{{"tag", "OWL"}, {"description", longest + "x"}}}})),
      "client-invalid-data-submitted");

  const Json bobsId = Enrol(bob);
  const Json evesId = Enrol(eve);
  EXPECT_EQ(bob.Refusal("UPDATE_TEAM", In({{"teamDetails", JsonObject{{"tag", "OWL"}}}})), "team-not-allowed");
  leader.Ok("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", bobsId}, {"newMemberTypeID", 1}}));
  leader.Ok("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", evesId}, {"newMemberTypeID", 1}}));
  // An officer decides about members alone, not about another officer or the leader.
  EXPECT_EQ(bob.Refusal("KICK_TEAM_MEMBER", In({{"memberID", evesId}})), "team-not-allowed");
  EXPECT_EQ(bob.Refusal("CHANGE_TEAM_MEMBER_TYPE", In({{"memberID", evesId}, {"newMemberTypeID", 2}})),
            "team-not-allowed");
  // The fixture keeps no id for the leader, so it is read from the team's details.
  const Json leaderId = leader.Ok("GET_TEAM_DETAILS", In()).at("teamDetails").at("leaderID");
  EXPECT_EQ(bob.Refusal("KICK_TEAM_MEMBER", In({{"memberID", leaderId}})), "team-not-allowed");
  // Bob now has the rank he lacked above, and the description sits exactly on the limit.
  bob.Ok("UPDATE_TEAM", In({{"teamDetails", JsonObject{{"tag", "OWL"}, {"description", longest}}}}));
}

TEST_F(TeamsTest, AnOutsiderNeitherReadsNorWritesNorReportsTheTeamsChat) {
  // Eve is left out on purpose, as the outsider for the checks below.
  Enrol(bob);
  leader.Ok("SEND_TEAM_CHAT_MESSAGE", In({{"message", "secret"}}));
  const JsonObject heard = bob.TakePushes(".TeamChatMessage").at(0).Data;
  EXPECT_EQ(heard.at("scriptData").at("senderTeamDetails").at("teamTag"), "OWL");
  // Bob and eve send this identical report, so the different answers come from who may see the
  // message.
  const std::string report =
      WriteJson(JsonObject{{"messageID", heard.at("chatMessageId")}, {"type", "report_message"}});
  EXPECT_EQ(bob.Ok("REPORT_CHAT", report).at("reportSubmitted"), true);

  EXPECT_TRUE(eve.TakePushes(".TeamChatMessage").empty());
  // An outsider may open the team's details, but the history arrives empty although "secret" has
  // been sent.
  EXPECT_TRUE(eve.Ok("GET_TEAM_DETAILS", In()).at("teamDetails").at("chatHistory").as_array().empty());
  EXPECT_EQ(eve.Refusal("SEND_TEAM_CHAT_MESSAGE", In({{"message", "hi"}})), "team-not-allowed");
  EXPECT_EQ(eve.Refusal("REPORT_CHAT", report), "chat-message-not-found");
}

TEST_F(TeamsTest, GlobalChatReachesEveryoneUnlessTheSenderIsBanned) {
  // Global chat has its own code for a text of 301 characters, unlike the invalid-data answer for
  // team texts.
  EXPECT_EQ(bob.Refusal("SEND_INSTANCE_CHAT_MESSAGE", WriteJson(JsonObject{{"message", std::string(301, 'a')}})),
            "invalid-message-length-long");
  // The two escapes are a surrogate pair for one emoji, so the check has to work on the decoded
  // text.
  EXPECT_EQ(bob.Refusal("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "hello \ud83d\ude00"})"),
            "client-invalid-data-submitted");
  bob.Ok("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "hello"})");
  bob.Ok("ban", R"({"type": "chatShadowBan", "hours": 1})");
  bob.Ok("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "unheard"})");
  // A shadow-banned sender still gets his own messages back and is told nothing: bob sees "hello"
  // and "unheard", while eve and the shared history have just "hello". Global chat uses the same
  // push type as team chat.
  EXPECT_EQ(bob.TakePushes(".TeamChatMessage").size(), 2u);
  EXPECT_EQ(eve.TakePushes(".TeamChatMessage").size(), 1u);
  EXPECT_EQ(eve.Ok("GET_INSTANCE_CHAT_HISTORY").at("messageList").as_array().size(), 1u);

  // The plain chat ban, unlike the shadow ban, is an open refusal.
  bob.Ok("ban", R"({"type": "chat", "hours": 1})");
  EXPECT_EQ(bob.Refusal("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "again"})"), "chat-banned");
}

}  // namespace
}  // namespace corvane::server
