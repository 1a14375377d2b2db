/*
 * Reads backend JSON into the social records and checks the values derived from it. Teams, chat
 * history and inbox lists are parsed whole with FromJsonText, while an admin message is made by
 * AdminMessage::Create, either from a history entry or from pushed JSON. The last test follows a
 * member's rank from its wire number to its display term.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/social/model/inbox_responses.h"
#include "game/social/model/team_member_type.h"
#include "game/social/model/team_responses.h"

namespace corvane::social {
namespace {

TEST(SocialRecordsTest, ReadsATeamWithItsMembersAndChat) {
  const auto team = FromJsonText<GetTeamDetailsResponse>(R"({"teamDetails": {"maxMembers": 2, "memberCount": 2,
    "memberDetailsList": [{"name": "Ada#12", "memberTypeID": 0}, {"name": "#1", "memberTypeID": 3}],
    "chatHistory": [{"type": "admin", "fontColor": "#FF0000", "message": "Hello", "messageID": "m1"}]}})")
                        .TeamDetails;

  // Two members of at most two make the team full.
  EXPECT_TRUE(team->IsFull());
  // The name is cut at the "#", and the number behind it goes as well.
  EXPECT_EQ(team->TeamMembers.at(0).TrimmedName(), "Ada");
  EXPECT_EQ(team->TeamMembers.at(0).TeamMemberType(), TeamMemberType::Leader);
  // Type 3 lies past the known ranks and reads as None without failing the whole team.
  EXPECT_EQ(team->TeamMembers.at(1).TeamMemberType(), TeamMemberType::None);
  const auto admin = AdminMessage::Create(*team->ChatHistory.at(0));
  EXPECT_EQ(admin->Id, "m1");
  EXPECT_EQ(admin->Text, "Hello");
  EXPECT_EQ(admin->Data.FontColor, "#FF0000");
}

TEST(SocialRecordsTest, APushedAdminMessageThatCannotBeReadGivesNone) {
  // A pushed message carries its id in "_id" under "$oid", where the history entry above has
  // "messageID". One that cannot be read, here for a date given as an array, yields an empty
  // result and no exception.
  EXPECT_EQ(AdminMessage::Create(ParseJson(R"({"_id": {"$oid": "a7"}, "cmd": "newMessage"})"))->Id, "a7");
  EXPECT_FALSE(AdminMessage::Create(ParseJson(R"({"date": [1]})")));
}

TEST(SocialRecordsTest, AnInboxMessageIsReadByItsType) {
  const auto inbox = FromJsonText<GetInboxMessagesResponse>(R"({"playerInboxList": [
    {"when": "2031-04-05T06:07:08Z", "messageJSON": {"data": {"type": "reward", "rewardID": "r", "claimed": true}}},
    {"messageJSON": {"data": {"type": "info", "title": "T"}}}]})")
                         .PlayerInboxList;
  // The "type" field decides which data class is made, so As finds RewardData here.
  EXPECT_TRUE(inbox.at(0).message->data.As<InboxEntry::Message::RewardData>()->Claimed);
  EXPECT_EQ(inbox.at(1).message->data->Title, "T");
}

// The rank that the wire counts from 0 is named by one term in the chat and on the team's page.
TEST(SocialRecordsTest, ARankIsNamedByTheTermOfItsPlaceInTheTeam) {
  const std::vector<std::pair<int, std::string_view>> cases{{0, "Interface/Teams/page_teamleader"},
                                                            {1, "Interface/Teams/page_officer"},
                                                            {2, "Interface/Teams/page_member"},
                                                            {3, ""},
                                                            {-1, ""}};
  for (const auto& [wire, term] : cases) {
    // Numbers on either side of the range 0 to 2 give an empty term.
    EXPECT_EQ(TermOf(MemberTypeOf(wire)), term) << wire;
  }
}

}  // namespace
}  // namespace corvane::social
