/*
 * Drives the challenge controller with small ladders, drop tables and backend answers, and checks
 * the cards it builds, the progress a battle adds, stage unlocks and requirements. The fixture
 * fills the caches and binds the services first; Start then begins the initialization and answers
 * its fetch, and the tests read the resulting cards. The counts of refreshes and notices run
 * through a whole test, so their expected values are totals. The last test builds a card by hand
 * and needs no controller.
 */
#include "game/challenges/calendar_challenges/challenge_controller.h"

#include "../battle/flow/held_reservation.h"
#include "../items/items_fixture.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/transaction_controller.h"
#include "game/battle/flow/model/outcome_data.h"
#include "game/challenges/model/challenge_collections.h"
#include "game/economy/rewards/i_reward_asset_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::challenges {
namespace {

// Answers each request at once with an empty icon, name or item, so building cards needs no
// assets. Only GetData carries something through: it wraps the reward it was given, so the number
// of previews can still be checked.
struct PlainRewardAssets final : Object, economy::IRewardAssetService {
  Async<engine::Sprite> GetRewardIcon(const Shared<items::Reward>&) override {
    return Async<engine::Sprite>::Completed();
  }
  Async<engine::Sprite> GetCurrencyIcon(items::Currencies) override { return Async<engine::Sprite>::Completed(); }
  std::string GetCurrencyName(items::Currencies) const override { return {}; }
  items::ItemData GetOwnedItemOfShard(std::optional<int>) const override { return {}; }
  Async<ui::RewardPreviewData> GetData(Shared<items::Reward> reward, bool) override {
    return Async<ui::RewardPreviewData>::Completed(ui::RewardPreviewData{.Reward = std::move(reward)});
  }
};

/// Ladder 1 has three stages, two requirements and a status; ladder 2 has four stages, the third without a drop table.
constexpr std::string_view Details = R"({"calendarChallengeDetails": {
  "dateChecked": 20270301,
  "upcomingCalendar": [
    {"date": 20270301, "calendarChallengeIDs": [1, 99, 2]}, {"date": 20270302, "calendarChallengeIDs": [2]},
    {"date": 20270303, "calendarChallengeIDs": [1]}, {"date": 20270304, "calendarChallengeIDs": []},
    {"date": 20270305, "calendarChallengeIDs": []}, {"date": 20270306, "calendarChallengeIDs": []},
    {"date": 20270307, "calendarChallengeIDs": [1]}, {"date": 20270308, "calendarChallengeIDs": [1]},
    {"date": 20270309, "calendarChallengeIDs": [1]}],
  "currCalendarChallengeStatus": [
    {"calendarChallengeID": 1, "highestUnlockedStage": 1, "starsAwarded": [3], "enemyPower": [100, 200, 300]}]}})";

