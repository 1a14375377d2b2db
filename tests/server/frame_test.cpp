/*
 * Drives a small server world through its test client to check the rules that requests share: how
 * payments and grants reach the answer, how a failed request is undone, and how levels, feature
 * gates, daily resets and ticks behave. AddTestArea registers the events and hooks that the Frame
 * tests send or trigger, and Buy makes its changes before its points of failure, so a refusal has
 * something to undo. Tally is the state they share, kept for a player as counters and under fresh
 * ids in the instance as receipts. Time passes when a test advances the simulated clock.
 */
#include "server/frame/database.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/small_world.h"
#include "support/log_capture.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using test::HasJson;

struct Tally {
  static constexpr std::string_view Kind = "Tally";

  int Resets = 0;
  int Ticks = 0;

  // These names become the members the tests look for, as in "tally": {"resets": 1}, so renaming
  // one breaks those expectations.
  static void Describe(Fields<Tally>& f) {
    f("resets", &Tally::Resets);
    f("ticks", &Tally::Ticks);
  }
};

/// Changes a little of everything, and then ends as it is told to.
void Buy(Request& request) {
  Player& player = request.GetPlayer();
  player.Pay("credits", 30);
  player.GrantItem(8);
  // A fresh id makes a new entry for each purchase, so the number of keys replied below counts the
  // purchases that were kept.
  player.Instance().Get<Tally>(request.NewId());
  request.Push(player.Id(), "productUpdate");
  request.Reply("roll", request.GetRandom().HexDigits(16));
  // Both throws come after the payment, the grant, the push and the dice roll, so a test can see
  // whether those are undone.
  if (request.Flag("crash")) throw std::runtime_error("a fault");
  if (request.Flag("full")) throw DiskFull("database or disk is full");
  // Asking for 3 parts fails here for lack of item 7, when the 30 credits are already paid. The
  // range from 1 to 5 refuses 0 as bad data instead.
  player.State<Inventory>().Remove(7, 1, request.Int("parts", 1, 5));
  request.Reply("receipts", player.Instance().Keys<Tally>().size());
}

void AddTestArea(Registry& area) {
  area.Event("BUY", &Buy);
  // With empty handlers, a refusal of these three events can come from the feature gate and not
  // from the event itself.
  area.Event("CLAIM", [](Request&) {}, {.Feature = "salary"});
  area.Event("FIGHT", [](Request&) {}, {.Feature = "arena"});
  area.Event("UNLISTED", [](Request&) {}, {.Feature = "source"});
  // The plus turns the lambda into a plain function pointer. The type of its second parameter is
  // what says which happening the hook is for.
  area.On(+[](Request&, const DailyReset& reset) {
    ++reset.Who.State<Tally>().Resets;
    reset.Who.GrantCurrency("sparks", 1);
  });
  area.On(+[](Request& request, const PlayerStateWanted& sync) { request.Reply("tally", sync.Who.State<Tally>()); });
  area.On(+[](Request& request, const CurrencyChanged& change) { request.Append("dailyTaskUpdated", change.Delta); });
  // The hook changes the reward before it is reported: an energy reward granted with a count of 1
  // is delivered as 11.
  area.On(+[](Request&, const GrantingReward& grant) {
    if (const auto energy = grant.What.As<items::EnergyReward>()) {
      energy->Count += 10;
      grant.Applied = true;
    }
  });
}

class Frame : public testing::Test {
 protected:
  Json GrantXp(int amount) {
    return _ada.Ok(
        "grant", fmt::format(R"({{"rewards": [{{"type": "currency", "currencyType": "XP", "amount": {}}}]}})", amount));
  }

  test::LogCapture _log;
  test::TestBackend _backend{test::SmallWorld(&AddTestArea)};
  // This refers to a client obtained from _backend, so it must be declared after it: members are
  // initialised in the order of their declaration.
  test::TestClient& _ada = _backend.NewPlayer();
};

