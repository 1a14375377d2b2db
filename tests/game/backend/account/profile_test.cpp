/*
 * Follows a player's level, experience, balances and rewards from backend answers to the popups
 * and signals that show them. Most tests feed an answer straight into the transaction controller
 * and then read the character or the reward popup that results. Prices, text parameters and
 * character creation are tested on the same loaded account. The last tests cover the state sync:
 * when it may run again, what an empty answer does, and the order in which its parts are handed
 * out.
 */
#include "game/backend/account/account_fixture.h"
#include "game/backend/account/player_state_sync_controller.h"
#include "game/backend/account/transaction_controller.h"
#include "game/backend/model/level_table.h"
#include "game/battle/playback/outcome_reward_signal.h"
#include "game/economy/model/balance_signals.h"
#include "game/economy/shop/shop_redirect_popup_signal.h"

namespace corvane::backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test with the account already loaded: level 2, 130 experience and 500 credits. The
// level table is still empty then; a test that needs it calls `AddLevels`.
class ProfileTest : public test::AccountFixture {
 protected:
  // The members below are initialised before this body runs, so the transaction controller already
  // exists when the account's answers arrive.
  ProfileTest() { LoadAccount(); }

  void AddLevels() {
    // The figures are totals since level 1, so the levels span 100, 150 and 200 experience. Level
    // 4 is the last row and has no span of its own.
    for (const auto& [level, xp] : {std::pair{1, 0}, {2, 100}, {3, 250}, {4, 450}}) levels.Add(level, xp);
  }

  // Skips the backend: the answer is applied before this returns, with no frames to run.
  void Process(std::string_view answer) { transactions->ProcessResponse(FromJson<GSResponse>(ParseJson(answer))); }

  // Shows the rewards gathered so far and returns the popup's signal. Showing does not empty the
  // cache, so a test may call this repeatedly; the popup's `CloseCallback` does that. Throws if no
  // signal was sent.
  economy::RewardPopupSignal Outcome() {
    const test::Heard<battle::OutcomeRewardSignal> popups(bus);
    transactions->ShowAndDisposeCachedRewardsOutcome(true, {});
    return popups.All.at(0);
  }

  // Writes an item as "7x3" and a currency as "credits 15". A reward has to be one of these two
  // kinds, because whatever is not an item is read as a currency.
  static std::vector<std::string> Described(const std::vector<Shared<items::Reward>>& rewards) {
    std::vector<std::string> texts;
    for (const auto& reward : rewards) {
      const auto currency = reward.As<items::CurrencyReward>();
      const auto item = reward.As<items::ItemReward>();
      texts.push_back(item ? fmt::format("{}x{}", item->Id, item->Count)
                           : fmt::format("{} {}", currency->CurrencyString, currency->Amount));
    }
    return texts;
  }

  ICharacterController& character = Get<ICharacterController>();
  Ref<TransactionController> transactions = container->Adopt(container->Instantiate<TransactionController>());
};

// Gaining 150 lifts the total from 130 to 280, past the 250 that level 3 needs and short of the
// 450 for level 4.
constexpr std::string_view LevelUp = R"({"balanceBefore": {"xp": 130}, "balanceAfter": {"xp": 280},
    "dBalance": {"xp": 150}, "levelData": {"newLevel": 3, "nextLevelRequiredXP": 450}})";

