/*
 * Plays clients against a backend in memory of one small world and checks how accounts are made,
 * named, registered, locked and banned. Requests go through a device or player: Ok expects success
 * and hands back the data, Refusal expects a failure and hands back its code. HasJson compares the
 * parts that are spelled out, so an answer may hold more than a test names. Time passes in the
 * tests through the backend's Clock, which they advance by hand to end locks and bans.
 */
#include "platform/files.h"
#include "server/small_world.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using platform::BackendRequest;
using test::HasJson;

// The address has a capital letter on purpose: later sign-ins spell it "ADA@" and "ada@" and must
// still find the account, while the database is searched for the spelling given here.
constexpr const char* Registration =
    R"({"email": "Ada@example.org", "newPassword": "Tr0ub4dor", "sendRegEmail": "true"})";

class Accounts : public testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so no test sees the accounts or the
  // clock of another.
  test::TestBackend _backend{test::SmallWorld()};
};

TEST_F(Accounts, ANewDeviceMakesAnAccountWithItsFirstCharacter) {
  auto& device = _backend.NewDevice();
  // The device has not signed in yet, so the request is refused before any account matters.
  EXPECT_EQ(device.Refusal("CREATE_ACCOUNT"), "Request not authorized");
  const Json first = device.SignIn();
  EXPECT_THAT(first,
              HasJson(R"({"playerFlags": {"accountCreated": false, "userNameSet": false, "isPlayerRegistered": false},
    "metaList": {"LevelRequirements": 5, "EventsCalender": 0, "Instances": null}, "IsLoginBanned": {"isActive": false},
    "featureSettings": {"salary": {"minLevel": 3, "isActive": true}}})"));
  // The match above names three of the entries; the count makes a lost or added one show up.
  EXPECT_EQ(first.at("metaList").as_object().size(), 25U);
  // Signed in, but still without an account: signing in alone does not create one.
  EXPECT_EQ(device.Refusal("GET_ACC_DATA"), "invalid-player-account");

  EXPECT_THAT(device.Ok("CREATE_ACCOUNT"),
              HasJson(R"({"featureSettings": {"arena": {"isActive": false}}, "rewardsDelivered": null})"));
  // The flag has turned since the first sign-in, while the name stays unset until the player
  // chooses one.
  EXPECT_THAT(device.SignIn(), HasJson(R"({"playerFlags": {"accountCreated": true, "userNameSet": false}})"));
  EXPECT_THAT(device.Ok("GET_ACC_DATA"), HasJson(R"({"playerAccount": {"activeInstance": "north",
    "playerDoc": {"activeInstance": "north", "playerEmail": null, "accountSettings": null},
    "playerInstances": {"north": {"playerLevel": 1, "maxLevel": 4, "nextLevelRequiredXP": 100, "balances": {"credits": 100}}}}})"));
  // 57600 seconds are 16 hours, so this value depends on the time of day at which the backend's
  // clock starts.
  EXPECT_THAT(device.Ok("GET_CHARACTER_DATA", R"({"instanceName": "north"})"), HasJson(R"({"secsToInstanceReset": 57600,
    "characterData": {"level": 1, "balances": {"credits": 100, "sparks": 0, "xp": 0},
                      "inventory": {"basic_items": [{"itemID": 7, "level": 1, "itemCount": 2}], "unique_items": []}}})"));
}

