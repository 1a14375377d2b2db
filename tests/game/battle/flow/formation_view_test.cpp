#include "game/battle/flow/formation/formation_view.h"

#include "../../app/shell_fixture.h"
#include "../../guards/equipment_fixture.h"
#include "engine/scene/bindings.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/unit_details_popup.h"
#include "game/battle/flow/formation/unit_details_popup_signal.h"
#include "game/battle/flow/i_formation_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/header_values.h"
#include "game/ui/kelmar_button.h"
#include "held_reservation.h"
#include "small_grid.h"
#include "support/guard_loading_stub.h"

namespace corvane::battle {
namespace {

/// Holds the battlefield back until the test lets it load, and answers a quick battle when the test says.
struct HeldFormation final : Object, IFormationController {
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override { co_return true; }
  void Dispose() override {}
  Async<> LoadScenesAndDoRandomStuff() override { return Battlefield.Task(); }
  Async<bool> StartBattle(Shared<guards::Squad>) override {
    ++BattleStarts;
    co_return false;
  }
  Async<bool> StartSimBattle(Shared<guards::Squad> squad) override {
    SimSquads.push_back(std::move(squad));
    return SimStarted.Task();
  }
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>&, std::int64_t,
                        Shared<quests::RestrictionData>&) const override {
    return true;
  }
  Shared<GridInfo> GetGridInfo(int) override { return Share(GridInfo{.RowCount = 3, .ColCount = 3}); }
  void CacheActiveGuard(Ref<GuardObject>) override {}
  void CacheAllActiveGuards() override {}

  Completion<> Battlefield;
  Completion<bool> SimStarted;
  std::vector<Shared<guards::Squad>> SimSquads;
  int BattleStarts = 0;
};

struct Shown final : Object, app::IViewController {
  app::States CurrentState() const override { return app::States::Formation; }
  void ChangeView(const app::ChangeViewSignal&) override {}
  void LoadBattleScene(int, Callback<void()>) override {}
  Async<> LoadBattleSceneAsync(int) override { return {}; }
  void UnloadBattleScene() override {}
  Async<> PreloadViews(app::States) override { return {}; }
};

/// The formation screen and what it leans on, with a reservation held.
struct FormationScreen : test::EquipmentFixture {
  FormationScreen() {
    container->BindInstance<IBattleController>(battles);
    container->BindInstance<IFormationController>(formation);
    container->BindInstance<app::IViewController>(views);
    container->BindInstance<guards::IGuardLoadingService>(pool);
    engine::BindTemplateFactory<FormationPanelUnit::Factory>(*container, "formation/unit_card");
    battles.Reservation = Share(ReservationData{.ReservationID = "r"});
  }

  void Open() {
    View = engine::Instantiate<FormationView>("formation/formation_view", Canvas, {.InjectFrom = *container});
    View->Initialize();
    View->Load(std::string(FormationKind::Arena));
    Frames();
  }

  Ref<ui::KelmarButton> SimButton() const {
    const auto button = View->Node().FindDescendant("simButton");
    return button ? button->GetComponent<ui::KelmarButton>() : nullptr;
  }

  test::HeldReservation battles;
  HeldFormation formation;
  Shown views;
  test::BareGuards pool;
  test::Heard<ui::HeaderValues> headers{bus};
  test::Heard<app::ChangeViewSignal> screens{bus};
  Ref<FormationView> View;
};

/// The formation screen while it builds.
struct FormationViewTest : FormationScreen {
  FormationViewTest() { Open(); }
};

/// Hands out one squad of three units, the first two placed on tiles that their pilot allows.
struct OneSquad final : Object, guards::ISquadController {
  Shared<guards::Squad> Squad() const override { return Held; }
  Shared<guards::Squad> TutorialSquad() override { return Held; }
  int MaxUnitsPerSquad() const override { return 3; }
  bool IsSquadModified() const override { return false; }
  void SetSquadModified(bool) override {}
  void SubmitBattleSquad(Shared<guards::Squad>, Callback<void(bool)> callback) override { callback(true); }
  void SubmitTemplateSquad(Shared<guards::Squad>, Callback<void(bool)>,
                           Callback<void(Shared<guards::Squad>)>) override {}
  bool FillSquadsItemData(const Shared<guards::Squad>&) override { return true; }

  Shared<guards::Squad> Held;
};

/// The formation screen, built over a squad of the player's with two units on the grid.
struct PlacedSquadTest : FormationScreen {
  PlacedSquadTest() {
    container->Unbind<guards::ISquadController>();
    container->BindInstance<guards::ISquadController>(squads);
    const std::vector<TileInfo> allowed = Catalogue().GetPilotPositions({{.PilotID = Pilot, .GridID = 0}}).at("1");
    std::vector<guards::Location> tiles;
    for (const TileInfo& tile : allowed) {
      if (tile.IsValid == true) tiles.push_back({.Row = tile.Row, .Column = tile.Col});
    }
    squads.Held = Share(guards::Squad{.Index = 1});
    for (int index = 0; index < 3; ++index) {
      Shared<guards::Unit> unit = FullyEquippedUnit(index);
      if (index < 2) unit->Locations.emplace(0, tiles.at(index));
      squads.Held->Units.push_back(std::move(unit));
    }
    grid = test::MakeSmallGrid(Canvas);
    formation.Battlefield.Resolve();
  }

