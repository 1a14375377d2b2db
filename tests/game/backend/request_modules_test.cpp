/*
 * These tests call the backend modules through their interfaces and inspect the requests that
 * reach the scripted backend. A call queues a request, a few frames carry it across, and the
 * recorded data is compared with the expected event code and attributes. The scripted backend
 * answers nothing unless a test tells it to, so most requests here stay open. Further tests cover
 * the button block during levelling, values sent as JSON text, and input that is refused without a
 * request.
 */
#include "game/backend/backend_fixture.h"
#include "game/backend/modules/i_arena_module.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/backend/modules/i_calendar_challenge_module.h"
#include "game/backend/modules/i_calendar_module.h"
#include "game/backend/modules/i_cloud_sync_module.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_equipment_module.h"
#include "game/backend/modules/i_inbox_module.h"
#include "game/backend/modules/i_mission_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/backend/modules/i_report_module.h"
#include "game/backend/modules/i_salary_module.h"
#include "game/backend/modules/i_shop_module.h"
#include "game/backend/modules/i_source_module.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/backend/modules/i_teams_module.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/quests/i_backend_quest_module.h"
#include "game/social/i_backend_chat_module.h"
#include "game/ui/click_block.h"

namespace corvane::backend {
namespace {

using Inbox = social::GetInboxMessagesResponse;

class RequestModulesTest : public test::BackendFixture {
 protected:
  // The container is started before each test body, ahead of the first module call and the first
  // tick.
  void SetUp() override { container->Start(); }

  // Runs the fixture's default three frames so that the pending call reaches the backend, then
  // empties the record so that the next call is judged alone. When nothing arrived it returns an
  // empty object, since front() on an empty list would be undefined behaviour; the count check has
  // already reported the failure.
  JsonObject TakeRequest() {
    Frames();
    const auto requests = std::exchange(backend->Requests, {});
    EXPECT_EQ(requests.size(), 1u);
    return requests.empty() ? JsonObject() : requests.front().Data;
  }

  // The event code travels among the attributes under "eventKey", so it is added to the expected
  // object before comparing. The comparison covers the whole object: an extra attribute fails as
  // much as a missing one, and the text "true" does not equal the boolean true.
  void ExpectSent(std::string_view code, std::string_view attributes = "{}") {
    JsonObject expected = ParseJson(attributes).as_object();
    expected["eventKey"] = code;
    const JsonObject sent = TakeRequest();
    EXPECT_TRUE(sent == expected) << WriteJson(sent) << " is not " << WriteJson(expected);
  }

