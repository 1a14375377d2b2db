/*
 * Each test parses a backend answer from JSON text into its response type and checks the fields
 * that a caller would read. Where the wire form matters, the object is written back and compared
 * as text, so renamed keys and dropped or added fields show up. Error maps and sign-in data also
 * get malformed input, to fix what is reported when the expected shape is missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/model/gs_data_error_helper.h"
#include "game/backend/model/level_requirements.h"
#include "game/backend/model/service_responses.h"
#include "game/backend/model/sync_player_state_response.h"

namespace corvane::backend {
namespace {

TEST(GSError, IsReadFromTheErrorMapByTheFirstRuleThatFits) {
  // Each row holds the error map, the expected code and message, and whether it counts as a
  // timeout. Rows with two keys fix the precedence: a text "error" beats "timeout", and "LOCKED"
  // beats "maintenance" although it comes later in the text. A map that fits no rule becomes
  // "parse-error" with its own JSON as the message, so nothing is lost.
  const std::tuple<const char*, GSError, bool> cases[] = {
      {R"({"error":"no-funds","timeout":"x"})", {"no-funds", "no-funds"}, false},
      {R"({"error":{"name":"too short"}})", {"name", "too short"}, false},
      {R"({"error":"timeout"})", {"timeout", "timeout"}, true},
      {R"({"timeout":"slow"})", {"timeout", "slow"}, true},
      {R"({"DETAILS":"LOCKED"})", {"LOCKED", "LOCKED"}, false},
      {R"({"DETAILS":"other"})", {"DETAILS", "other"}, false},
      {R"({"maintenance":"a","LOCKED":"b"})", {"LOCKED", "b"}, false},
      {R"({"message":"m"})", {"m", "m"}, false},
      {R"({"errorMessage":{"errorCode":7,"errorMessage":"m"}})", {"7", "m"}, false},
      {R"({"what":1})", {"parse-error", R"({"what":1})"}, false},
      {R"({"error":{}})", {"parse-error", R"({"error":{}})"}, false},
      {"[]", {"parse-error", "[]"}, false},
  };
  for (const auto& [map, error, timedOut] : cases) {
    const auto result = GSDataErrorHelper::GetErrors(ParseJson(map), "1");
    EXPECT_THAT(result.Errors, testing::ElementsAre(error)) << map;
    EXPECT_EQ(result.TimedOut, timedOut) << map;
  }
  // A null map means that there was no error, unlike the empty array above, which yields a parse
  // error.
  EXPECT_TRUE(GSDataErrorHelper::GetErrors(nullptr, "1").Errors.empty());
}

TEST(GSResponse, CarriesEverySharedPayloadUnderItsWireName) {
  // One payload of each shared kind goes through a read and a write. The result must equal the
  // input text, so a field that is read but not written back, or written under another key, fails
  // here.
  const Json json = ParseJson(R"({
    "levelData":{"newLevel":3,"noOfLevels":1,"isLevelCap":false,"nextLevelRequiredDelta":5,"nextLevelRequiredXP":900,
                 "rewards":{"sparks":10}},
    "dailyTaskUpdated":[],
    "generalTaskUpdated":[{"taskID":4,"progress":2,"isObjectiveComplete":true,"isTaskComplete":true}],
    "questObjectiveUpdated":[{"questID":1,"questLineID":2,"progress":3,"isObjectiveComplete":true,"isQuestComplete":true}],
    "questLineUpdated":true,
    "questStarsAwarded":{"stars":2,"questLineID":2,"questID":1,"level":0},
    "challengeStarsAwarded":{"stars":1,"challengeID":8},
    "calendarChallengeStarsStatusUpdate":{"stars":1,"calendarChallengeID":5,"currentStarsAwarded":2,
                                          "nextStageUnlockable":true,"previousStarsAwarded":3,"stageIndex":1},
    "balanceBefore":{"credits":5},"balanceAfter":{"credits":7},"dBalance":{"credits":2},
    "invUpdate":[{"type":"add","itemID":9,"level":1,"delta":2,"newCount":3}],
    "rewardsDelivered":[{"type":"energy","eventKey":"x","groupCounterName":"arena","count":3}],
    "dropTableDetails":{"groupCounterName":"arena","usesLeft":4,"usesPerDay":5,"resets":1,"lastReset":2,"lastUse":3}})");
  const auto response = FromJson<RegisterPlayerResponse>(json);
  EXPECT_EQ(WriteJson(ToJson(response)), WriteJson(json));
  // Stars() gives 3 although the "stars" field on the wire is 1, so the two must not be taken for
  // the same number.
  EXPECT_EQ(response.CalendarChallengeStarsAwarded->Stars(), 3);
  EXPECT_EQ(response.DeltaBalance->Credits(), 2);

  // Payloads that were absent stay absent: an empty response writes no keys, not even nulls.
  EXPECT_EQ(ToJsonText(FromJsonText<GSResponse>("{}")), "{}");
}

TEST(PlayerAccount, NamesEachOverviewAfterItsKey) {
  // The instances form a map here and carry no id of their own, so each overview must take its
  // Instance from its key. The activeInstance "b" then selects the second entry.
  const auto response =
      FromJsonText<GetAccountDetailsResponse>(R"({"playerAccount":{"playerID":"p","activeInstance":"b",
    "playerDoc":{"playerEmail":{"status":"VERIFIED"},"accountSettings":{"volumeSFX":20}},
    "playerInstances":{"a":{"displayName":"One"},"b":{"displayName":"Two","teams":{"teamList":[{"teamTag":"T"}]}}}}})");
  const PlayerAccount& account = *response.PlayerAccount;
  // This one is an assertion that stops the test, because the lines below dereference the pointer.
  ASSERT_NE(account.CurrentInstance(), nullptr);
  EXPECT_EQ(account.CurrentInstance()->Instance, "b");
  EXPECT_EQ(account.CurrentInstance()->Team->Tag(), "T");
  EXPECT_TRUE(account.PlayerDocument.PlayerEmail->IsVerified());
  EXPECT_EQ(account.PlayerDocument.AccountSettings->VolumeSFX(), 20);

  // In the list form there is no key to take the name from, and the entry's own instanceID
  // supplies it.
  const auto list = FromJsonText<GetPlayerInstancesResponse>(R"({"playerInstances":[{"instanceID":"a"}]})");
  EXPECT_EQ(list.PlayerInstances.at(0).Instance, "a");
}

TEST(AccountSettings, IgnoresTheVersionWhenComparingAndOlderCopiesWhenUpdating) {
  auto settings = app::AccountSettings::Default("english");
  auto other = settings;
  // From here on the two copies differ in version, and the comparison must not notice it.
  settings.SetVersion(2);
  // The value is stored as text on purpose: "50" must compare equal to the default volume and not
  // count as a change.
  other["volumeMusic"] = "50";
  EXPECT_FALSE(settings.WasModified(other));

  other.SetVolumeMusic(10);
  EXPECT_TRUE(settings.WasModified(other));
  // The incoming copy has the older version, so its volume of 10 is refused and 50 stays. Once
  // both are at version 2 the same update is taken, so an equal version is enough.
  settings.Update(other);
  EXPECT_EQ(settings.VolumeMusic(), 50);
  other.SetVersion(2);
  settings.Update(other);
  EXPECT_EQ(settings.VolumeMusic(), 10);
}

TEST(SignInAnswer, ReadsItsScriptDataOrSaysWhyNot) {
  const auto read = [](const char* json) {
    return KelmarAuthenticationResponse(AuthenticationResponse{.ScriptData = ParseJson(json)});
  };
  // Only part of the data is given. What is missing reads as a negative: IsRegistered() is false,
  // and the chat ban is inactive while the login ban is active.
  const auto custom = read(R"({"metaList":{"Grids":5},"playerFlags":{"accountCreated":true},
    "featureSettings":{"arena":{"minLevel":4}},"IsLoginBanned":{"status":true,"expDate":9}})")
                          .CustomAuthenticationResponse.value();
  EXPECT_EQ(custom.MetaList->at("Grids"), 5);
  EXPECT_TRUE(custom.PlayerFlags->AccountCreated());
  EXPECT_FALSE(custom.PlayerFlags->IsRegistered());
  EXPECT_EQ(custom.FeatureSettings->at("arena").MinimumLevel, 4);
  EXPECT_TRUE(custom.IsLoginBanned.IsActive);
  EXPECT_FALSE(custom.IsChatBanned.IsActive);

  // Null script data is fatal. A metaList of the wrong kind is not, but it leaves no custom
  // response, so a caller has to check for both outcomes.
  EXPECT_TRUE(read("null").HadFatalException);
  EXPECT_FALSE(read(R"({"metaList":3})").HadFatalException);
  EXPECT_FALSE(read(R"({"metaList":3})").CustomAuthenticationResponse);
}

TEST(ServiceResponses, ReadSyncStatusesAndServers) {
  // The error logs are read but not written back, and the missing docsUpdated list comes out as an
  // empty array.
  const auto sync =
      FromJsonText<SyncMetasResponse>(R"({"syncLogs":{"Grids":{"metaCollection":"Grids","currentVersion":3,
    "errorLogs":{"errors":["e"]},"docs":{"docsAdded":[{"gridID":1}],"docsDeleted":["a"]}}}})");
  const data::SyncStatus& status = sync.SyncLogs->at("Grids");
  EXPECT_THAT(status.ErrorLogs->Codes, testing::ElementsAre("e"));
  EXPECT_EQ(ToJsonText(status), R"({"metaCollection":"Grids","currentVersion":3,"docs":{"docsUpdated":[],)"
                                R"("docsAdded":[{"gridID":1}],"docsDeleted":["a"]}})");

  // The shard fields feed Id and DisplayName. Tags, which the segment lacks, stay unset instead of
  // becoming an empty value.
  const auto servers = FromJsonText<GetInstanceSegmentsResponse>(
      R"({"instance_segments":[{"instanceID":"i","shardId":2,"shardName":"N"}],"instance_metaData":[{"size":7}]})");
  EXPECT_EQ(servers.Segments.at(0).Id, 2);
  EXPECT_EQ(servers.Segments.at(0).DisplayName, "N");
  EXPECT_FALSE(servers.Segments.at(0).Tags);
  EXPECT_EQ(servers.MetaData.at(0).Size, 7);
}

TEST(SyncPlayerStateResponse, ReadsEveryPartOfTheNewDay) {
  // Several parts are empty objects, which must still count as present: the checks on them below
  // ask only whether the part exists.
  const auto state =
      FromJsonText<SyncPlayerStateResponse>(R"({"characterData":{"level":2},"generalTasks":{},"dailyTasks":{},
    "challenges":[{}],"metaList":{},"secsToInstanceReset":60,"calendarChallenges":{},"featureSettings":{}})");
  EXPECT_EQ(state.CharacterData->Level, 2);
  EXPECT_EQ(state.SecondsToInstanceReset, 60);
  EXPECT_EQ(state.DailyChallenges.size(), 1u);
  EXPECT_TRUE(state.GeneralTasksData && state.DailyTasks && state.CalendarChallengeDetails);
  EXPECT_TRUE(state.MetaList && state.FeatureSettings);
}

TEST(LevelRequirements, KindIsChosenByType) {
  // The "type" text picks the class of each row, so the list holds shared pointers to the base and
  // the casts below show which class was made.
  const auto rows = FromJsonText<std::vector<Shared<LevelRequirements>>>(
      R"([{"type":"level","level":2,"xpReq":50},{"type":"maxLevel","nextXPReq":99},{"type":"rewards"}])");
  EXPECT_EQ(rows[0]->Type(), "level");
  EXPECT_EQ(rows[0]->XpRequired, 50);
  EXPECT_EQ(rows[1].As<MaxLevelRequirements>()->NextXpRequired, 99);
  EXPECT_TRUE(rows[2].As<LevelingRewards>());
  // Reading straight into a concrete class bypasses that choice, and the object keeps its own type
  // whatever the JSON says.
  EXPECT_EQ(FromJsonText<MaxLevelRequirements>(R"({"type":"other"})").Type(), "maxLevel");
}

}  // namespace
}  // namespace corvane::backend