  /// Opens the screen and lets it build.
  void Build() {
    Open();
    Frames(10);
    ASSERT_TRUE(View->IsLoadingCompleted);
    ASSERT_EQ(SidePanel()->PlacedUnitsCount(), 2);
  }
  Ref<FormationSidePanel> SidePanel() const {
    return View->Node().FindDescendant("sidePanel")->GetComponent<FormationSidePanel>();
  }
  Ref<ui::KelmarButton> Battle() const {
    return View->Node().FindDescendant("battle")->GetComponent<ui::KelmarButton>();
  }
  long UnitsPlacedHeard() const {
    return std::ranges::count(placements.All, tutorial::TutorialHooks::Unit_Placed, &tutorial::TutorialSignal::Trigger);
  }

  OneSquad squads;
  Ref<FormationGrid> grid;
  test::Heard<tutorial::TutorialSignal> placements{bus};
};

// Until the build has its battlefield, the quick battle can be asked for: the header goes and the screen takes no
// input, and a refusal brings both back.
TEST_F(FormationViewTest, AQuickBattleDuringTheBuildHidesTheScreenUntilItIsRefused) {
  const Ref<ui::KelmarButton> button = SimButton();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->Node().ActiveSelf());
  button->OnClick();
  Frames();
  ASSERT_EQ(formation.SimSquads.size(), 1u);
  ASSERT_FALSE(headers.All.empty());
  EXPECT_TRUE(headers.All.back().HideHeader);
  EXPECT_FALSE(View->ViewGroup().Interactable());

  formation.SimStarted.Resolve(false);
  Frames();
  EXPECT_FALSE(headers.All.back().HideHeader);
  EXPECT_TRUE(headers.All.back().ShowHomeButton);
  EXPECT_TRUE(View->ViewGroup().Interactable());
}

// Once the quick battle is under way, its outcome follows and the screen stays as the click left it.
TEST_F(FormationViewTest, AStartedQuickBattleLeavesTheScreenHidden) {
  ASSERT_TRUE(SimButton());
  SimButton()->OnClick();
  formation.SimStarted.Resolve(true);
  Frames();
  EXPECT_TRUE(headers.All.back().HideHeader);
  EXPECT_FALSE(View->ViewGroup().Interactable());
}

// A battle that cannot start shows the header again and steps back to the arena; a later press may try again.
TEST_F(FormationViewTest, AFailedBattleStartStepsBackAndMayBeTriedAgain) {
  const auto battle = View->Node().FindDescendant("battle")->GetComponent<ui::KelmarButton>();
  battle->OnClick();
  Frames();
  ASSERT_EQ(formation.BattleStarts, 1);
  EXPECT_FALSE(headers.All.back().HideHeader);
  ASSERT_EQ(screens.All.size(), 1u);
  EXPECT_EQ(screens.All.back().State, app::States::Arena);
  EXPECT_TRUE(screens.All.back().Force);
  battle->OnClick();
  Frames();
  EXPECT_EQ(formation.BattleStarts, 2);
}

// Once the build has its grid, the quick-battle button is gone for the rest of the visit.
TEST_F(FormationViewTest, TheBuildRemovesTheQuickBattleButton) {
  ASSERT_TRUE(SimButton());
  const Ref<FormationGrid> grid = test::MakeSmallGrid(Canvas);
  formation.Battlefield.Resolve();
  Frames(10);
  EXPECT_FALSE(SimButton());
  EXPECT_TRUE(View->IsLoadingCompleted);
}

// While the details popup is over the screen the buttons stay as they were; a popup still open when the screen was
// left holds nothing at the next visit.
TEST_F(FormationViewTest, TheDetailsPopupHoldsTheButtonsOnlyWhileItIsOverTheScreen) {
  const Ref<FormationGrid> grid = test::MakeSmallGrid(Canvas);
  formation.Battlefield.Resolve();
  Frames(10);
  ASSERT_TRUE(View->IsLoadingCompleted);
  const auto battle = View->Node().FindDescendant("battle");
  ASSERT_TRUE(battle);
  EXPECT_TRUE(battle->ActiveSelf());

  bus.Fire(UnitDetailsPopupStateSignal{true});
  battles.Reservation = nullptr;
  Frames();
  EXPECT_TRUE(battle->ActiveSelf());

  View->Dispose();
  View->Load(std::string(FormationKind::Arena));
  Frames(10);
  ASSERT_TRUE(View->IsLoadingCompleted);
  EXPECT_FALSE(battle->ActiveSelf());
}