class ChallengeControllerTest : public test::ItemsFixture {
 protected:
  ChallengeControllerTest() {
    sync.Put<CalendarChallengesCache>(R"([
      {"calendarChallengeID": 1, "stageChallengeIDs": [11, 12, 13], "locaID": "one",
       "requirements": [{"type": "minLevel", "level": 5}, {"type": "hasItem", "itemID": 3}]},
      {"calendarChallengeID": 2, "stageChallengeIDs": [21, 22, 23, 24], "locaID": "two"}])");
    std::string tables = "[";
    // Stage 23 gets no drop table, which is what leaves ladder 2 without its third card.
    for (const int stage : {11, 12, 13, 21, 22, 24}) {
      // The text is a fmt pattern, so doubled braces come out as single ones. The string starts as
      // "[", so a size above 1 means that an entry is already there and a comma is due. Stage 11
      // pays 110 credits.
      tables +=
          fmt::format(R"({}{{"tableID": {}, "type": "dropTable", "use": {{"type": "challenge", "challengeID": {}}},
        "groupCounterName": "dailyChallenge", "guarenteedRewards": [{{"type": "currency", "currencyType": "credits",
        "amount": {}}}], "items": {{}}}})",
                      tables.size() > 1 ? "," : "", stage, stage, stage * 10);
    }
    sync.Put<items::LootTablesCache>(tables + "]");
    container->Bind<backend::CharacterController>().As<backend::ICharacterController, backend::CharacterController>();
    container->Bind<backend::TransactionController>().As<backend::ITransactionController>();
    container->Bind<items::LootDropTableService>().As<items::ILootDropTableService>();
    container->Bind<PlainRewardAssets>().As<economy::IRewardAssetService>();
    // Bound under its own type too, so that a test can read the reservation the controller made
    // through IBattleController.
    container->Bind<test::HeldReservation>().As<battle::IBattleController, test::HeldReservation>();
    container->Bind<ChallengeController>();
    // Subscribed before a test starts the controller, so the refresh after its first build is
    // counted.
    bus.Subscribe<ChallengeViewRefreshSignal>({this, [this] { ++refreshes; }});
    bus.Subscribe<ui::NoticePopupSignal>({this, [this] { ++notices; }});
  }

  ChallengeController& Challenges() { return Get<ChallengeController>(); }

  void Start(std::string_view answer = Details) {
    // Forgotten and not waited for, as it cannot finish before the answer given on the next line.
    Challenges().InitializeAsync().Forget();
    AnswerLast(answer);
  }

  Shared<ChallengeCardData> Card(size_t index) { return Challenges().Data().at(index); }

  /// Accepts the stage and wins it with so many stars.
  void Win(int calendar, int challenge, int stage, int stars) {
    // AcceptChallenge takes the challenge before the calendar, the other way round from Win. The
    // reservation has to be answered before the battle's end is reported.
    Challenges().AcceptChallenge(challenge, calendar, stage).Forget();
    AnswerLast(R"({"reservationData": {"reservationID": "r1"}})");
    const auto outcome = MakeShared<battle::OutcomeDataCalendarChallenge>();
    // Zero stars make it a lost battle.
    outcome->Challenger->Won = stars > 0;
    outcome->Stars = stars;
    Challenges().BattleEnded(outcome);
    Frames();
  }

  int refreshes = 0;
  int notices = 0;
};

TEST_F(ChallengeControllerTest, CardsForSevenDaysWithTodaysProgress) {
  Start();
  ASSERT_TRUE(Challenges().IsInitialized());
  EXPECT_EQ(refreshes, 1);
  // Ladder 99 is unknown: it is left out, and the days after it are still built.
  const auto& cards = Challenges().Data();
  // Ladders 1 and 2 on the 1st, ladder 2 on the 2nd, ladder 1 on the 3rd and on the 7th make five.
  // The 8th and 9th lie beyond the seven days that start at dateChecked.
  ASSERT_EQ(cards.size(), 5U);
  EXPECT_EQ(cards[0]->CalendarId, 1);
  EXPECT_EQ(cards[1]->CalendarId, 2);
  EXPECT_EQ(cards.back()->Date, 20270307);

  const ChallengeCardData& today = *cards[0];
  EXPECT_EQ(today.state, ChallengeCardData::EState::Open);
  EXPECT_EQ(today.table, "dailyChallenge");
  EXPECT_EQ(today.CurrentStage(), 1);
  struct Expected {
    int Stars;
    bool Unlocked;
    bool PreviousCompleted;
    int Power;
  };
  // Stages count from zero, so a highestUnlockedStage of 1 opens stages 0 and 1. Stage 1 follows a
  // stage with 3 stars; stage 2 follows one without stars, so its previous stage is not completed.
  // Each power is the entry of enemyPower at the stage's index.
  const Expected stages[] = {{3, true, true, 100}, {0, true, true, 200}, {0, false, false, 300}};
  for (int i = 0; i < 3; ++i) {
    const ChallengeStageCardData& stage = *today.Stages[i];
    EXPECT_EQ(stage.Stars, stages[i].Stars) << i;
    EXPECT_EQ(stage.Unlocked, stages[i].Unlocked) << i;
    EXPECT_EQ(stage.PreviousCompleted, stages[i].PreviousCompleted) << i;
    EXPECT_EQ(stage.Power, stages[i].Power) << i;
    EXPECT_EQ(stage.RewardData.size(), 1U);
  }

  // Without a status every stage of today waits for its unlock; a stage without a drop table has no card.
  const ChallengeCardData& unstarted = *cards[1];
  EXPECT_EQ(unstarted.Count(), 3);
  // GetStage goes by the stage's place in the ladder, not by its place among the cards: stage 2 is
  // null, and stage 3 finds challenge 24 although that is the third card of three.
  EXPECT_FALSE(unstarted.GetStage(2));
  EXPECT_EQ(unstarted.GetStage(3)->ChallengeId, 24);
  for (const auto& stage : unstarted.Stages) {
    EXPECT_TRUE(stage->PreviousCompleted);
    EXPECT_FALSE(stage->Unlocked);
    // No previews are made for this card, though its stages have drop tables.
    EXPECT_TRUE(stage->RewardData.empty());
  }

  // Ladder 1 again, on the 3rd. Its status belongs to today alone, so the stars and powers listed
  // there open nothing here and leave the power at 0.
  const ChallengeCardData& later = *cards[3];
  EXPECT_EQ(later.state, ChallengeCardData::EState::Future);
  for (const auto& stage : later.Stages) {
    EXPECT_FALSE(stage->Unlocked || stage->PreviousCompleted);
    EXPECT_EQ(stage->Power, 0);
  }
  EXPECT_EQ(later.Stages[0]->Rewards.at(0), today.Stages[0]->Rewards.at(0));
}