TEST_F(ProfileTest, LevelFiguresFollowTheTableAndAreZeroWithoutTheirDocument) {
  // Without the table there is no level start to subtract, so the raw total is shown.
  EXPECT_EQ(character.Xp(), 130);
  EXPECT_EQ(character.NextLevelRequiredXp(), 0);
  AddLevels();
  // Level 2 starts at 100 and level 3 at 250: 130 - 100 = 30 gained out of 250 - 100 = 150. The
  // level before spans 100 - 0.
  EXPECT_EQ(character.Xp(), 30);
  EXPECT_EQ(character.NextLevelRequiredXp(), 150);
  EXPECT_EQ(character.PreviousLevelXpRange(), 100);

  // Level 4 has no following row and level 10 is the account's maximum, so neither has a next
  // requirement.
  character.SetLevelUp({.NewLevel = 4});
  EXPECT_EQ(character.NextLevelRequiredXp(), 0);
  character.SetLevelUp({.NewLevel = 10});
  EXPECT_EQ(character.NextLevelRequiredXp(), 0);

  const auto cap = MakeShared<MaxLevelRequirements>();
  cap->XpRequired = 900;
  cap->NextXpRequired = 1200;
  // At the cap the document itself carries both ends of the span: 1200 - 900 = 300.
  EXPECT_EQ(LevelTable({cap}).SpanOf(10, 10), 300);
}

TEST_F(ProfileTest, ALevelUpIsMeasuredAgainstTheNewLevel) {
  AddLevels();
  Process(LevelUp);
  EXPECT_EQ(character.Level(), 3);
  // Measured from the start of level 3: 280 - 250 = 30, out of 450 - 250 = 200. Against the old
  // level 2 it would be 180 out of 150.
  EXPECT_EQ(Outcome().XpChangePayload->NewXpValue, 30);
  EXPECT_EQ(Outcome().XpChangePayload->NewNextLevelXpValue, 200);
}

TEST_F(ProfileTest, ALevelUpWithoutItsDocumentIsStillApplied) {
  Process(LevelUp);
  // The level and the gain come from the answer itself; the table matters just for the figures
  // within a level.
  EXPECT_EQ(character.Level(), 3);
  EXPECT_EQ(character.Balances().Experience(), 280);
  EXPECT_EQ(Outcome().XpChangePayload->AddedXpValue, 150);
}

TEST_F(ProfileTest, AReloadDoesNotBringBackTheLevelOfTheSignIn) {
  // Asks for the character again. The level 5 of this answer must win over the level 2 that came
  // with the sign-in.
  character.Update();
  Answer(R"({"characterData": {"level": 5}, "secsToInstanceReset": 600})");
  EXPECT_EQ(character.Level(), 5);
}

// An answer without experience forgets the last change, unless rewards still wait to be shown: a battle's
// experience then stays in its popup, and a quest's that follows it adds to it.
TEST_F(ProfileTest, TheExperienceChangeFollowsTheAnswersWhoseRewardsItShows) {
  // Builds an answer whose balances agree: `answer(150, 40, true)` goes from 150 to 190 with a
  // gain of 40, and delivers one item. Doubled braces are literal ones for `fmt`.
  const auto answer = [](int xpBefore, int gained, bool rewarded) {
    return fmt::format(
        R"({{"balanceBefore": {{"xp": {0}}}, "balanceAfter": {{"xp": {1}}}, "dBalance": {{"xp": {2}}}{3}}})", xpBefore,
        xpBefore + gained, gained,
        rewarded ? R"(, "rewardsDelivered": [{"type": "item", "itemID": 7, "itemCount": 1}])" : "");
  };
  // No rewards wait here, so the second answer, with a gain of 0, wipes out the 20 of the first.
  Process(answer(130, 20, false));
  Process(answer(150, 0, false));
  EXPECT_FALSE(Outcome().XpChangePayload);

  // The item now waits to be shown. The gain of 0 therefore leaves the 40 in place, and the later
  // 10 adds up to 50, while the old value stays the 150 from before the first gain.
  Process(answer(150, 40, true));
  Process(answer(190, 0, false));
  Process(answer(190, 10, false));
  const auto change = Outcome().XpChangePayload;
  ASSERT_TRUE(change);
  EXPECT_EQ(change->AddedXpValue, 50);
  EXPECT_EQ(change->OldXpValue, 150);
}