  // Calls such as OpenSource and LevelItem demand this permission as their first argument. It
  // leaves no trace in the attributes expected below.
  const items::TransactionRequestPermission paid = items::TransactionRequestPermission::Create();
  // The squad has no units, which is why SAVE_BATTLE_SQUAD is expected to carry the text "[]".
  const guards::Squad squad{};
};

// Each call must be followed at once by its ExpectSent, because TakeRequest insists on exactly one
// request. None of these calls is answered, so the test also relies on a new request not waiting
// for an earlier one.
TEST_F(RequestModulesTest, EveryEventHasItsCodeAttributesAndWireTypes) {
  const social::TeamCreationData team{"N", "D", 2, 3, "T", true};
  // The two items differ only in the equipmentID, and that decides how LevelItem describes the
  // item to the backend.
  const auto loose = FromJsonText<items::ItemData>(R"({"itemID": 8, "level": 2})");
  const auto fitted = FromJsonText<items::ItemData>(R"({"itemID": 8, "level": 2, "equipmentID": "e1"})");

  // The caller gives only the count; the module itself adds the leaderboard code.
  Get<IGS_ArenaModule>().GetOpponents(6, {}, {});
  ExpectSent("GET_OPPONENTS", R"({"entryCount":6,"leaderboardShortCode":"arenaLeaderboard"})");
  Get<IGS_ArenaModule>().GetLeaderboardTop25({}, {});
  ExpectSent("GET_TOPX", R"({"entryCount":25,"leaderboardShortCode":"arenaLeaderboard"})");
  Get<IGS_BattleModule>().RequestBattle("p", 9, {}, {});
  ExpectSent("REQUEST_BATTLE", R"({"LB_SHORT_CODE":"arenaLeaderboard","OPP_PLAYER_ID":"p","OPP_PLAYER_RANK":9})");
  Get<IGS_BattleModule>().CancelBattleReservation("r", {}, {});
  ExpectSent("CANCEL_BATTLE_RESERVATION", R"({"BATTLE_RESERVATION_ID":"r"})");
  // returnJSON is the text "true", not a boolean. Several flags below travel as text as well, so
  // changing one to a real boolean changes the wire format.
  Get<IGS_BattleModule>().ConfirmBattleStart("r", {}, {});
  ExpectSent("CONFIRM_BATTLE_START", R"({"returnJSON":"true","BATTLE_RESERVATION_ID":"r"})");
  // An option value of 0 is still sent; zero does not mean absent here.
  Get<IGS_BattleModule>().GetBattle("b", 0, {}, {});
  ExpectSent("GET_BATTLE", R"({"BATTLE_ID":"b","BATTLE_OPTIONS":0})");
  Get<IGS_BattleModule>().GetBattleSummaryList({}, {});
  ExpectSent("GET_BATTLE_SUMMARY_LIST");
  Get<IGS_CalendarModule>().GetCalendarRewards({}, {});
  ExpectSent("GET_CALENDAR_REWARDS");
  Get<IGS_CalendarModule>().CollectCalendarReward(2, "calendar", {}, {});
  ExpectSent("COLLECT_CALENDAR_REWARD", R"({"rewardIndex":2,"rewardType":"calendar"})");
  // The first number is the challenge. The other two go into a nested object that tells the
  // backend which calendar stage it belongs to.
  Get<IGS_CalendarChallengeModule>().AcceptChallenge(1, 2, 3).Forget();
  ExpectSent("ACCEPT_CHALLENGE",
             R"({"challengeID":1,"calendarChallengeDetails":{"calendarChallengeID":2,"stageIndex":3}})");
  Get<IGS_CalendarChallengeModule>().AutoWin(1, 2, 3, 4).Forget();
  ExpectSent("AUTO_WIN",
             R"({"amount":4,"challengeID":1,"calendarChallengeDetails":{"calendarChallengeID":2,"stageIndex":3}})");
  Get<IGS_CalendarChallengeModule>().GetCalendarChallenges().Forget();
  ExpectSent("GET_CALENDAR_CHALLENGES");
  Get<IGS_CalendarChallengeModule>().UnlockChallengeStage(2).Forget();
  ExpectSent("UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID":2})");
  // Here forceSync is a real boolean, and a local version of -1 is passed on unchanged.
  Get<IGS_CloudSyncModule>().SyncMetas({{"Tasks", -1, true}}).Forget();
  ExpectSent("SYNC_METAS", R"({"metaList":[{"collectionName":"Tasks","localVersion":-1,"forceSync":true}]})");
  // The currency and the ticket number are joined into one name, so Ticket with 3 becomes
  // "TICKET3".
  Get<IGS_CommonModule>().GetBalance(items::Currencies::Ticket, 3, {}, {});
  ExpectSent("GET_BALANCE", R"({"currency_type":"TICKET3"})");
  // With ticket number 0 there is no single ticket to name, and the request asks for "ALL".
  Get<IGS_CommonModule>().GetBalance(items::Currencies::Ticket, 0, {}, {});
  ExpectSent("GET_BALANCE", R"({"currency_type":"ALL"})");
  // Reporting a name uses the same event as reporting a chat message; only the type tells them
  // apart.
  Get<IGS_DTPS_Module>().ReportPlayerName("m").Forget();
  ExpectSent("REPORT_CHAT", R"({"messageID":"m","type":"report_playername"})");
  Get<IGS_EquipmentModule>().GetInventory({}, {});
  ExpectSent("GET_INVENTORY");
  Get<IGS_EquipmentModule>().GetUniqueItems({}, {});
  ExpectSent("GET_UNIQUE_ITEMS", R"({"includeLocked":"true","type":"both"})");
  // Both filters are sent as the names of their enumerators, so renaming an enumerator would alter
  // the request.
  Get<IGS_InboxModule>().GetInboxMessages(Inbox::EMessageFilter::rewards, Inbox::EViewFilter::all).Forget();
  ExpectSent("GET_INBOX_MESSAGES", R"({"filterType":{"messageType":"rewards","viewType":"all"}})");
  Get<IGS_InboxModule>().UpdateInboxMessageClaim("m", "r").Forget();
  ExpectSent("UPDATE_INBOX_MESSAGE", R"({"actionCode":"claimReward","messageID":"m","rewardID":"r"})");
  // The cost is spelled out as an object: ItemCost(42, 5) gives currencyType 42 and amount 5, with
  // the type "item".
  Get<IGS_MissionModule>().RefreshDropLimit(paid, crafting::ItemCost(42, 5), "battle", {}, {});
  ExpectSent("RESET_DROP_COUNTER",
             R"({"counterName":"battle","costEstimate":{"type":"item","amount":5,"currencyType":42}})");
  Get<IGS_MissionModule>().GetTasks().Forget();
  ExpectSent("GET_TASKS", R"({"type":"both"})");
  // This shares its event with GetTasks, but sends no type at all.
  Get<IGS_MissionModule>().GetDailyTasks({}, {});
  ExpectSent("GET_TASKS");
  Get<IGS_MissionModule>().AutoCompleteMission(paid, 7, {}, {});
  ExpectSent("AUTOCOMPLETE_DAILY_TASK", R"({"taskID":7})");
  // Mind the names: a daily task's reward goes out as COLLECT_TASK_REWARD, while the progression
  // rewards below use COLLECT_DAILY_REWARD.
  Get<IGS_MissionModule>().CollectDailyTaskReward(7, {}, {});
  ExpectSent("COLLECT_TASK_REWARD", R"({"taskID":7})");
  Get<IGS_MissionModule>().CollectProgressionRewards(3, {}, {});
  ExpectSent("COLLECT_DAILY_REWARD", R"({"rewardIndex":3})");
  Get<IGS_PlayerModule>().GetAccountSettings({}, {});
  ExpectSent("GET_SETTINGS");
  Get<IGS_PlayerModule>().SetAccountSettings({{"music", 1}}, {}, {});
  ExpectSent("SET_SETTINGS", R"({"SETTINGS":{"music":1}})");
  Get<IGS_PlayerModule>().SendResetPassword("a@b.c", {}, {});
  ExpectSent("RESET_PASSWORD", R"({"email":"a@b.c"})");
  Get<IGS_PlayerModule>().CreatePlayerAccount({}, {});
  ExpectSent("CREATE_ACCOUNT");
  Get<IGS_PlayerModule>().SetCharacterName("Ada", {}, {});
  ExpectSent("SET_PLAYERNAME", R"({"newPlayerName":"Ada","setCurrentCharacterName":"true"})");
  Get<IGS_PlayerModule>().CreateCharacter("Ada", "i", {}, {});
  ExpectSent("CREATE_CHARACTER", R"({"characterName":"Ada","instanceID":"i"})");
  Get<IGS_PlayerModule>().GetPlayerInstances({}, {});
  ExpectSent("GET_PLAYER_INSTANCES");
  Get<IGS_PlayerModule>().GetInstances({}, {});
  ExpectSent("GET_INSTANCE_SEGMENTS");
  Get<IGS_PlayerModule>().PlayerRegisterAccount("a@b.c", "pw", true, {}, {});
  ExpectSent("REGISTER_PLAYER", R"({"sendRegEmail":"true","email":"a@b.c","newPassword":"pw"})");
  Get<IGS_PlayerModule>().GetAccountData().Forget();
  ExpectSent("GET_ACC_DATA");
  Get<IGS_PlayerModule>().GetCharacterData("i").Forget();
  ExpectSent("GET_CHARACTER_DATA", R"({"instanceName":"i"})");
  // The package number is turned into text, unlike most other ids here, which stay numbers.
  Get<IGS_PlayerModule>().SelectTutorialPackage(2).Forget();
  ExpectSent("SELECT_TUTORIAL_PACKAGE", R"({"tutorialPackageID":"2"})");
  Get<IGS_PlayerModule>().SyncPlayerState().Forget();
  ExpectSent("SYNC_PLAYER_STATE");
  Get<IGS_SalaryModule>().ClaimSalaryRewards("lb", {}, {});
  ExpectSent("CLAIM_SALARY", R"({"lbShortCode":"lb"})");
  Get<IGS_SalaryModule>().FreezeSalary(paid, 2, "lb", {}, {});
  ExpectSent("FREEZE_SALARY", R"({"freezeDuration":2,"lbShortCode":"lb"})");
  Get<IGS_SalaryModule>().GetSalaryDetails("lb").Forget();
  ExpectSent("GET_SALARY_DETAILS", R"({"lbShortCode":"lb"})");
  // The reward table wants the key "leaderboardShortCode", whereas the other salary events use
  // "lbShortCode" for the same argument.
  Get<IGS_SalaryModule>().GetSalaryRewardTable("lb").Forget();
  ExpectSent("GET_SALARY_REWARD_TABLE", R"({"leaderboardShortCode":"lb"})");
  Get<IGS_ShopModule>().InitiatePurchase(paid, 4, true, {}, {});
  ExpectSent("INITIATE_PURCHASE", R"({"productID":4,"platform":"android"})");
  Get<IGS_ShopModule>().GetProductList().Forget();
  ExpectSent("GET_PRODUCT_LIST");
  // An id of -1 is sent as it is, while -2 below leaves the attribute out altogether. The two
  // negative values are not interchangeable.
  Get<IGS_SourceModule>().GetSourceDetails(-1).Forget();
  ExpectSent("GET_SOURCE_DETAILS", R"({"sourceID":-1})");
  Get<IGS_SourceModule>().GetSourceDetails(-2).Forget();
  ExpectSent("GET_SOURCE_DETAILS");
  Get<IGS_SourceModule>().OpenSource(paid, 1, "sparks", 10, true).Forget();
  ExpectSent("OPEN_SOURCE", R"({"includeDebug":"true","sourceID":1,"currencyType":"sparks","count":10})");
  // The battle key comes first and the short code second. SaveBattleSquad below takes them the
  // other way round, and since both are text the compiler cannot catch a swap.
  Get<IGS_SquadModule>().GetSavedSquads("LB", "lb", {}, {});
  ExpectSent("GET_SAVED_SQUADS", R"({"BATTLE_KEY":"LB","BATTLE_SHORTCODE":"lb"})");
  Get<IGS_SquadModule>().GetTemplateSquads(2, true, {}, {});
  ExpectSent("GET_TEMPLATE_SQUADS", R"({"SQUAD_INDEX":2,"INCLUDE_LOCATION":"true"})");
  Get<IGS_SquadModule>().SaveBattleSquad(squad, guards::Squad::State::BOTH, "lb", "LB").Forget();
  ExpectSent("SAVE_BATTLE_SQUAD", R"({"BATTLE_KEY":"LB","BATTLE_SHORTCODE":"lb","SQUAD_TYPE":"BOTH","UNITS":"[]"})");
  Get<IGS_SquadModule>().GetOpponentBattleSquad("r").Forget();
  ExpectSent("GET_OPPONENT_BATTLE_SQUAD", R"({"BATTLE_RESERVATION_ID":"r"})");
  // Empty criteria do not give an empty request: the module fills in open teams and
  // recommendations.
  Get<IGS_TeamsModule>().SearchTeams({}, {}, {});
  ExpectSent("SEARCH_TEAMS", R"({"teamSize":"open","showRecommended":"true"})");
  // Once criteria are given, teamSize disappears, and isOpen and showRecommended are sent as text.
  Get<IGS_TeamsModule>().SearchTeams({"a", 2, 3, false, true, true}, {}, {});
  ExpectSent("SEARCH_TEAMS",
             R"({"searchString":"a","regionID":2,"languageID":3,"isOpen":"true","showRecommended":"false"})");
  Get<IGS_TeamsModule>().CreateNewTeam(team, {}, {});
  ExpectSent(
      "CREATE_NEW_TEAM",
      R"({"teamDetails":{"teamName":"N","description":"D","regionID":2,"languageID":3,"tag":"T","isOpen":true}})");
  // The same details as for a new team, but the name is left out of an update, and the team id
  // stands beside teamDetails.
  Get<IGS_TeamsModule>().UpdateTeam("t", team, {}, {});
  ExpectSent("UPDATE_TEAM",
             R"({"teamDetails":{"description":"D","regionID":2,"languageID":3,"tag":"T","isOpen":true},"teamID":"t"})");
  Get<IGS_TeamsModule>().DisbandTeam("t", {}, {});
  ExpectSent("DISBAND_TEAM", R"({"teamID":"t"})");
  Get<IGS_TeamsModule>().GetTeamDetails("t", {}, {});
  ExpectSent("GET_TEAM_DETAILS", R"({"teamID":"t"})");
  Get<IGS_TeamsModule>().JoinTeam("t", "hi", {}, {});
  ExpectSent("JOIN_TEAM", R"({"teamID":"t","message":"hi"})");
  Get<IGS_TeamsModule>().WithdrawJoinTeam("t", {}, {});
  ExpectSent("WITHDRAW_JOIN_TEAM_REQUEST", R"({"teamID":"t"})");
  Get<IGS_TeamsModule>().LeaveTeam("t", {}, {});
  ExpectSent("LEAVE_TEAM", R"({"teamID":"t"})");
  // The request id comes before the team id here and in DismissNewTeamMember, while the other
  // member calls begin with the team.
  Get<IGS_TeamsModule>().AcceptNewTeamMember("r", "t", {}, {});
  ExpectSent("ACCEPT_NEW_TEAM_MEMBER_REQUEST", R"({"requestID":"r","teamID":"t"})");
  Get<IGS_TeamsModule>().DismissNewTeamMember("r", "t", {}, {});
  ExpectSent("DISMISS_NEW_TEAM_MEMBER_REQUEST", R"({"requestID":"r","teamID":"t"})");
  Get<IGS_TeamsModule>().KickTeamMember("t", "m", {}, {});
  ExpectSent("KICK_TEAM_MEMBER", R"({"teamID":"t","memberID":"m"})");
  // The member type is sent as its number, so Member must keep the value 2.
  Get<IGS_TeamsModule>().ChangeTeamMemberType("t", "m", social::TeamMemberType::Member, {}, {});
  ExpectSent("CHANGE_TEAM_MEMBER_TYPE", R"({"teamID":"t","memberID":"m","newMemberTypeID":2})");
  // The arguments are challenge, quest line, quest, requirement and difficulty. The difficulty
  // stands beside questDetails here.
  Get<quests::IBackendQuestModule>().AcceptChallenge(12, 3, 40, 0, 1).Forget();
  ExpectSent("ACCEPT_CHALLENGE",
             R"({"challengeID":12,"questDetails":{"questLineID":3,"questID":40,"requirementIndex":0},"diffLevel":1})");
  // For an automatic win the difficulty moves inside questDetails, and the last argument, 5,
  // becomes the amount.
  Get<quests::IBackendQuestModule>().AutoWin(12, 3, 40, 1, 2, 5).Forget();
  ExpectSent(
      "AUTO_WIN",
      R"({"amount":5,"challengeID":12,"questDetails":{"questLineID":3,"questID":40,"requirementIndex":1,"diffLevel":2}})");
  Get<quests::IBackendQuestModule>().GetQuestLines(-1, "includeAll").Forget();
  ExpectSent("GET_QUESTLINES", R"({"filter":"includeAll","diffLevel":-1})");
  Get<quests::IBackendQuestModule>().JoinQuestLine(3, 1).Forget();
  ExpectSent("JOIN_QUESTLINE", R"({"questLineID":3,"diffLevel":1})");
  Get<quests::IBackendQuestModule>().CloseQuest(3, 40, 1).Forget();
  ExpectSent("CLOSE_QUEST", R"({"questLineID":3,"questID":40,"diffLevel":1})");
  Get<quests::IBackendQuestModule>().UnlockQuest(3, 40, 1).Forget();
  ExpectSent("UNLOCK_QUEST", R"({"questLineID":3,"questID":40,"diffLevel":1})");
  Get<quests::IBackendQuestModule>().CollectQuestLineReward(2, 0).Forget();
  ExpectSent("COLLECT_QL_REWARDS", R"({"index":2,"diffLevel":0})");
  // Without an equipmentID the backend needs the item itself, so its id and present level go along
  // with the new level.
  Get<crafting::IBackendCraftingModule>().LevelItem(paid, loose, 4).Forget();
  ExpectSent("LEVEL_ITEM", R"({"itemData":{"itemID":8,"level":2},"newLevel":4})");
  // With an equipmentID that id alone identifies the item, and itemData is dropped.
  Get<crafting::IBackendCraftingModule>().LevelItem(paid, fitted, 4).Forget();
  ExpectSent("LEVEL_ITEM", R"({"equipmentID":"e1","newLevel":4})");
  Get<crafting::IBackendCraftingModule>().UpgradeEquipment(paid, fitted).Forget();
  ExpectSent("UPGRADE_EQUIPMENT", R"({"itemID":8,"level":2,"equipmentID":"e1"})");
  // A unique item is named by its id only: the level 2 that the item holds is not sent. Unlocking
  // works alike.
  Get<crafting::IBackendCraftingModule>().UpgradeUniqueItem(paid, loose).Forget();
  ExpectSent("UPGRADE_UNIQUE_ITEM", R"({"itemID":8})");
  Get<crafting::IBackendCraftingModule>().UnlockUniqueItem(paid, loose).Forget();
  ExpectSent("UNLOCK_UNIQUE_ITEM", R"({"itemID":8})");
  Get<crafting::IBackendCraftingModule>().CraftNewItem(paid, loose).Forget();
  ExpectSent("CRAFT_NEW_ITEM", R"({"newItemID":8})");
  // A single item uses the bulk event, as a list of one entry with a count of 1.
  Get<crafting::IBackendCraftingModule>().DismantleItem(loose, {}, {});
  ExpectSent("BULK_DISMANTLE", R"({"itemList":[{"itemID":8,"level":2,"count":1}]})");
  Get<social::IBackendChatModule>().GetChatHistory().Forget();
  ExpectSent("GET_INSTANCE_CHAT_HISTORY");
  Get<social::IBackendChatModule>().SendChatMessage("hi", {});
  ExpectSent("SEND_INSTANCE_CHAT_MESSAGE", R"({"message":"hi"})");
  Get<social::IBackendChatModule>().SendTeamChatMessage("hi", "t").Forget();
  ExpectSent("SEND_TEAM_CHAT_MESSAGE", R"({"message":"hi","teamID":"t"})");
}

// Both forms of levelling hold every button of the game until the backend answers, and no longer.
TEST_F(RequestModulesTest, ALevellingHoldsTheButtonsUntilItsAnswer) {
  const auto item = FromJsonText<items::ItemData>(R"({"itemID": 8, "level": 2})");
  auto& module = Get<crafting::IBackendCraftingModule>();
  // The first pass uses the form that returns an Async, the second the form with callbacks. The
  // second pass also needs the block to be gone after the first.
  for (const bool awaited : {true, false}) {
    std::optional<Async<GSResponseAsync<crafting::LevelItemResponse>>> answer;
    if (awaited) {
      answer = module.LevelItem(paid, item, 4);
    } else {
      module.LevelItem(paid, item, 4, {}, {});
    }
    Frames();
    // This stops the test if no request came, since Answer would throw on index 0.
    ASSERT_EQ(backend->Requests.size(), 1u);
    EXPECT_TRUE(ui::ClickBlock::Block()) << awaited;
    backend->Answer(0, R"({"upgradeDetails": {}})");
    // Clearing has to come after Answer, which looks up the request id in this list. It makes the
    // next pass find its request at index 0 again.
    backend->Requests.clear();
    Frames();
    if (answer) EXPECT_TRUE(answer->IsDone());
    // The block outlasts the answer by a grace period, so enough frames for it must pass, at 30
    // per second. The cast drops any fraction and two frames are added: a grace of 0.5 seconds
    // would give 15 + 2 = 17.
    Frames(static_cast<int>(ui::ClickBlock::GraceSeconds * 30) + 2);
    EXPECT_FALSE(ui::ClickBlock::Block()) << awaited;
  }
}

TEST_F(RequestModulesTest, SquadsAndUnitsTravelAsJsonInsideText) {
  // The squad must arrive as a string that itself parses to an object, so a nested object would
  // fail at as_string().
  Get<IGS_SquadModule>().SubmitTemplateSquad(squad).Forget();
  JsonObject sent = TakeRequest();
  EXPECT_EQ(sent.at("eventKey"), "SUBMIT_TEMPLATE_SQUAD");
  EXPECT_TRUE(ParseJson(sent.at("UPDATED_SQUAD").as_string()).is_object());

  const auto unit =
      FromJsonText<Shared<guards::Unit>>(R"({"guardID": {"itemID": 1, "unlocked": true}, "pilotID": {"itemID": 2},
    "weaponID": {"itemID": 3}, "armourID": {"itemID": 4}, "coreID": {"itemID": 5}, "sensorID": {"itemID": 6}})");
  // Of the two units passed, the default one without any parts is left out, so the array in the
  // text has one entry.
  Get<IGS_SquadModule>().CalculateUnitStats({MakeShared<guards::Unit>(), unit}, {}, {});
  sent = TakeRequest();
  EXPECT_EQ(sent.at("eventKey"), "GET_UNIT_STATS");
  EXPECT_EQ(ParseJson(sent.at("UNITS").as_string()).as_array().size(), 1u);
}

