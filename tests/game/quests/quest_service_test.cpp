/*
 * Drives QuestService against a test backend and checks what follows when a challenge is refused,
 * accepted, or accepted without a reservation. Initiate() sends the request, answers it and runs
 * frames until the result can be read. Meanwhile the fixture's subscriptions record notices, view
 * changes and tutorial signals, and HeldReservation keeps what is handed to the battle.
 */
#include "game/quests/service/quest_service.h"

#include "../battle/flow/held_reservation.h"
#include "../items/items_fixture.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/model/reservation_data.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::quests {
namespace {

class QuestServiceTest : public test::ItemsFixture {
 protected:
  QuestServiceTest() {
    BindPlayerServices();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<items::LootDropTableService>().As<items::ILootDropTableService>();
    container->Bind<test::HeldReservation>().As<battle::IBattleController, test::HeldReservation>();
    container->Bind<QuestService>().As<IQuestService>();
    // The subscriptions are made before any request, so the lists and the counter cover the whole
    // test.
    bus.Subscribe<ui::NoticePopupSignal>(
        {this, [this](const ui::NoticePopupSignal& notice) { notices.push_back(notice.Error); }});
    bus.Subscribe<app::ChangeViewSignal>({this, [this](const app::ChangeViewSignal& view) { views.push_back(view); }});
    // Counts every TutorialSignal without looking at its content.
    bus.Subscribe<tutorial::TutorialSignal>({this, [this] { ++questStarts; }});
  }

  IQuestService& Quests() { return Get<IQuestService>(); }
  // Empty as long as no reservation has been handed over, which is how the tests tell that no
  // battle was opened.
  Shared<battle::ReservationData> Handed() { return Get<test::HeldReservation>().Reservation; }

  /// Asks for challenge 7 of quest 3 in line 2, and answers the request with that script data and errors.
  Async<bool> Initiate(std::string_view scriptData, std::string_view errors = "") {
    Async<bool> initiated = Quests().InitiateChallenge(7, 2, 3, 1);
    Frames();
    EXPECT_EQ(backend->Requests.back().EventKey(), "ACCEPT_CHALLENGE");
    EXPECT_EQ(backend->Requests.back().Data.at("challengeID"), 7);
    // Answers the newest request, so a second call within one test answers its own request and not
    // the earlier one.
    backend->Answer(backend->Requests.size() - 1, scriptData, errors);
    Frames(3);
    return initiated;
  }

  std::vector<std::optional<backend::GSError>> notices;
  std::vector<app::ChangeViewSignal> views;
  int questStarts = 0;
};

TEST_F(QuestServiceTest, ARefusedChallengeShowsTheErrorAndOpensNoBattle) {
  const Async<bool> refused = Initiate("", R"({"error": "quest-locked"})");
  // Asserted first, because the result may only be read once the request has finished.
  ASSERT_TRUE(refused.IsDone());
  EXPECT_FALSE(refused.Result());
  ASSERT_EQ(notices.size(), 1U);
  ASSERT_TRUE(notices[0]);
  EXPECT_EQ(notices[0]->Code, "quest-locked");
  EXPECT_FALSE(Handed());
  EXPECT_TRUE(views.empty());
  EXPECT_EQ(questStarts, 0);
  // The refused challenge is still the one a retry asks for again.
  ASSERT_TRUE(Quests().PreviousChallenge());
  EXPECT_EQ(Quests().PreviousChallenge()->ChallengeId, 7);

  // The refusal ended the request: the next one goes out, and an accepted one hands its reservation to the battle.
  const Async<bool> accepted = Initiate(R"({"reservationData": {"reservationID": "r1"}})");
  ASSERT_TRUE(accepted.IsDone());
  EXPECT_TRUE(accepted.Result());
  // Still the one notice from the refusal; the counts run over the whole test, so the accepted
  // request added none.
  EXPECT_EQ(notices.size(), 1U);
  const auto reservation = Handed();
  ASSERT_TRUE(reservation);
  EXPECT_EQ(reservation->ReservationID, "r1");
  EXPECT_TRUE(reservation->IsQuestChallenge);
  EXPECT_EQ(reservation->ChallengeId, 7);
  EXPECT_EQ(reservation->QuestLineId, 2);
  EXPECT_EQ(reservation->QuestId, 3);
  EXPECT_EQ(questStarts, 1);
  ASSERT_EQ(views.size(), 1U);
  EXPECT_EQ(views[0].State, app::States::Formation);
  // any_cast throws unless Data holds exactly a std::string, so a view opened with a plain
  // character pointer would fail here.
  EXPECT_EQ(std::any_cast<std::string>(views[0].Data), battle::FormationKind::Quest);
}

TEST_F(QuestServiceTest, AnAcceptedAnswerWithoutAReservationOpensNoBattle) {
  // The answer carries no error, so the missing reservationData alone has to make the result
  // false.
  const Async<bool> empty = Initiate("{}");
  ASSERT_TRUE(empty.IsDone());
  EXPECT_FALSE(empty.Result());
  EXPECT_FALSE(Handed());
  EXPECT_TRUE(views.empty());
  EXPECT_EQ(questStarts, 0);
}

}  // namespace
}  // namespace corvane::quests