TEST_F(ChallengeControllerTest, AFailedFirstFetchLeavesItToBeStartedAgain) {
  Challenges().InitializeAsync().Forget();
  Frames();
  backend->Answer(backend->Requests.size() - 1, "", R"({"error": "timeout"})");
  Frames();
  EXPECT_FALSE(Challenges().IsInitialized());
  EXPECT_TRUE(Challenges().Data().empty());
  EXPECT_THAT(log.Texts(LogType::Error), testing::Contains("CalendarChallenge :timeout"));

  // The failed attempt must not count as done or as still running, or this second start would send
  // no request.
  Start();
  EXPECT_TRUE(Challenges().IsInitialized());
  EXPECT_EQ(Challenges().Data().size(), 5U);
}

TEST_F(ChallengeControllerTest, AnAnswerWithoutDetailsPlansNoDay) {
  Start("{}");
  // An empty object is an answer, unlike an error: the controller is ready and tells the view so
  // once.
  EXPECT_TRUE(Challenges().IsInitialized());
  EXPECT_TRUE(Challenges().Data().empty());
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ChallengeControllerTest, AWinRaisesStarsAndOpensTheNextStageOnce) {
  Start();
  // The status lists stars for stage 0 only: the win of stage 1 extends it.
  Win(1, 12, 1, 2);
  const auto reservation = Get<test::HeldReservation>().Reservation;
  ASSERT_TRUE(reservation);
  EXPECT_EQ(reservation->IsCalendarChallenge, true);
  EXPECT_EQ(reservation->CalendarChallengeTable, "dailyChallenge");
  // One set for each requirement, in the ladder's order: the level requirement names no item, the
  // other one names item 3.
  EXPECT_EQ(reservation->RestrictionData, (std::vector<std::set<int>>{{}, {3}}));
  EXPECT_EQ(Card(0)->Stages[1]->Stars, 2);
  EXPECT_TRUE(Card(0)->Stages[2]->PreviousCompleted);
  // Winning stage 1 makes stage 2 ready to be unlocked, but the unlock itself is a separate
  // request.
  EXPECT_FALSE(Card(0)->Stages[2]->Unlocked);
  EXPECT_EQ(refreshes, 2);

  Win(1, 12, 1, 1);
  // A repeated win with one star does not lower the two already earned.
  EXPECT_EQ(Card(0)->Stages[1]->Stars, 2);
  Win(1, 12, 1, 0);
  // The repeated win and the defeat together add a single refresh to the two before.
  EXPECT_EQ(refreshes, 3);

  // A later build reads the raised state.
  Challenges().SyncState(nullptr);
  // Answers the fetch that SyncState started. The highest unlocked stage is now 2, so the last
  // stage opens.
  AnswerLast(R"({"calendarChallengeDetails": {"dateChecked": 20270301, "upcomingCalendar": [
    {"date": 20270301, "calendarChallengeIDs": [1]}], "currCalendarChallengeStatus": [
    {"calendarChallengeID": 1, "highestUnlockedStage": 2, "starsAwarded": [3, 2, 0]}]}})");
  EXPECT_TRUE(Card(0)->Stages[2]->Unlocked);
}