TEST_F(RequestModulesTest, WhatIsNotWorthSendingIsAnsweredAtOnce) {
  const std::string invalid = GSError::Codes::InvalidDataSubmitted;
  // Result() is read with no frame in between, so these refusals must be complete when the call
  // returns. The four inputs are a blank message id, an empty team id, an empty list and an item
  // without data.
  EXPECT_EQ(Get<IGS_DTPS_Module>().ReportChat(" ").Result().Error->Code, invalid);
  EXPECT_EQ(Get<social::IBackendChatModule>().SendTeamChatMessage("hi", "").Result().Error->Code, invalid);
  EXPECT_EQ(Get<crafting::IBackendCraftingModule>().DismantleItems({}).Result().Error->Code, invalid);
  EXPECT_EQ(Get<crafting::IBackendCraftingModule>().UnlockUniqueItem(paid, {}).Result().Error->Code, invalid);

  std::vector<std::string> codes;
  // The callback captures codes by reference and is tied to this fixture, so the list is declared
  // first and outlives it.
  const OnError note(this, [&](const GSError& error) { codes.push_back(error.Code); });
  Get<IGS_TeamsModule>().ChangeTeamMemberType("t", "m", social::TeamMemberType::None, {}, note);
  Get<social::IBackendChatModule>().GetChatHistory({}, note);
  Get<social::IBackendChatModule>().SendChatMessage("   ", note);
  // The frames give a wrongly queued request time to arrive; without them the check for an empty
  // record would prove nothing. Three calls received the callback, yet exactly two codes are
  // expected, in this order.
  Frames();
  EXPECT_THAT(codes, testing::ElementsAre("1+2", "Auth"));
  EXPECT_THAT(backend->Requests, testing::IsEmpty());
}

}  // namespace
}  // namespace corvane::backend