TEST_F(Accounts, BadRequestsAreRefused) {
  // Owns the name that the " tAKEN" case below collides with, once spaces and case are set aside.
  _backend.NewPlayer(R"({"state": "past-tutorial", "name": "Taken"})");
  auto& ada = _backend.NewPlayer();
  // Kept in a variable because the table below stores just a pointer to its text.
  const std::string largeSettings = R"({"SETTINGS": {"a": ")" + std::string(5000, 'x') + "\"}}";
  // Each row is an event, its attributes and the expected code. Names are trimmed before they are
  // measured: "  Al  " counts as two characters and is too short, while "Fourteen Chars" has 14
  // and is too long. The order matters for the settings: GET_SETTINGS follows the refused
  // SET_SETTINGS and so shows that nothing of it was stored. Of the two refused passwords, one
  // lacks a capital letter and the other has just seven characters.
  const std::array<const char*, 3> cases[] = {
      {"NO_SUCH_EVENT", "{}", "invalid-action"},
      {"SET_PLAYERNAME", "{}", "client-invalid-data-submitted"},
      {"SET_PLAYERNAME", R"({"newPlayerName": ["Ada"]})", "client-invalid-data-submitted"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "  Al  "})", "userName-short"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "Fourteen Chars"})", "userName-long"},
      {"SET_PLAYERNAME", R"({"newPlayerName": " tAKEN"})", "userName-exists"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "<size=99>"})", "invalid-userName"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "Two\nlines"})", "invalid-userName"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "Ada \ud83d\ude00"})", "invalid-userName"},
      {"SET_PLAYERNAME", R"({"newPlayerName": "Ade\u0301le"})", "invalid-userName"},
      {"CREATE_CHARACTER", R"({"characterName": "Ada\u2605", "instanceID": "south"})", "invalid-userName"},
      {"CREATE_CHARACTER", R"({"characterName": "Ada", "instanceID": "west"})", "invalid-instanceID"},
      {"CREATE_CHARACTER", R"({"characterName": "A", "instanceID": "south"})", "userName-short"},
      {"GET_CHARACTER_DATA", R"({"instanceName": "south"})", "invalid-instanceID"},
      {"REGISTER_PLAYER", R"({"email": "ada@example", "newPassword": "Tr0ub4dor"})", "invalid-email"},
      {"REGISTER_PLAYER", R"({"email": "ada@example.org", "newPassword": "tr0ub4dor"})", "password-rules"},
      {"REGISTER_PLAYER", R"({"email": "ada@example.org", "newPassword": "Tr0ub4d"})", "password-rules"},
      {"RESET_PASSWORD", R"({"email": "ada@example.org"})", "mail-unavailable"},
      {"SET_SETTINGS", largeSettings.c_str(), "client-invalid-data-submitted"},
      {"GET_SETTINGS", "{}", "missing-account-settings"},
      {"GET_BALANCE", R"({"currency_type": "GOLD"})", "invalid-currency-type"},
      {"SYNC_METAS", R"({"metaList": {}})", "client-invalid-data-submitted"}};
  for (const auto& [event, attributes, code] : cases)
    EXPECT_EQ(ada.Refusal(event, attributes), code) << event << attributes;
  // A version needs four parts that are numbers and not negative: the first has two parts, the
  // second a negative one and the third a letter.
  for (const char* version : {"1.0", "1.0.-1.0", "1.0.0.x"}) {
    EXPECT_THAT(*ada.Send(BackendRequest::DeviceSignIn({{"clientVersion", version}})).Errors,
                HasJson(R"({"error": "invalid-client-version"})"))
        << version;
  }
}

TEST_F(Accounts, TheSignInNamesTheOldestGameAndPackagesThatTheBackendServes) {
  // Without a least version in the options the sign-in leaves the field out altogether.
  EXPECT_FALSE(_backend.NewDevice().SignIn().as_object().contains("androidVersion"));
  auto options = test::SmallWorld();
  // The one client version is reported for both Android and iOS, and the package version beside
  // it.
  options.Least = {.Client = "1.2.0.0", .Packages = 3};
  test::TestBackend strict(options);
  EXPECT_THAT(strict.NewDevice().SignIn(),
              HasJson(R"({"androidVersion": "1.2.0.0", "iosVersion": "1.2.0.0", "packageVersion": 3})"));
}

TEST_F(Accounts, ARenameFreesTheOldName) {
  auto& ada = _backend.NewPlayer(R"({"state": "past-tutorial", "name": "Ada"})");
  // The spaces around the name are dropped. What remains has 13 characters but 17 bytes in UTF-8,
  // so the length limit must count characters.
  EXPECT_THAT(ada.Ok("SET_PLAYERNAME", R"({"newPlayerName": " Ädälgünde Öhm "})"),
              HasJson(R"({"username-updated": true, "characterName": "Ädälgünde Öhm"})"));
  // Only the case changes, so the name collides with the player's own; that must not be refused as
  // taken.
  ada.Ok("SET_PLAYERNAME", R"({"newPlayerName": "ädälgünde öhm"})");
  // Succeeds only if the rename above has released "Ada".
  _backend.NewPlayer().Ok("SET_PLAYERNAME", R"({"newPlayerName": "Ada"})");
}

