/*
 * Runs the navigation between screens in a small project made of scenes and templates that the
 * fixture writes to a temporary folder. A test fires ChangeViewSignal on the bus, lets time pass
 * and looks at the current view, the loaded scenes and the signals that followed. Local screens
 * are made from a template and kept when left, while others come with a scene of their own that is
 * loaded and unloaded. ProbeView serves as the screen in both cases and lets a test hold back its
 * loading or the answer to whether it may be left.
 */
#include "core/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/shape.h"
#include "game/app/base_view.h"
#include "game/app/installers.h"
#include "game/app/shell_fixture.h"
#include "game/app/views/backdrops.h"
#include "game/app/views/local_views.h"
#include "game/app/views/scene_view_controller.h"
#include "game/backend/account/account_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/header_values.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace corvane::test {
namespace {

using namespace app;
using enum States;
using engine::Scenes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Its flags are off by default, and then it fades in at once and can be left without a question.
// Tests set them on a live screen to stop a switch halfway.
struct ProbeView final : BaseView {
  bool WaitForVerification() const override { return Asks; }
  // The answer is only stored. The switch stays pending until a test calls Answer with true to
  // leave or false to stay.
  void ShowVerification(Callback<void(bool)> changeState) override { Answer = std::move(changeState); }
  void OnLoad(const ViewData& data) override {
    Data = data;
    if (!HoldsLoad) FadeIn();
  }
  // Counts how often the screen was left, which also shows when in a switch that happens.
  void OnDispose() override { ++Disposals; }
  /// The answers that a screen with `HoldsLoad` waits for arrive.
  void EndLoad() {
    IsLoadingCompleted = true;
    FadeIn();
  }

  bool Asks = false;
  bool HoldsLoad = false;
  int Disposals = 0;
  Callback<void(bool)> Answer;
  ViewData Data;
};
// Lets the XML below name the type as an element.
CORVANE_COMPONENT(ProbeView);

struct FlowInstaller final : engine::Installer {
  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    container.Bind<FakeTutorial>().As<FakeTutorial, tutorial::IFTUEController>();
    // Local screens are placed under the Canvas node, so the Flow scene must have one inside its
    // project context.
    container.Bind<LocalViews>(Node().Find("Canvas"));
    container.Bind<Backdrops>();
    container.Bind<SceneViewController>(Login).As<SceneViewController, IInitializable>();
    // All of these states share one template, so each local screen is a ProbeView and the cast in
    // Shown holds.
    for (const States state : BaseView::PreloadViews) BindLocalView(container, state, "probe_view");
  }
};
CORVANE_COMPONENT(FlowInstaller);

class ScreenFlowTest : public testing::Test, public TestEngine {
 protected:
  // The files have to be written before Flow is loaded from them. The second lets the start-up
  // finish, and each test then begins at Lounge with Login behind it.
  ScreenFlowTest() {
    Write("templates/probe_view", "<ProbeView><Shape/></ProbeView>");
    Write("scenes/Flow",
          R"(<Scene><ProjectContext with="FlowInstaller"><Canvas/></ProjectContext><Camera main="true"/></Scene>)");
    Write("scenes/Hangar", R"(<Scene index="6"><Object/></Scene>)");
    for (const char* name : {"scenes/Login", "scenes/Source"}) Write(name, "<Scene><ProbeView/></Scene>");
    // These scenes have no ProbeView: Battle1 is only a stage, and Profile is a scene in which no
    // screen can be found.
    for (const char* name : {"scenes/Battle1", "scenes/Profile"}) Write(name, "<Scene><Object/></Scene>");
    Scenes().LoadNow("Flow");
    Seconds(1);
    Go({Lounge});
  }

  void Write(const std::string& name, std::string_view xml) {
    const std::filesystem::path file = _folder.Path() / (name + ".xml");
    std::filesystem::create_directories(file.parent_path());
    platform::WriteFileAtomically(file, xml);
  }