TEST_F(ProfileTest, MergingKeepsCurrenciesApartAndLeavesTheCacheAlone) {
  Process(R"({"rewardsDelivered": [
      {"type": "currency", "currencyType": "credits", "amount": 900, "eventKey": "levelUp"},
      {"type": "currency", "currencyType": "credits", "amount": 10},
      {"type": "currency", "currencyType": "ticket1", "amount": 1},
      {"type": "item", "itemID": 7, "itemCount": 1},
      {"type": "currency", "currencyType": "ticket2", "amount": 2},
      {"type": "currency", "currencyType": "CREDITS", "amount": 5},
      {"type": "item", "itemID": 7, "itemCount": 2}]})");
  // Shown twice on purpose. Had the first merge written its sums into the cached rewards, the
  // second would count again and give, say, 3 + 2 = 5 items instead of 3.
  Outcome();
  const auto popup = Outcome();
  // Items come before currencies. Credits sum to 10 + 5 regardless of letter case, the 900 from
  // the level-up are left out, and the two ticket kinds stay separate.
  EXPECT_THAT(Described(popup.Rewards), ElementsAre("7x3", "credits 15", "ticket1 1", "ticket2 2"));
  popup.CloseCallback();
  EXPECT_THAT(transactions->CachedRewards(), IsEmpty());
}

TEST_F(ProfileTest, GuaranteedRewardsCountUpTheDeltaIfThereIsOne) {
  const test::Heard<economy::IncrementBalanceTransactionSignal> increments(bus);
  const std::string rewards =
      R"("rewardsDelivered": [{"type": "currency", "currencyType": "credits", "amount": 1, "eventKey": "guarenteed rewards"}])";
  // Without a `dBalance` the signal is still sent, but with nothing to count up.
  Process("{" + rewards + "}");
  Process(R"({"dBalance": {"xp": 5, "sparks": 0, "credits": 40}, )" + rewards + "}");
  EXPECT_THAT(increments.All.at(0).Rewards, IsEmpty());
  ASSERT_EQ(increments.All.at(1).Rewards.size(), 1u);
  // The amount is the 40 of the balance change, not the 1 of the reward. Experience and the
  // unchanged sparks are not listed.
  EXPECT_EQ(increments.All[1].Rewards[0].Amount, 40);
}

TEST_F(ProfileTest, APriceIsAnsweredOnce) {
  const test::Heard<economy::ShopRedirectPopupSignal> redirects(bus);
  std::vector<bool> answers;
  const auto check = [&](const items::CostsData& cost) {
    transactions->PreProcessTransaction(
        cost, {this, [&](ITransactionController::Permission granted) { answers.push_back(granted.has_value()); }});
  };
  // The account holds exactly 500 credits, which is enough, and a price of 0 passes without any
  // sparks. One credit more is refused, as is an item cost that gives no count.
  check({items::Currencies::Credits, 500});
  check({items::Currencies::Sparks, 0});
  check({items::Currencies::Credits, 501});
  items::CostsData uncounted;
  uncounted.ItemCosts = {{.Id = 7}};
  check(uncounted);
  // The two refusals are not answered yet; their callbacks wait for the player to deal with the
  // popups.
  EXPECT_THAT(answers, ElementsAre(true, true));

  redirects.All.at(0).OnClose();
  EXPECT_EQ(notices.All.at(0).Message, "Errors/insufficient-balance");
  EXPECT_TRUE(notices.All[0].NoDisposeButtonCenter);
  notices.All[0].ButtonCenterData->OnClick();
  // Four checks, four answers: closing the redirect and clicking the notice's button bring the two
  // missing refusals, and the granted ones are not repeated.
  EXPECT_THAT(answers, ElementsAre(true, true, false, false));
}