TEST_F(ChallengeControllerTest, AnUnlockShowsOnlyWhenTheBackendAgrees) {
  Start();
  Challenges().UnlockChallengeStage(1).Forget();
  Frames();
  backend->Answer(backend->Requests.size() - 1, "", R"({"error": "calendar-challenge-stage-locked"})");
  Frames();
  // A refused unlock is logged, and shows nothing.
  EXPECT_FALSE(Card(0)->Stages[2]->Unlocked);
  EXPECT_EQ(notices, 0);

  Challenges().UnlockChallengeStage(1).Forget();
  // Here the details are the status of one ladder, without the days that the first fetch brings,
  // so the cards already built must take it up.
  AnswerLast(R"({"calendarChallengeDetails": {"calendarChallengeID": 1, "highestUnlockedStage": 2,
    "starsAwarded": [3, 1, 0]}})");
  EXPECT_TRUE(Card(0)->Stages[2]->Unlocked);
  EXPECT_TRUE(Card(0)->Stages[2]->PreviousCompleted);
}

TEST_F(ChallengeControllerTest, RequirementsOfTheSquadAndOfThePlayer) {
  Start();
  const Shared<CalendarChallenge> ladder = Card(0)->Data;
  Shared<quests::RestrictionData> notMet;
  const auto unitWith = [](int weapon, bool unlocked) {
    guards::Unit unit;
    unit.Weapon = items::ItemData{.Id = weapon, .Unlocked = unlocked};
    return MakeShared<guards::Unit>(unit);
  };
  EXPECT_FALSE(Challenges().DoesSquadMeetReq({unitWith(Weapon + 6, true)}, 1, notMet));
  // The requirement reported is the item's, not the level requirement that stands before it.
  EXPECT_EQ(notMet, ladder->Requirements[1]);
  // A locked item of the squad still counts; levels are no matter of the squad.
  EXPECT_TRUE(Challenges().DoesSquadMeetReq({unitWith(Weapon, false)}, 1, notMet));
  // A check that passes clears what the failed check before it had left in notMet.
  EXPECT_FALSE(notMet);
  // Ladder 2 has no requirements and ladder 77 is unknown; both count as met, even by an empty
  // squad.
  EXPECT_TRUE(Challenges().DoesSquadMeetReq({}, 2, notMet));
  EXPECT_TRUE(Challenges().DoesSquadMeetReq({}, 77, notMet));

  // The player is of level 1 and holds nothing.
  const Requirements unmet = Challenges().CheckRequirements(*ladder);
  // This check does look at the level: 1 is below the 5 asked for, and item 3 is not owned, so
  // both requirements come back in the ladder's order.
  ASSERT_EQ(unmet.size(), 2U);
  EXPECT_TRUE(unmet[0].As<quests::MinLevelRestriction>());
}

TEST(ChallengeCardDataTest, DerivedMembers) {
  const auto ladder = MakeShared<CalendarChallenge>();
  ladder->CalendarChallengeId = 4;
  ladder->LocaId = "four";
  // A blank id counts as no event, although the string is not empty.
  ladder->EventId = " ";
  ChallengeCardData card(20250307, ladder, {});
  EXPECT_EQ(card.Unlock, std::chrono::sys_days(std::chrono::year(2025) / 3 / 7));
  EXPECT_FALSE(card.isEvent());
  EXPECT_EQ(card.Description(), "Challenges/four_Desc");
  // Read as year, month and day, 2025037 gives month 50, 20251301 gives month 13, and 20250230 a
  // day that February lacks; the last key is negative. Each yields the earliest time instead of
  // throwing.
  for (const std::int64_t notADay : {2025037LL, 20251301LL, 20250230LL, -20250307LL}) {
    EXPECT_EQ(ParseDateKey(notADay), std::chrono::sys_seconds::min()) << notADay;
  }

  // The card's own emoji goes before its table, and with neither the text is empty rather than a
  // pair of colons.
  EXPECT_EQ(card.energyEmoji(), "");
  card.table = "dailyChallenge";
  EXPECT_EQ(card.energyEmoji(), ":dailyChallenge:");
  card.emoji = "energy_challenge";
  EXPECT_EQ(card.energyEmoji(), ":energy_challenge:");
}

}  // namespace
}  // namespace corvane::challenges