  template <class T>
  static T& Get() {
    // Needs the project context of the Flow scene, so it works only after that scene is loaded.
    return *engine::ProjectContext::Current()->Resolve<T>();
  }
  // Needs a current view. Tests that may be without one check CurrentView first.
  static ProbeView& Shown() { return *Get<SceneViewController>().CurrentView().As<ProbeView>(); }

  /// The screen that is shown a second later.
  States Go(const ChangeViewSignal& request) {
    Get<SignalBus>().Fire(request);
    // Long enough for a switch that nothing holds up. If the request was dropped or is still
    // waiting, the old screen is returned, and many tests rely on that.
    Seconds(1);
    return Shown().State;
  }

  LogCapture Logged;

 private:
  platform::TemporaryFolder _folder;
  // Puts the files of the folder before the shipped ones. It is declared after the folder so that
  // it is removed before the folder is.
  engine::Resources::Overlay _overlay{_folder.Path()};
};

TEST(ViewHistoryTest, RecordsTheScreensThatWereLeft) {
  // The history begins at Login, which is why Login is the first entry. Shop visited twice is
  // listed once: going back to it forwards drops its old entry and adds Settings. Entering Lounge
  // drops the older path, so Battle is alone after a forward move and nothing is left after a step
  // back. Source after Shop leaves no entry for Shop.
  const std::pair<std::vector<States>, std::vector<States>> cases[] = {
      {{Lounge, Shop, Settings}, {Login, Lounge, Shop}},  {{Lounge, Shop, Settings, Previous}, {Login, Lounge}},
      {{Lounge, Shop, Settings, Previous, Previous}, {}}, {{Lounge, Shop, Settings, Shop}, {Login, Lounge, Settings}},
      {{Lounge, Formation, Battle, Lounge}, {Battle}},    {{Lounge, Shop, Source, Arena}, {Login, Lounge, Source}},
  };
  for (const auto& [requests, expected] : cases) {
    ViewHistory history(Login);
    // Previous is no screen of its own. It enters the last entry again, and the second argument
    // marks this as a step back, so the screen left is not recorded. The history must not be empty
    // then.
    for (const States state : requests)
      history.Enter(state == Previous ? history.Entries().back() : ChangeViewSignal{state}, state == Previous);
    std::vector<States> recorded;
    for (const ChangeViewSignal& entry : history.Entries()) recorded.push_back(entry.State);
    EXPECT_EQ(recorded, expected);
  }
}

TEST_F(ScreenFlowTest, PreviousReturnsWithTheDataAndParksTheScreenLeft) {
  Go({Shop, 7});
  Go({Settings});
  // The reference stays valid after the switch, because a local screen is moved aside and not
  // destroyed.
  const ProbeView& settings = Shown();

  EXPECT_EQ(Go({Previous}), Shop);
  EXPECT_EQ(std::any_cast<int>(Shown().Data), 7);
  EXPECT_EQ(Shown().ViewGroup().Alpha(), 1);
  EXPECT_EQ(settings.ViewRect().AnchoredPosition(), glm::vec2(2560, -2160));
  EXPECT_EQ(Go({Previous}), Lounge);
  // Arriving at Lounge emptied the history, so this step has nowhere to go and changes nothing.
  EXPECT_EQ(Go({Previous}), Lounge);
}

// A screen that is left keeps its state and lets its meshes go; when it is shown again they are made anew.
TEST_F(ScreenFlowTest, AScreenLeftLetsItsMeshesGoUntilItIsShownAgain) {
  const auto painted = [] {
    // Meshes are made while the draw lists are built, so the lists are requested first and their
    // content is ignored.
    std::ignore = engine::GetSystem<engine::CanvasSystem>().DrawLists();
    return Shown().Node().GetComponentInChildren<engine::Shape>()->HoldsMesh();
  };
  Go({Shop, 7});
  EXPECT_TRUE(painted());
  const engine::Shape& shape = *Shown().Node().GetComponentInChildren<engine::Shape>();

  Go({Settings});
  // Checked before the next painting; the painting that follows concerns Settings.
  EXPECT_FALSE(shape.HoldsMesh());
  EXPECT_TRUE(painted());
  EXPECT_EQ(Go({Previous}), Shop);
  EXPECT_EQ(std::any_cast<int>(Shown().Data), 7);
  EXPECT_TRUE(painted());
}