TEST_F(Accounts, EachInstanceHasACharacterOfItsOwn) {
  auto& ada = _backend.NewPlayer(R"({"state": "rich", "name": "Ada"})");
  EXPECT_THAT(ada.Ok("CREATE_CHARACTER", R"({"characterName": "Bea", "instanceID": "south"})"),
              HasJson(R"({"balanceAfter": null})"));
  // The new character is the active one now: the balance is its starting 100 and not the 5000100
  // of the rich character in the north.
  EXPECT_THAT(ada.Ok("GET_BALANCE", R"({"currency_type": "CREDITS"})"), HasJson(R"({"balance": {"credits": 100}})"));
  // The north already has a character, so this switches back to it. The name "Other" is not used;
  // the list below still says "Ada".
  ada.Ok("CREATE_CHARACTER", R"({"characterName": "Other", "instanceID": "north"})");
  EXPECT_THAT(ada.Ok("GET_ACC_DATA"), HasJson(R"({"playerAccount": {"activeInstance": "north"}})"));
  EXPECT_THAT(ada.Ok("GET_PLAYER_INSTANCES"), HasJson(R"({"playerInstances": [
    {"instanceID": "north", "displayName": "Ada", "balances": {"credits": 5000100}}, {"instanceID": "south", "displayName": "Bea"}]})"));

  // With Ada the north has room for two of the three newcomers (3 of 3); the last goes south and
  // joins Bea there, which makes two.
  for (int i = 0; i < 3; ++i) _backend.NewPlayer();
  EXPECT_THAT(ada.Ok("GET_INSTANCE_SEGMENTS"), HasJson(R"({"instance_metaData": [{"segment": "eu", "size": 2}],
    "instance_segments": [{"shardName": "North", "currentPlayers": 3, "maxPlayers": 3}, {"currentPlayers": 2}]})"));
}

TEST_F(Accounts, RegisteringMovesTheAccountFromTheDeviceToTheLogin) {
  auto& ada = _backend.NewPlayer(R"({"state": "past-tutorial", "name": "Ada"})");
  const std::string playerId = ada.Link.UserId();
  ada.Ok("SET_SETTINGS", R"({"SETTINGS": {"language": "German", "version": 2}})");
  ada.Ok("REGISTER_PLAYER", Registration);
  EXPECT_EQ(ada.TakePushes("playerRegistered").size(), 1U);
  EXPECT_EQ(ada.Refusal("REGISTER_PLAYER", Registration), "player-already-registered");
  EXPECT_EQ(_backend.NewPlayer().Refusal("REGISTER_PLAYER", Registration), "email-already-registered");
  // The device no longer leads to the account, so signing in from it starts again without one.
  EXPECT_THAT(ada.SignIn(), HasJson(R"({"playerFlags": {"accountCreated": false}})"));

  auto& elsewhere = _backend.NewDevice();
  const auto answer = elsewhere.SignIn("ADA@example.org", "Tr0ub4dor");
  // The same id on another device proves that the account moved and was not copied into a new one;
  // the settings below came with it.
  EXPECT_EQ(answer.UserId, playerId);
  EXPECT_EQ(answer.DisplayName, "Ada");
  EXPECT_THAT(*answer.ScriptData, HasJson(R"({"playerFlags": {"isPlayerRegistered": true, "userNameSet": true}})"));
  EXPECT_THAT(elsewhere.Ok("GET_SETTINGS"), HasJson(R"({"accountSettings": {"language": "German", "version": 2}})"));

  // SQLite may still hold recent writes in the write-ahead log, so both files are searched.
  // Finding the address shows that the search works, which gives the absence of the password and
  // the device id its meaning.
  const std::string stored =
      *platform::ReadFile(_backend.Folder / "backend.db") + *platform::ReadFile(_backend.Folder / "backend.db-wal");
  EXPECT_TRUE(stored.contains("Ada@example.org"));
  EXPECT_FALSE(stored.contains("Tr0ub4dor") || stored.contains(ada.Link.DeviceId()));
}