TEST_F(Frame, PayingAndGrantingFillTheCommonMembers) {
  // Credits fall from 100 to 70, and the CurrencyChanged hook appends the -30. The xp did not
  // move, so it stands in both balances but is null in dBalance.
  EXPECT_THAT(_ada.Ok("BUY", R"({"parts": 2})"),
              HasJson(R"({"receipts": 1, "levelData": null, "dailyTaskUpdated": [-30],
    "balanceBefore": {"credits": 100, "xp": 0}, "balanceAfter": {"credits": 70, "xp": 0}, "dBalance": {"credits": -30, "xp": null},
    "rewardsDelivered": [{"type": "item", "itemID": 8, "itemCount": 1, "level": 1}]})"));
  EXPECT_THAT(_ada.Ok("inspect"), HasJson(R"({"items": [{"itemID": 8, "itemCount": 1}], "dBalance": null})"));
  EXPECT_EQ(_ada.TakePushes("productUpdate").size(), 1U);
  EXPECT_THAT(_ada.Ok("grant", R"({"rewards": [{"type": "energy", "count": 1}]})"),
              HasJson(R"({"rewardsDelivered": [{"count": 11}]})"));
}

TEST_F(Frame, ARefusedOrFailedRequestChangesNothing) {
  const Json before = _ada.Ok("inspect");
  EXPECT_EQ(_ada.Refusal("BUY", R"({"parts": 3})"), "insufficient-balance");
  EXPECT_EQ(_ada.Refusal("BUY", R"({"parts": 0})"), "client-invalid-data-submitted");
  // 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32 bits before the range
  // check.
  EXPECT_EQ(_ada.Refusal("BUY", R"({"parts": 4294967297})"), "client-invalid-data-submitted");
  // The credit alone could be paid, so the unchanged state below also shows that a price is not
  // taken in part.
  EXPECT_EQ(_ada.Refusal("pay", R"({"price": {"credits": 1, "sparks": 1}})"), "insufficient-balance");
  EXPECT_EQ(_ada.Refusal("pay", R"({"price": {"credits": -1}})"), "client-invalid-data-submitted");
  EXPECT_EQ(_ada.Refusal("BUY", R"({"crash": "true"})"), "operation-error");
  EXPECT_EQ(_ada.Refusal("BUY", R"({"full": "true"})"), "disk-full");
  // Of the refusals above, the thrown runtime_error alone is logged as an error; the full disk and
  // the ordinary refusals are not.
  EXPECT_THAT(_log.Texts(LogType::Error), testing::ElementsAre("Backend: BUY failed: a fault"));
  EXPECT_EQ(_ada.Ok("inspect"), before);
  EXPECT_TRUE(_ada.TakePushes("productUpdate").empty());

  // Not even the dice have moved: a backend that saw no refusal rolls the same.
  test::TestBackend twin(test::SmallWorld(&AddTestArea));
  const Json bought = _ada.Ok("BUY", R"({"parts": 1})");
  EXPECT_EQ(bought, twin.NewPlayer().Ok("BUY", R"({"parts": 1})"));
  // A further purchase rolls something else, so the equality above does not come from a constant
  // roll.
  EXPECT_NE(bought.at("roll"), _ada.Ok("BUY", R"({"parts": 1})").at("roll"));
}

TEST_F(Frame, ExperienceClimbsLevelsWithTheirRewardsUpToTheCap) {
  EXPECT_THAT(GrantXp(99), HasJson(R"({"levelData": null, "dBalance": {"xp": 99}})"));
  // 99 + 151 = 250 xp passes two levels in one grant. Their sparks, 5 and 7, are summed to 12 in
  // levelData but delivered as separate rewards after the xp itself.
  EXPECT_THAT(GrantXp(151), HasJson(R"({"balanceAfter": {"xp": 250, "sparks": 12},
    "levelData": {"newLevel": 3, "noOfLevels": 2, "isLevelCap": false, "nextLevelRequiredXP": 500, "rewards": {"sparks": 12}},
    "rewardsDelivered": [{"amount": 151}, {"amount": 5, "eventKey": "levelUp"}, {"amount": 7}, {"itemID": 9, "eventKey": "levelUp"}]})"));
  // The surplus is dropped: 250 + 100000 is held at 900, the cap, and the single point granted
  // next changes nothing.
  EXPECT_THAT(
      GrantXp(100000),
      HasJson(
          R"({"balanceAfter": {"xp": 900}, "levelData": {"newLevel": 4, "isLevelCap": true, "nextLevelRequiredXP": 900}})"));
  EXPECT_THAT(GrantXp(1), HasJson(R"({"levelData": null, "balanceAfter": {"xp": 900}})"));
}