TEST_F(ScreenFlowTest, DropsRequestsDuringASwitchForTheShownScreenAndAgainstTheTutorial) {
  const Heard<ViewChangedSignal> changes(Get<SignalBus>());
  Get<SignalBus>().Fire(ChangeViewSignal{Shop});
  // The switch to Shop has begun and no frame has passed, so Arena is dropped, not queued.
  EXPECT_EQ(Go({Arena}), Shop);
  Go({.State = Shop, .Force = true});
  // Force does not open the shown screen again: the only change heard is the first one to Shop.
  EXPECT_THAT(changes.All, SizeIs(1));

  // From here on the tutorial wants Formation, and a request for another screen is refused.
  Get<FakeTutorial>().Required = Formation;
  EXPECT_EQ(Go({Arena}), Shop);
  EXPECT_EQ(Go({Formation}), Formation);
}

TEST_F(ScreenFlowTest, WhileTheAccountLoadsOnlyItsEntryScreensAreShown) {
  // The game's screens would show a squad and an inventory that are not there yet.
  Get<SignalBus>().Fire(AccountLoadingSignal{true});
  // Even Force does not get past this rule.
  EXPECT_EQ(Go({.State = Shop, .Force = true}), Lounge);
  EXPECT_EQ(Go({Login}), Login);
  EXPECT_EQ(Go({Lounge}), Login);
  EXPECT_THAT(Logged.Texts(LogType::Warning), Contains(HasSubstr("Lounge was asked for while the account loads")));

  Get<SignalBus>().Fire(AccountLoadingSignal{false});
  EXPECT_EQ(Go({Lounge}), Lounge);
}

TEST_F(ScreenFlowTest, TaskListsAreTabsOfTheChallengesScreen) {
  EXPECT_EQ(Go({Tasks}), Challenges);
  EXPECT_EQ(std::any_cast<States>(Shown().Data), Tasks);
  // Challenges is already shown, yet the request gets through, because it asks for another tab.
  // The state asked for travels as the screen's data.
  EXPECT_EQ(Go({GeneralTasks}), Challenges);
  EXPECT_EQ(std::any_cast<States>(Shown().Data), GeneralTasks);
}

TEST_F(ScreenFlowTest, ADeclinedStepBackCostsNoHistory) {
  Go({Shop});
  Go({Settings});
  Shown().Asks = true;
  // A second passes without an answer, and Settings is still there.
  EXPECT_EQ(Go({Previous}), Settings);
  Shown().Answer(false);
  // Settings would still ask, but Force leaves without waiting for an answer.
  EXPECT_EQ(Go({.State = Arena, .Force = true}), Arena);

  // Settings was recorded when Arena opened. The step after it reaches Shop, which shows that the
  // declined step had not used up that entry.
  EXPECT_EQ(Go({Previous}), Settings);
  Go({Previous});
  Shown().Answer(true);
  Seconds(1);
  EXPECT_EQ(Shown().State, Shop);
}

TEST_F(ScreenFlowTest, TheHeadersPathStartsAgainAtTheLoungeAtAFormationAndAfterABattle) {
  const Heard<ui::HeaderBackstepResetSignal> resets(Get<SignalBus>());
  // The flag tells whether the step should send the reset signal. Dailies and QuestLines do so
  // here because each directly follows a battle.
  const std::pair<States, bool> steps[] = {{Shop, false},     {Settings, false},  {Lounge, true},  {Arena, false},
                                           {Formation, true}, {Battle, false},    {Dailies, true}, {Formation, true},
                                           {Battle, false},   {QuestLines, true}, {Shop, false}};
  for (const auto& [state, startsAgain] : steps) {
    // Earlier steps have added to the list, so each step is measured by what it adds: exactly one
    // signal or none.
    const std::size_t before = resets.All.size();
    ASSERT_EQ(Go({.State = state, .Force = true}), state);
    EXPECT_EQ(resets.All.size(), before + (startsAgain ? 1 : 0)) << EnumName(state);
  }
}

