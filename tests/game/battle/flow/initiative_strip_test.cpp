#include "../../items/items_fixture.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "game/battle/flow/formation/formation_initiative_panel.h"
#include "game/battle/flow/formation/initiative_widgets.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"

namespace corvane::battle {
namespace {

struct InitiativeStripTest : test::ItemsFixture {
  InitiativeStripTest() {
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    guard = loop.Build("<Object with='GuardObject'/>").GetComponent<GuardObject>();
    guard->ItemData = Get<items::IGameItemService>().GetItem(Guard);
  }

  FormationInitiativePanel& Strip(int maxElements, int width = 800) {
    const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
    return *engine::detail::MainComponent<FormationInitiativePanel>(engine::InstantiateText(
        fmt::format(R"(<Include template="formation/initiative" maxElements="{}" size="{} 80"/>)", maxElements, width),
        canvas, {.InjectFrom = container.GetRef()}));
  }

  /// One turn for each unit index given, all of the player's side.
  static Round RoundOf(int turns) {
    Round round;
    for (int i = 0; i < turns; ++i) round.Turns.push_back({.UnitIndex = 0});
    return round;
  }

  /// Cards as "c", indicators by their number, left to right.
  static std::string Shown(FormationInitiativePanel& strip) {
    std::string shown;
    for (const auto& child : strip.Node().FindDescendant("row")->ChildList()) {
      if (!child->ActiveSelf()) continue;
      if (child->GetComponent<InitiativeUnitCard>())
        shown += "c";
      else
        shown += std::string(child->FindDescendant("number")->GetComponent<engine::Label>()->Text());
    }
    return shown;
  }

  Ref<GuardObject> guard;
};

TEST_F(InitiativeStripTest, TheReplayTakesTheRoundsThatFitThenAtMostOneMoreAfterEachTurn) {
  FormationInitiativePanel& strip = Strip(6);
  // A round may hold no turns at all: it takes no card, only its mark.
  strip.SetupPopulateByRounds({guard}, {},
                              {RoundOf(1), RoundOf(3), RoundOf(0), RoundOf(0), RoundOf(0), RoundOf(1), RoundOf(1)});
  loop.Seconds(0.5);
  EXPECT_EQ(Shown(strip), "cRound 2cccRound 3Round 4");

  // Taking the first round's card takes the mark behind it too. Two empty rounds would fit now, and one is added.
  strip.NextTurn();
  loop.Seconds(0.5);
  EXPECT_EQ(Shown(strip), "cccRound 3Round 4Round 5");

  for (int turn = 0; turn < 3; ++turn) strip.NextTurn();
  loop.Seconds(0.5);
  EXPECT_EQ(Shown(strip), "Round 4Round 5Round 6cRound 7c");
}

// The formation's forecast repeats the whole order pass after pass, each pass followed by the number of the round
// after it, until at least eight cards show; a pass is never cut short below the strip's fifteen elements.
TEST_F(InitiativeStripTest, TheForecastRepeatsTheOrderUntilEightCardsShow) {
  const auto unit = [](int index) {
    return Share(guards::Unit{.Index = index, .Guard = items::ItemData{.Id = Guard, .Unlocked = true}});
  };
  struct Case {
    int Placed;
    int Opponents;
    std::string Shown;
  };
  for (const Case& c :
       {Case{3, 3, "ccccccRound 2ccccccRound 3"}, Case{1, 2, "cccRound 2cccRound 3cccRound 4"}, Case{0, 0, ""}}) {
    SCOPED_TRACE(c.Shown);
    FormationInitiativePanel& strip = Strip(15);
    guards::Squad::Battle opponent;
    std::vector<Shared<guards::Unit>> placed;
    opponent.Units.reserve(c.Opponents);
    placed.reserve(c.Placed);
    for (int i = 0; i < c.Opponents; ++i) opponent.Units.push_back(unit(i));
    for (int i = 0; i < c.Placed; ++i) placed.push_back(unit(i));
    strip.PopulateBySpeed(placed, opponent).Forget();
    loop.Seconds(0.5);
    EXPECT_EQ(Shown(strip), c.Shown);
  }
}

// Cards are 38 wide and marks 4, their numbers overhanging. A number that comes to fit as a card leaves fades in once
// the card has gone, not while the strip is still moving.
TEST_F(InitiativeStripTest, ARoundsNumberFadesInOnceTheCardBeforeItHasLeft) {
  FormationInitiativePanel& strip = Strip(15, 260);
  strip.SetupPopulateByRounds({guard}, {}, {RoundOf(6), RoundOf(1), RoundOf(1)});
  loop.Frames(2);
  const auto widths = [&] {
    std::string widths;
    for (const auto& child : strip.Node().FindDescendant("row")->ChildList()) {
      if (child->ActiveSelf()) widths += fmt::format("{} ", child->GetComponent<engine::RectTransform>()->Width());
    }
    return widths;
  };
  EXPECT_EQ(widths(), "38 38 38 38 38 38 4 38 4 38 ");
  const auto row = strip.Node().FindDescendant("row")->ChildList();
  const Ref<engine::Label> number = row[6]->FindDescendant("number")->GetComponent<engine::Label>();
  const auto fits = [&] {
    strip.GetComponent<engine::RectTransform>()->RebuildLayout();
    return number->GetRect().RectIn(*strip.GetComponent<engine::RectTransform>()).Max().x <
           strip.GetComponent<engine::RectTransform>()->LocalRect().Max().x;
  };
  ASSERT_FALSE(fits()) << "the second round's number starts past the strip's end";
  EXPECT_EQ(number->Alpha(), 0);

  strip.NextTurn();
  loop.Seconds(0.15);
  ASSERT_TRUE(fits()) << "halfway out, the card has made room";
  EXPECT_EQ(number->Alpha(), 0) << "but the number waits for it to leave";
  loop.Seconds(0.3);
  EXPECT_GT(number->Alpha(), 0.5f);
}

TEST_F(InitiativeStripTest, ARoundTakesItsPlaceByItsTurnsThoughAFallenActorHasNoCard) {
  FormationInitiativePanel& strip = Strip(4);
  Round second = RoundOf(3);
  second.Turns.back().Actions.push_back({.TeamIndex = 0, .UnitIndex = 0, .Data = {.Id = ActionIDs::Destroyed}});
  strip.SetupPopulateByRounds({guard}, {}, {RoundOf(1), second});
  loop.Seconds(0.5);
  // Two cards would fit beside the first round, but the second round has three turns.
  EXPECT_EQ(Shown(strip), "cRound 2");
  strip.NextTurn();
  loop.Seconds(0.5);
  EXPECT_EQ(Shown(strip), "cc");
}

TEST_F(InitiativeStripTest, TheLastTurnFadesTheStripOut) {
  FormationInitiativePanel& strip = Strip(15);
  strip.SetupPopulateByRounds({guard}, {}, {RoundOf(1)});
  strip.NextTurn();
  loop.Seconds(0.5);
  EXPECT_EQ(strip.GetComponent<engine::CanvasGroup>()->Alpha(), 0);
}

}  // namespace
}  // namespace corvane::battle