TEST_F(Accounts, RepeatedFailuresLockTheLoginForAWhile) {
  _backend.NewPlayer().Ok("REGISTER_PLAYER", Registration);
  auto& guesser = _backend.NewDevice();
  // An unknown address is answered just like a wrong password.
  EXPECT_EQ(guesser.SignIn("nobody@example.org", "Guess123").Errors->at("DETAILS"), "UNRECOGNISED");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(guesser.SignIn("ada@example.org", "Guess123").Errors->at("DETAILS"), "UNRECOGNISED");
  // After five wrong guesses even the right password is turned away, and the device stays
  // unauthenticated.
  EXPECT_EQ(guesser.SignIn("ada@example.org", "Tr0ub4dor").Errors->at("DETAILS"), "LOCKED");
  EXPECT_FALSE(guesser.Link.IsAuthenticated());
  // The lock has ended once 15 minutes have passed, without any other step.
  _backend.Clock.Advance(15min);
  EXPECT_FALSE(guesser.SignIn("ada@example.org", "Tr0ub4dor").HasErrors());
}

TEST_F(Accounts, ALoginBanIsToldAndEnforcedUntilItEnds) {
  auto& ada = _backend.NewPlayer();
  ada.Ok("ban", R"({"type": "login", "hours": 2})");
  EXPECT_THAT(ada.TakePushes("BanMessage").at(0).Data, HasJson(R"({"type": "login", "isActive": true})"));
  // A banned player can still sign in and is told of the ban there; it is the requests after it
  // that are refused.
  EXPECT_THAT(ada.SignIn(), HasJson(R"({"IsLoginBanned": {"isActive": true}, "IsChatBanned": {"isActive": false}})"));
  EXPECT_EQ(ada.Refusal("GET_ACC_DATA"), "Request not authorized");
  // The ban lasts two hours and is over at exactly that point. The next request works without a
  // new sign-in.
  _backend.Clock.Advance(2h);
  ada.Ok("GET_ACC_DATA");
}

TEST_F(Accounts, CollectionsAreSentWholeOrNotAtAll) {
  auto& ada = _backend.NewPlayer();
  const auto sync = [&](const char* name, int version, bool force) {
    // Doubled braces are how fmt writes a literal brace; the three single pairs take the name, the
    // version and the flag.
    const auto asked = fmt::format(
        R"({{"metaList": [{{"collectionName": "{}", "localVersion": {}, "forceSync": {}}}]}})", name, version, force);
    return ada.Ok("SYNC_METAS", asked).at("syncLogs").at(name);
  };
  // The backend holds version 5. An unknown (-1), older (4) or newer (6) local version gets the
  // whole collection, and so does a matching one when it is forced.
  for (const auto& [version, force] : {std::pair(-1, true), {4, false}, {6, false}, {5, true}}) {
    EXPECT_THAT(sync("LevelRequirements", version, force),
                HasJson(R"({"metaCollection": "LevelRequirements", "currentVersion": 5,
      "forceSync": true, "errorLogs": null, "docs": {"docsAdded": [{"_id": {"$oid": "1"}}, {}, {}, {"nextXPReq": 900}]}})"));
  }
  EXPECT_THAT(sync("LevelRequirements", 5, false),
              HasJson(R"({"currentVersion": 5, "forceSync": false, "docs": {"docsAdded": []}})"));
  // An unknown collection does not fail the request: Ok still succeeds and the error stands in
  // that collection's own entry.
  EXPECT_THAT(sync("StartingRewards", -1, true),
              HasJson(R"({"docs": null, "errorLogs": {"errors": ["unknown-collection"]}})"));
}

}  // namespace
}  // namespace corvane::server