TEST_F(ScreenFlowTest, TheHangarAndTheBattlefieldTakeTurns) {
  EXPECT_TRUE(Scenes().Find("Hangar"));
  EXPECT_FALSE(Scenes().Find("Login"));
  Go({Formation});
  // The stage is loaded while Formation is shown and has to be complete before Battle is entered.
  Await(Get<SceneViewController>().LoadBattleSceneAsync(1));
  Go({Battle});
  // Battle1 has no camera, and the main camera of Flow is off during the battle. It is back as
  // soon as the battle is left.
  EXPECT_FALSE(engine::Camera::Main());

  Go({QuestLines});
  EXPECT_FALSE(Scenes().Find("Hangar"));
  // QuestLines does not need the hangar, so the battlefield stays until Lounge brings the hangar
  // back.
  EXPECT_TRUE(Scenes().Find("Battle1"));
  EXPECT_TRUE(engine::Camera::Main());
  Go({Lounge});
  EXPECT_EQ(Scenes().Active().Name(), "Hangar");
  EXPECT_FALSE(Scenes().Find("Battle1"));
  Go({Source});
  EXPECT_FALSE(Scenes().Find("Hangar"));
}

TEST_F(ScreenFlowTest, TheLoadingPanelCoversTheBattlefieldUntilItIsUnloaded) {
  Go({Formation});
  Await(Get<SceneViewController>().LoadBattleSceneAsync(1));
  Go({Battle});
  // The panel takes its services from the static canvas, which this flow has none of: it is only covered and uncovered.
  engine::SceneObject& panel =
      *engine::InstantiateText(R"(<Include template="ui/loading_panel"/>)", {}, {.Inject = false});
  // Hidden at first, so that its being active later can only come from the switch.
  panel.SetActive(false);

  Get<SignalBus>().Fire(ChangeViewSignal{Lounge});
  // The cover looks once a second whether the battlefield has gone.
  Seconds(0.5);
  // After half a second the battlefield has gone, but the cover first looks after a full second,
  // so it is still up. At 1.5 seconds it has looked and is down.
  EXPECT_FALSE(Scenes().Find("Battle1"));
  EXPECT_TRUE(panel.ActiveSelf());
  Seconds(1);
  EXPECT_FALSE(Scenes().Find("Battle1"));
  EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(ScreenFlowTest, AHangarUnloadedInTheFrameOfItsLoadStaysAwayUnlessAskedForAgain) {
  for (const bool askedAgain : {false, true}) {
    Go({Formation});
    ASSERT_FALSE(Scenes().Find("Hangar"));

    // A way back to the hangar, and in the same frame a battle that sets its stage.
    Get<SceneViewController>().UnloadBattleScene();
    // No frame lies between the calls, so the hangar's load is still pending. The last request
    // must win: here the unload, or the repeated way back if there is one.
    Get<Backdrops>().UnloadHangar();
    if (askedAgain) Get<SceneViewController>().UnloadBattleScene();
    Seconds(1);
    EXPECT_EQ(static_cast<bool>(Scenes().Find("Hangar")), askedAgain);
    EXPECT_EQ(Go({Lounge}), Lounge);
    // Lounge loads the hangar in both rounds, so a cancelled load does not stand in the way of a
    // later one.
    EXPECT_TRUE(Scenes().Find("Hangar"));
  }
  EXPECT_THAT(Logged.Texts(LogType::Exception), IsEmpty());
}

TEST_F(ScreenFlowTest, AScreenThatNeverLoadsEndsInTheNoticeAfterAMinute) {
  const Heard<ui::NoticePopupSignal> notices(Get<SignalBus>());
  const Heard<ViewChangedSignal> changes(Get<SignalBus>());
  // Makes the switch wait until IsLoadingCompleted is set, which for these screens is left to the
  // test.
  for (const States state : {Shop, Arena}) Get<LocalViews>().Get(state)->LoadingUsesRequests = true;

  Go({Shop});
  // With the second in Go this makes 59, just short of the minute, so the screen is hidden but not
  // given up.
  Seconds(58);
  EXPECT_EQ(Shown().ViewGroup().Alpha(), 0);
  Shown().IsLoadingCompleted = true;
  // The minute passes now, but the load has ended, so its timer must not raise a notice.
  Seconds(3);
  EXPECT_THAT(notices.All, IsEmpty());

  Go({Arena});
  // 62 seconds in all without an end to the load. Arena is never announced, so the changes still
  // number one.
  Seconds(61);
  EXPECT_THAT(changes.All, SizeIs(1));
  EXPECT_THAT(notices.All, ElementsAre(testing::Field(&ui::NoticePopupSignal::Message, "Errors/something-broke")));
  // The taps that were blocked during the wait have to be let through again.
  EXPECT_FALSE(ui::ClickBlock::Block());
}

TEST_F(ScreenFlowTest, AScreenLeftWhileItLoadsStaysHiddenWhenItsLoadEnds) {
  // The player leaves while the screen still waits for its answers, and they arrive during its fade-out.
  ProbeView& shop = *Get<LocalViews>().Get(Shop).As<ProbeView>();
  // The screen waits for its load, does not fade in by itself and has to be asked before it is
  // left.
  shop.LoadingUsesRequests = shop.HoldsLoad = shop.Asks = true;
  Go({Shop});
  Get<SignalBus>().Fire(ChangeViewSignal{Arena});
  shop.Answer(true);
  // This calls FadeIn in the same frame in which the leave was allowed. The late fade-in must
  // lose, or the hidden screen would lie over Arena and take its taps.
  shop.EndLoad();
  Seconds(1);

  EXPECT_EQ(Shown().State, Arena);
  EXPECT_EQ(shop.ViewGroup().Alpha(), 0);
  EXPECT_FALSE(shop.ViewGroup().Interactable());
  EXPECT_EQ(shop.Disposals, 1);
  // Work tied to the stay that ended can see here that it is over. The next stay has a visit that
  // is not cancelled.
  EXPECT_TRUE(shop.Visit().IsCancelled());

  // Shown again, it comes back once its answers are in.
  shop.Asks = false;
  // HoldsLoad is still set, so the screen is current but waits for EndLoad.
  EXPECT_EQ(Go({Shop}), Shop);
  shop.EndLoad();
  Seconds(1);
  EXPECT_EQ(shop.ViewGroup().Alpha(), 1);
  EXPECT_FALSE(shop.Visit().IsCancelled());
}

TEST_F(ScreenFlowTest, AScreenLeftWhileItFadesInFadesOutFromFullyShown) {
  ProbeView& shop = *Get<LocalViews>().Get(Shop).As<ProbeView>();
  Get<SignalBus>().Fire(ChangeViewSignal{Shop});
  // Steps frame by frame to catch the start of the fade-in. The limit of 30 keeps a fade that
  // never begins from hanging the test.
  for (int frame = 0; frame < 30 && shop.ViewGroup().Alpha() == 0; ++frame) Frames();
  ASSERT_GT(shop.ViewGroup().Alpha(), 0);
  // Above one half, the check after the next frame would prove nothing.
  ASSERT_LT(shop.ViewGroup().Alpha(), 0.5f);

  Get<SignalBus>().Fire(ChangeViewSignal{Arena});
  Frames();
  // A fade-out that began at the partial value would be below one half here.
  EXPECT_GT(shop.ViewGroup().Alpha(), 0.5f);
  Seconds(1);
  EXPECT_EQ(Shown().State, Arena);
  EXPECT_EQ(shop.ViewGroup().Alpha(), 0);
}

TEST_F(ScreenFlowTest, AScreenThatWaitsForItsAnswersIsNamedFirstThenTheOldOneGoesThenItIsShown) {
  // Has to be written before Character is asked for, as its scene is loaded only then.
  Write("scenes/Character", R"(<Scene><ProbeView loadingUsesRequests="true"/></Scene>)");
  EXPECT_EQ(Go({Source}), Source);
  const ProbeView& source = Shown();
  struct Steps final : Object {
    std::vector<std::string> All;
  } steps;
  SignalBus& bus = Get<SignalBus>();
  // Each step also records how often Source had been left at that moment, which places its
  // disposal between the other signals.
  bus.Subscribe<ui::HeaderValues>({&steps, [&](const ui::HeaderValues&) {
                                     steps.All.push_back(fmt::format("header, source left {}", source.Disposals));
                                   }});
  bus.Subscribe<ViewChangedSignal>(
      {&steps, [&](const ViewChangedSignal& changed) {
         steps.All.push_back(fmt::format("shown {}, source left {}", EnumName(changed.State), source.Disposals));
       }});
  bus.Subscribe<ui::BlockerSignal>({&steps, [&](const ui::BlockerSignal& blocker) {
                                      // Other states of the blocker are ignored; only its
                                      // completion marks the end of the switch.
                                      if (blocker.Status == ui::BlockerStatus::Complete) steps.All.push_back("done");
                                    }});

  bus.Fire(ChangeViewSignal{Character});
  Seconds(1);
  EXPECT_THAT(steps.All, IsEmpty()) << "the screen still waits for its answers";
  Shown().EndLoad();
  Frames(2);
  EXPECT_THAT(steps.All, ElementsAre("header, source left 0", "shown Character, source left 1", "done"));
}

TEST_F(ScreenFlowTest, AScreenThatCannotBeMadeIsReportedAndLeavesNavigationWorking) {
  // The scene written for Profile holds no screen, and none is written for Merchant.
  for (const States withoutScreen : {Merchant, Profile}) {
    Get<SignalBus>().Fire(ChangeViewSignal{withoutScreen});
    Seconds(1);
    // A switch that failed must not count as still running, or this request would be dropped.
    EXPECT_EQ(Go({Shop}), Shop);
  }
  EXPECT_THAT(Logged.Texts(LogType::Exception), SizeIs(2));
}

TEST_F(ScreenFlowTest, AScreenAskedForInTheFrameThatLeftItIsLoadedAnew) {
  Go({Source});
  Get<SignalBus>().Fire(ChangeViewSignal{Login});
  // Go would let a whole second pass. This stops in the very frame in which Login becomes current,
  // at most 60 frames on.
  for (int frame = 0; frame < 60 && Get<SceneViewController>().CurrentView()->State != Login; ++frame) Frames();
  ASSERT_EQ(Shown().State, Login);

  // The scene of the screen just left is still loaded until the next frame.
  Get<SignalBus>().Fire(ChangeViewSignal{Source});
  Seconds(1);
  // Checked first, because Shown cannot be called without a current view.
  ASSERT_TRUE(Get<SceneViewController>().CurrentView());
  EXPECT_EQ(Shown().State, Source);
  EXPECT_TRUE(Scenes().Find("Source"));
  EXPECT_FALSE(Scenes().Find("Login"));
}

TEST_F(ScreenFlowTest, ASignOutDropsTheLocalViewsAtTheNextSceneScreen) {
  // Held as a Ref, which turns empty when the view is destroyed; a plain reference could not show
  // that.
  const Ref<BaseView> lounge = Shown();
  Get<SignalBus>().Fire(backend::PlayerLoggedOutSignal{});
  Go({Login});
  EXPECT_FALSE(lounge);
  EXPECT_EQ(Go({Lounge}), Lounge);
}

}  // namespace
}  // namespace corvane::test
