#include "game/battle/flow/formation/formation_view.h"

#include "../../app/shell_fixture.h"
#include "../../guards/equipment_fixture.h"
#include "engine/scene/bindings.h"
#include "engine/ui/canvas_group.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/unit_details_popup_signal.h"
#include "game/battle/flow/i_formation_controller.h"
#include "game/guards/i_guard_loading_service.h"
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

using NoPool = test::GuardLoadingStub;

/// The formation screen while it builds, with a reservation held.
struct FormationViewTest : test::EquipmentFixture {
  FormationViewTest() {
    container->BindInstance<IBattleController>(battles);
    container->BindInstance<IFormationController>(formation);
    container->BindInstance<app::IViewController>(views);
    container->BindInstance<guards::IGuardLoadingService>(pool);
    engine::BindTemplateFactory<FormationPanelUnit::Factory>(*container, "formation/unit_card");
    battles.Reservation = Share(ReservationData{.ReservationID = "r"});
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
  NoPool pool;
  test::Heard<ui::HeaderValues> headers{bus};
  test::Heard<app::ChangeViewSignal> screens{bus};
  Ref<FormationView> View;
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

}  // namespace
}  // namespace corvane::battle