// Once the squad of the tutorial's quest is complete the screen says so once and then waits for the tutorial's next
// step: the tutorial check does not say it again though the tutorial still waits to hear it, and the buttons stay as
// they were left. Closing the details popup over the screen does not lift that hold; the tutorial's end does.
TEST_F(PlacedSquadTest, OnceTheTutorialsSquadIsCompleteTheScreenWaitsForTheTutorialsNextStep) {
  tutorial.InProgress = true;
  tutorial.State = tutorial::ETutorialState::OutcomeQuest;
  tutorial.Waiting = tutorial::TutorialHooks::Unit_Placed;
  Build();
  EXPECT_EQ(UnitsPlacedHeard(), 0) << "not before the tutorial's step has shown its finger";
  bus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Activate_Drag_Unit});
  Frames(5);
  EXPECT_EQ(UnitsPlacedHeard(), 1);
  ASSERT_TRUE(Battle()->Node().ActiveSelf());
  ASSERT_TRUE(Battle()->Interactable());

  Battle()->SetInteractable(false);
  Frames(5);
  EXPECT_FALSE(Battle()->Interactable()) << "the buttons wait";

  bus.Fire(UnitDetailsPopupStateSignal{true});
  Frames();
  bus.Fire(UnitDetailsPopupStateSignal{false});
  Frames(5);
  EXPECT_EQ(UnitsPlacedHeard(), 1) << "the popup's close lifted the tutorial's hold";
  EXPECT_FALSE(Battle()->Interactable());

  tutorial.InProgress = false;
  Frames();
  EXPECT_TRUE(Battle()->Interactable());
  EXPECT_EQ(UnitsPlacedHeard(), 1);
}

// The squad controller's change of the squad on show, as an item of it changes elsewhere, keeps a placement that has
// not been saved: leaving still asks, where forgetting it would lose the placement without a word.
TEST_F(PlacedSquadTest, AChangeOfTheSquadOnShowKeepsTheUnsavedPlacement) {
  battles.Reservation = nullptr;
  Build();
  ASSERT_FALSE(View->WaitForVerification());
  SidePanel()->SetTileLocation(View->CurrentSquad()->Units.at(0), nullptr);
  ASSERT_TRUE(View->WaitForVerification());

  squads.OnSquadChanged(squads.Held);
  Frames();
  EXPECT_TRUE(View->WaitForVerification());
  EXPECT_EQ(SidePanel()->PlacedUnitsCount(), 1);
}

// The details popup walks the player's squad for a unit of it, up to its last unit, and shows a copy of one, as the
// formation's cards hold, alone. It names the unit by its place, gives its average stars with two decimals, says that
// a guard without special attacks has none at all three levels, and lights the tiles that its pilot may take.
TEST_F(PlacedSquadTest, TheDetailsPopupWalksTheSquadOnlyForOneOfItsOwnUnits) {
  const test::Heard<UnitDetailsPopupStateSignal> states{bus};
  const auto popup =
      engine::Instantiate<UnitDetailsPopup>("formation/unit_details_popup", Canvas, {.InjectFrom = *container});
  const auto shown = [&](const char* id) { return popup->Node().FindDescendant(id)->ActiveSelf(); };
  const auto text = [&](const char* id) {
    return popup->Node().FindDescendant(id)->GetComponent<engine::Label>()->Text();
  };
  const auto& units = squads.Held->Units;

  popup->Show({.Unit = units.at(0)});
  ASSERT_EQ(states.All.size(), 1u);
  EXPECT_TRUE(states.All.back().IsVisible);
  EXPECT_FALSE(shown("previous"));
  EXPECT_TRUE(shown("next"));
  EXPECT_EQ(text("heading"), "Unit 1");
  EXPECT_EQ(text("starRating"), fmt::format("{:.2f}", units.at(0)->StarRating()));
  const std::string disabled = engine::Localize("DetailedUnitPopup/kelmarAttackDisabled");
  EXPECT_EQ(text("description"), fmt::format("<b>{0}  {0}  {0}</b>", disabled));

  const auto next = popup->Node().FindDescendant("next")->GetComponent<ui::KelmarButton>();
  next->OnClick();
  next->OnClick();
  EXPECT_EQ(text("heading"), "Unit 3");
  EXPECT_TRUE(shown("previous"));
  EXPECT_FALSE(shown("next")) << "the last unit";

  popup->Show({.Unit = Share(guards::Unit(*units.at(1)))});
  EXPECT_FALSE(shown("previous"));
  EXPECT_FALSE(shown("next"));

  std::set<std::string> lit;
  for (const TileInfo& tile : Catalogue().GetPilotPositions({{.PilotID = Pilot}}).at("1")) {
    if (tile.IsValid == true && !tile.ObstacleID) lit.insert(fmt::format("p{}{}", tile.Col, tile.Row));
  }
  ASSERT_FALSE(lit.empty());
  ASSERT_LT(lit.size(), 9u);
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      const std::string id = fmt::format("p{}{}", col, row);
      const auto color = popup->Node().FindDescendant(id)->GetComponent<engine::Image>()->GetColor();
      EXPECT_EQ(color == engine::ThemeColor("good"), lit.contains(id)) << id;
    }
  }
}

}  // namespace
}  // namespace corvane::battle