TEST_F(ProfileTest, ACharacterIsCreatedOnTheGivenServer) {
  character.CreateCharacter("Brunel", "default#1");
  // The server's name has to go out whole, including the part after the `#`.
  EXPECT_THAT(platform::WriteFrame(Sent()), testing::HasSubstr(R"("instanceID":"default#1")"));
}

TEST_F(ProfileTest, TextsGetThePlayersValues) {
  // The loaded account names no rank, which shows as a dash. An unknown parameter becomes empty
  // text instead of staying visible in its brackets.
  EXPECT_EQ(engine::Localization::Get().ApplyParameters("{[PLAYER_LEVEL]} {[PLAYER_RANK]} <{[UNKNOWN]}>"), "2 - <>");
  EXPECT_EQ(character.NameWithoutNumber(), "Ada");
}

TEST_F(ProfileTest, TheDailyResetSyncsOnceAndAgainAfterAFailure) {
  const auto sync = container->Adopt(container->Instantiate<PlayerStateSyncController>());
  // Has to come before the reset below, which the controller reacts to by starting a sync.
  sync->Initialize();
  const std::size_t before = backend->Requests.size();
  character.OnInstanceReset();
  // The reset's sync is still unanswered, so this call must not send a second request; the count
  // below grows by one, not two.
  sync->Sync();
  Refuse("maintenance");
  EXPECT_EQ(backend->Requests.size(), before + 1);

  // The refusal ended the first sync, so this one goes out and its answer is applied.
  sync->Sync();
  Answer(R"({"characterData": {"level": 7}, "secsToInstanceReset": 5000})");
  EXPECT_EQ(character.Level(), 7);
  // The remaining time runs down while frames pass, hence the tolerance of two seconds.
  EXPECT_NEAR(character.SecondsToInstanceReset(), 5000, 2);
}

/// The player module whose sync answers with `State`, by default neither a record nor an error; nothing else of it is
/// asked for.
class EmptySyncModule final : public IGS_PlayerModule {
 public:
  void AuthenticateDevice(const std::string&, Callback<void(platform::BackendAnswer)>, OnError) override { Unused(); }
  void PlayerLogin(const std::string&, const std::string&, const std::string&, Callback<void(platform::BackendAnswer)>,
                   OnError) override {
    Unused();
  }
  void PlayerLogout(Callback<void()>) override { Unused(); }
  void GetAccountSettings(OnSuccess<GetSettingsResponse>, OnError) override { Unused(); }
  void SetAccountSettings(const JsonObject&, OnSuccess<SetSettingsResponse>, OnError) override { Unused(); }
  void SendResetPassword(const std::string&, OnSuccess<ResetPasswordResponse>, OnError) override { Unused(); }
  void CreatePlayerAccount(OnSuccess<CreateAccountResponse>, OnError) override { Unused(); }
  void SetCharacterName(const std::string&, OnSuccess<SetPlayerNameResponse>, OnError) override { Unused(); }
  void CreateCharacter(const std::string&, const std::string&, OnSuccess<CreateCharacterResponse>, OnError) override {
    Unused();
  }
  void GetPlayerInstances(OnSuccess<GetPlayerInstancesResponse>, OnError) override { Unused(); }
  void GetInstances(OnSuccess<GetInstanceSegmentsResponse>, OnError) override { Unused(); }
  void PlayerRegisterAccount(const std::string&, const std::string&, bool, OnSuccess<RegisterPlayerResponse>,
                             OnError) override {
    Unused();
  }
  void GetAccountData(OnSuccess<GetAccountDetailsResponse>, OnError) override { Unused(); }
  Answer<GetAccountDetailsResponse> GetAccountData() override { Unused(); }
  void GetCharacterData(const std::string&, OnSuccess<GetCharacterDataResponse>, OnError) override { Unused(); }
  Answer<GetCharacterDataResponse> GetCharacterData(const std::string&) override { Unused(); }
  void SendPushRegistrationRequest(const std::string&, const std::string&, OnSuccess<GSResponse>) override { Unused(); }
  Answer<tutorial::SelectTutorialPackageResponse> SelectTutorialPackage(int) override { Unused(); }

  // Finishes at once with whatever `State` holds and never sets an error. A null `State` is thus
  // an answer without content, which the controller has to recognise by itself.
  Answer<SyncPlayerStateResponse> SyncPlayerState() override {
    ++Syncs;
    return Answer<SyncPlayerStateResponse>::Completed({.Data = State});
  }

  int Syncs = 0;
  Shared<SyncPlayerStateResponse> State;

 private:
  // Being `[[noreturn]]`, it lets the overrides above that have a return type do without a return
  // statement. The exception makes an unexpected call fail the test loudly.
  [[noreturn]] static void Unused() { throw std::logic_error("not part of a sync"); }
};

TEST_F(ProfileTest, AnEmptySyncAnswerIsLoggedAppliesNothingAndLeavesTheNextSyncFree) {
  EmptySyncModule module;
  // Built by hand so that it talks to the fake module, while the character and the account are the
  // fixture's real ones.
  PlayerStateSyncController sync(bus, module, character, Get<IAccountManagementController>(), levels);
  const test::Heard<Shared<SyncPlayerStateResponse>> applied(bus);
  sync.Sync();
  Frames();
  // Reaches the module just if the first, empty answer has released the controller; otherwise the
  // count would stay at 1.
  sync.Sync();
  Frames();
  EXPECT_EQ(module.Syncs, 2);
  EXPECT_THAT(applied.All, IsEmpty());
  EXPECT_EQ(character.Level(), 2);
  EXPECT_THAT(log.Texts(LogType::Error),
              ElementsAre("PlayerStateSyncController: OnSyncPlayerStateResponseReceived response null",
                          "PlayerStateSyncController: OnSyncPlayerStateResponseReceived response null"));
}

/// Writes down when the collections' versions arrive.
class VersionsHeard final : public test::SyncedDocuments {
 public:
  explicit VersionsHeard(std::vector<std::string>& steps) : _steps(steps) {}
  // Ignores the versions themselves, since only the moment of the call matters.
  Async<> SyncLogList(data::MetaList) override {
    _steps.emplace_back("collections");
    return {};
  }

 private:
  std::vector<std::string>& _steps;
};

// Each owner takes its part in the answer's order: profile, tasks, collections, calendar challenges, feature gates.
TEST_F(ProfileTest, TheSyncAnswerReachesItsOwnersInOrder) {
  std::vector<std::string> steps;
  EmptySyncModule module;
  // The last three parts are present but empty: an empty object must still reach its owner, unlike
  // a missing one.
  module.State = MakeShared<SyncPlayerStateResponse>(FromJson<SyncPlayerStateResponse>(ParseJson(
      R"({"characterData": {"level": 9}, "metaList": {}, "calendarChallenges": {}, "featureSettings": {}})")));
  VersionsHeard versions(steps);
  PlayerStateSyncController sync(bus, module, character, Get<IAccountManagementController>(), versions);
  // The profile sends no step of its own. Reading the level here proves it was applied first: 9
  // from the answer, not the 2 from the loaded account.
  bus.Subscribe<Shared<SyncPlayerStateResponse>>({&versions, [&](const Shared<SyncPlayerStateResponse>&) {
                                                    steps.push_back(
                                                        fmt::format("tasks at level {}", character.Level()));
                                                  }});
  bus.Subscribe<CalendarChallengeStateSynced>({&versions, [&](const CalendarChallengeStateSynced& synced) {
                                                 steps.emplace_back(synced.Details ? "challenges"
                                                                                   : "challenges without details");
                                               }});
  bus.Subscribe<FeatureSettings>({&versions, [&](const FeatureSettings&) { steps.emplace_back("features"); }});
  sync.Sync();
  Frames();
  EXPECT_THAT(steps, ElementsAre("tasks at level 9", "collections", "challenges", "features"));
}

}  // namespace
}  // namespace corvane::backend