TEST_F(Frame, FeatureGatesHoldOnTheBackendToo) {
  for (const char* event : {"CLAIM", "FIGHT", "UNLISTED"}) EXPECT_EQ(_ada.Refusal(event), "featureDisabled");
  // Level 3 opens "salary" alone; the other two features stay shut whatever was gained.
  _ada.Ok("raise-level", R"({"level": 3})");
  _ada.Ok("CLAIM");
  for (const char* event : {"FIGHT", "UNLISTED"}) EXPECT_EQ(_ada.Refusal(event), "featureDisabled");
}

TEST_F(Frame, TheDailyResetComesOnceAtTheInstancesHour) {
  // The reset is due 16 hours after the clock's start, so this stops 60 seconds short of it.
  _backend.Clock.Advance(16h - 1min);
  EXPECT_THAT(_ada.Ok("SYNC_PLAYER_STATE"), HasJson(R"({"tally": {"resets": 0}, "secsToInstanceReset": 60})"));
  EXPECT_TRUE(_ada.TakePushes("instanceResetTime").empty());

  _backend.Clock.Advance(1min);
  EXPECT_EQ(_ada.TakePushes("instanceResetTime").size(), 1U);
  // The reset hook granted one spark, which shows in the balance. It is not reported as a reward
  // or a currency change of this request, so both members stay null.
  EXPECT_THAT(_ada.Ok("SYNC_PLAYER_STATE"), HasJson(R"({"tally": {"resets": 1}, "secsToInstanceReset": 86400,
    "characterData": {"balances": {"sparks": 1}}, "metaList": {"LevelRequirements": 5}, "featureSettings": {"salary": {}},
    "rewardsDelivered": null, "dailyTaskUpdated": null})"));

  // Days missed are not made up one by one: forty of them give one push and raise the count from 1
  // to 2.
  _backend.Clock.Advance(std::chrono::days(40));
  EXPECT_EQ(_ada.TakePushes("instanceResetTime").size(), 1U);
  EXPECT_THAT(_ada.Ok("SYNC_PLAYER_STATE"), HasJson(R"({"tally": {"resets": 2}})"));
  EXPECT_TRUE(_ada.TakePushes("instanceResetTime").empty());
}

TEST(PlayerTicks, ReachConnectedPlayersEveryFewSeconds) {
  test::TestBackend backend(test::SmallWorld([](Registry& area) {
    area.On(+[](Request& request, const PlayerTick& tick) {
      request.Push(tick.Who.Id(), "tick", {{"n", ++tick.Who.State<Tally>().Ticks}});
    });
  }));
  auto& ada = backend.NewPlayer();
  // The clock moves after each Update, so the updates run at seconds 0 to 11. The last push
  // carries 3, so ticks come seconds apart and not with every Update.
  for (int second = 0; second < 12; ++second, backend.Clock.Advance(1s)) ada.Link.Update();
  EXPECT_EQ(ada.TakePushes("tick").back().Data.at("n"), 3);
}

TEST(Operations, AreOutOfAPlayersReachButCanPrepareTheirAccount) {
  SimulatedClock clock;
  // Declared before the server that stores its data here, so the folder is destroyed after it.
  const platform::TemporaryFolder folder;
  auto options = test::SmallWorld();
  options.DataFolder = folder.Path();
  const auto server = std::make_shared<Server>(clock, options);
  test::TestClient ada(clock, server, "the-device-of-a-journey");
  // The operation runs before the device has ever signed in, so it has to create the account that
  // the sign-in below then finds.
  EXPECT_FALSE(server->RunOperation("prepare", {{"state", "level-cap"}}, ada.Link.DeviceId()).HasErrors());

  EXPECT_THAT(ada.SignIn(), HasJson(R"({"playerFlags": {"accountCreated": true, "userNameSet": true}})"));
  // This client talks to a plain Server, where an operation's name is no valid event. The same
  // operation succeeds when the server runs it itself.
  EXPECT_EQ(ada.Refusal("inspect"), "invalid-action");
  EXPECT_THAT(*server->RunOperation("inspect", {}, ada.Link.DeviceId()).ScriptData, HasJson(R"({"level": 4})"));
}

}  // namespace
}  // namespace corvane::server
