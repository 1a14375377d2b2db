/*
 * Walks a tutorial controller through a small order of features made here and checks the signals
 * it fires, the key it keeps in secure storage and the requests it sends. The fixture plays the
 * game around it: Hook fires what a screen would fire, OnDialogue answers as the popup does, and
 * the Heard members collect signals. A walk begins with NewAccount or Relaunch, goes on with
 * ContinueTutorial and is then driven by hooks. Storage belongs to the fixture's services and
 * outlasts a controller, so a key written before Relaunch stands for an earlier session.
 */
#include "game/tutorial/controller/ftue_controller.h"

#include <gmock/gmock.h>

#include "../app/shell_fixture.h"
#include "../backend/backend_fixture.h"
#include "core/time.h"
#include "core/time_scale_hold.h"
#include "game/app/view_signals.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/modules/i_player_module.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/secure_storage.h"

namespace corvane::tutorial {
namespace {

using app::States;
using testing::ElementsAre;
using enum TutorialHooks;

// The arguments come as activate, complete, onActivation, onCompletion, while the fields alternate
// between the two kinds, so take care when adding one. The single dialogue line gives each step
// something to show when it is activated.
TutorialStepData Step(std::string name, States state, TutorialHooks activate, TutorialHooks complete,
                      TutorialHooks onActivation = Empty, TutorialHooks onCompletion = Empty) {
  return {.Name = std::move(name),
          .State = state,
          .TriggerToActivate = activate,
          .OnActivationTrigger = onActivation,
          .CompletionTrigger = complete,
          .OnCompletionTrigger = onCompletion,
          .Dialogue = {{.TextTerm = "Tutorial/line"}}};
}

/// Three features: a formation of two steps, a guard screen reached through a transition, and the lounge.
TutorialOrder ThreeFeatures() {
  // This step completes on Continue, the very hook that OnDialogue fires when its dialogue closes.
  // The tests on closing a dialogue and on stopped time rely on that.
  TutorialStepData freeze = Step("Battle_Step", States::Battle, Battle_Loaded, Continue);
  freeze.FreezeTime = true;
  // Resuming at this step stores the name of the feature after its own, so the key then reads
  // TutorialFeature_HomeComplete.
  TutorialStepData saving = Step("Guard_Step", States::Guard, Equipment_Loaded, AutoEquip_Pause_Done);
  saving.SaveStepToNextFeature = true;
  return {{{.Name = "TutorialFeature_Formation",
            .Step = ETutorialState::Formation,
            .SavePosition = true,
            .Steps = {Step("Formation_Step", States::Formation, Formation_Loaded, Unit_Placed, Empty, Empty),
                      Step("Drag_Step", States::Formation, Empty, Start_Battle, Activate_Drag_Unit), freeze}},
           {.Name = std::string(TutorialFeature::CollectionTransition),
            .Step = ETutorialState::CollectionUnlocked,
            .Steps = {Step("Unlock_Step", States::Guard, Empty, Collection_Item_Unlocked)}},
           {.Name = std::string(TutorialFeature::Guard),
            .Step = ETutorialState::Hangar,
            .SavePosition = true,
            .Steps = {saving}},
           {.Name = "TutorialFeature_HomeComplete",
            .Step = ETutorialState::HomeComplete,
            .Steps = {Step("Lounge_Step", States::Lounge, Lounge_Loaded, Continue)}}}};
}

// No controller is made here: a test calls NewAccount or Relaunch before it uses Current or the
// controller. The dialogue handler belongs to the fixture, so it is subscribed once and keeps
// working when a test replaces the controller.
struct FTUEControllerTest : test::BackendFixture {
  FTUEControllerTest() {
    container->Start();
    bus.Subscribe<DialoguePopupSignal>({this, [this](const DialoguePopupSignal& signal) { OnDialogue(signal); }});
  }

  platform::ISecureStorage& Storage() { return *services->SecureStorage; }
  // Gives the stored text as it is: "-1" for a new account that has not begun, a feature's name
  // later on, and an empty string once the tutorial has ended.
  std::string Saved() { return Storage().Read(FTUEController::InProgressKey); }

  // The signal follows the construction because the controller must exist to hear it. Relaunch
  // leaves the signal out, so there the stored key alone decides where the tutorial stands.
  FTUEController& NewAccount() {
    controller = MakeOwned<FTUEController>(ThreeFeatures(), bus, Get<backend::IGS_PlayerModule>(), Storage());
    bus.Fire(TutorialAccountCreationStartTutorial{});
    return *controller;
  }
  FTUEController& Relaunch() {
    controller = MakeOwned<FTUEController>(ThreeFeatures(), bus, Get<backend::IGS_PlayerModule>(), Storage());
    return *controller;
  }

  void Hook(TutorialHooks hook) { bus.Fire(TutorialSignal{hook}); }
  /// From the formation to the first battle's step, the drag ended by that hook.
  void HookToTheBattle(TutorialHooks endOfDrag = Start_Battle) {
    // Unit_Placed ends the formation step, whose Empty completion hook activates the drag step, so
    // the drag needs no activating hook in this list. The third hook ends the drag and
    // Battle_Loaded activates the battle step.
    for (const TutorialHooks hook : {Formation_Loaded, Unit_Placed, endOfDrag, Battle_Loaded}) Hook(hook);
  }
  // An empty string means that no step is left or that the tutorial is not running. A step is
  // already current while it still waits for its activation hook, so a name here does not prove
  // that the step is active.
  std::string Current() const {
    const auto step = controller->GetCopyOfCurrentStep();
    return step && controller->TutorialIsInProgress() ? step->Name : "";
  }

  /// Like the popup: closing it while it shows fires Continue.
  void OnDialogue(const DialoguePopupSignal& signal) {
    // The flag changes before Continue is fired. That hook can complete a step and bring another
    // closing signal in here before the first call returns; with the flag still set, the inner
    // call would fire Continue a second time.
    const bool wasVisible = std::exchange(dialogueVisible, !signal.Messages.empty());
    if (signal.Messages.empty() && wasVisible) Hook(Continue);
  }

  Owned<FTUEController> controller;
  bool dialogueVisible = false;
  // These listen from the fixture's construction on and are never emptied by themselves, so their
  // sizes count over the whole test, across controllers too.
  test::Heard<app::ChangeViewSignal> views{bus};
  test::Heard<TutorialSkip> skips{bus};
  test::Heard<ui::NoticePopupSignal> notices{bus};
};

TEST_F(FTUEControllerTest, ANewAccountStartsAtTheFirstStepAndWalksOnHooks) {
  FTUEController& tutorial = NewAccount();
  EXPECT_EQ(Saved(), "-1");
  EXPECT_TRUE(tutorial.TutorialIsInProgress());
  EXPECT_TRUE(views.All.empty()) << "only the account load begins it";

  bus.Fire(app::ViewChangedSignal{States::AccountLoadData});
  tutorial.ContinueTutorial();
  // Counted after both the account load and the explicit call, which together may switch the
  // screen only once.
  ASSERT_EQ(views.All.size(), 1u);
  EXPECT_EQ(views.All[0].State, States::Formation);
  EXPECT_TRUE(views.All[0].Force);
  EXPECT_EQ(Saved(), "TutorialFeature_Formation");
  EXPECT_EQ(tutorial.CurrentViewState(), States::Formation);

  Hook(Unit_Placed);
  EXPECT_EQ(Current(), "Formation_Step") << "a completion before the activation is ignored";
  Hook(Formation_Loaded);
  EXPECT_TRUE(dialogueVisible);
  EXPECT_EQ(tutorial.WaitingForHook(), Unit_Placed);
  Hook(Unit_Placed);
  // Its Empty completion hook activates the next step at once, which needs no screen switch.
  EXPECT_EQ(Current(), "Drag_Step");
  EXPECT_EQ(tutorial.WaitingForHook(), Start_Battle);
  EXPECT_EQ(views.All.size(), 1u);

  Hook(Skip);
  EXPECT_EQ(Current(), "Battle_Step") << "Skip completes an active step";
  Hook(Battle_Loaded);
  EXPECT_EQ(Scheduler::Current().GetTime().Scale, 0);
  Hook(Skip);
  EXPECT_EQ(Scheduler::Current().GetTime().Scale, 1);
  EXPECT_EQ(Current(), "Unlock_Step");
  EXPECT_EQ(tutorial.TutorialState(), ETutorialState::CollectionUnlocked);
  EXPECT_EQ(views.All.back().State, States::Guard) << "a new feature switches the screen";
}

TEST_F(FTUEControllerTest, SkipClosingAVisibleDialogueCompletesItsStepOnce) {
  FTUEController& tutorial = NewAccount();
  tutorial.ContinueTutorial();
  HookToTheBattle(Skip);
  ASSERT_EQ(Current(), "Battle_Step");
  ASSERT_TRUE(dialogueVisible);
  // The skip closes the dialogue, whose Continue is this step's completion hook too.
  Hook(Skip);
  // Were the inner Continue to complete a step of its own, the walk would have gone past this one.
  EXPECT_EQ(Current(), "Unlock_Step");
}

TEST_F(FTUEControllerTest, ASkipWhileTimeStandsStillLetsItRunForTheWayHome) {
  FTUEController& tutorial = NewAccount();
  tutorial.ContinueTutorial();
  HookToTheBattle();
  ASSERT_EQ(Current(), "Battle_Step");
  ASSERT_EQ(Time::Scale(), 0);
  tutorial.SkipTutorial();
  // Stands for the player's yes: SkipTutorial only shows the notice, and its right button carries
  // the skip out.
  notices.All.back().ButtonRightData->OnClick();
  EXPECT_EQ(views.All.back().State, States::Lounge);
  EXPECT_EQ(Time::Scale(), 1) << "the switch home runs on game time";
}

TEST_F(FTUEControllerTest, AStepThatStopsTimeGivesBackTheSpeedOfTheReplay) {
  FTUEController& tutorial = NewAccount();
  tutorial.ContinueTutorial();
  TimeScaleHold replay;
  // Sets a speed other than 1 before the battle step stops time. A step that simply wrote 1 at its
  // end would pass where the scale was 1 before, and fail here, where 2 has to come back.
  replay.Set(2);
  HookToTheBattle();
  ASSERT_EQ(Current(), "Battle_Step");
  EXPECT_EQ(Time::Scale(), 0);
  Hook(Continue);
  EXPECT_EQ(Time::Scale(), 2) << "the step's end reset the speed that the player chose";
}

TEST_F(FTUEControllerTest, ARelaunchResumesAtTheSavedFeature) {
  struct Case {
    std::string stored;
    std::string resumed;
  };
  // The transition does not set SavePosition, and its name resumes at the guard feature that
  // follows it. A name that is not in the order and the "-1" of a new account both lead to the
  // first feature.
  const std::vector<Case> cases{{"TutorialFeature_Formation", "Formation_Step"},
                                {"TutorialFeature_Collection_Transition", "Guard_Step"},
                                {"TutorialFeature_Guard", "Guard_Step"},
                                {"gone", "Formation_Step"},
                                {"-1", "Formation_Step"}};
  for (const Case& each : cases) {
    // Each pass leaves a value of its own in the key, so it is written again here, and before
    // Relaunch, since the tutorial must count as running even before ContinueTutorial.
    Storage().Write(FTUEController::InProgressKey, each.stored);
    FTUEController& tutorial = Relaunch();
    EXPECT_TRUE(tutorial.TutorialIsInProgress());
    tutorial.ContinueTutorial();
    EXPECT_EQ(Current(), each.resumed) << each.stored;
  }

  // A step that saves the next feature leaves a restart nothing of its own feature to repeat.
  EXPECT_EQ(Saved(), "TutorialFeature_Formation");
  Storage().Write(FTUEController::InProgressKey, "TutorialFeature_Guard");
  Relaunch().ContinueTutorial();
  EXPECT_EQ(Saved(), "TutorialFeature_HomeComplete");
}

TEST_F(FTUEControllerTest, TheEndDeletesTheKeyAndOffersTheNamelessAccountItsPackage) {
  for (const bool nameless : {false, true}) {
    // The value "1" marks an account without a name. Only for that one is TutorialSkip expected at
    // the end.
    Storage().Write(backend::SecureKeys::AccountWithoutName, nameless ? "1" : "");
    Storage().Write(FTUEController::InProgressKey, "TutorialFeature_HomeComplete");
    FTUEController& tutorial = Relaunch();
    int completed = 0;
    std::vector<std::string> order;
    // Every pass makes a new controller, so these handlers do not pile up and the order holds two
    // entries at most.
    tutorial.OnTutorialCompleted += {this, [&] { order.push_back("completed"); }};
    tutorial.OnChangedTutorialExited += {this, [&] { order.push_back("exited"); }};
    tutorial.ContinueTutorial();
    Hook(Lounge_Loaded);
    Hook(Continue);
    EXPECT_THAT(order, ElementsAre("completed", "exited"));
    EXPECT_FALSE(tutorial.TutorialIsInProgress());
    EXPECT_EQ(Saved(), "");
    EXPECT_EQ(tutorial.CurrentViewState(), States::None);
    EXPECT_EQ(skips.All.size(), nameless ? 1u : 0u);
    Hook(Continue);
    EXPECT_EQ(order.size(), 2u) << "hooks are ignored once it has ended";
    (void)completed;
    // The listener belongs to the fixture and would carry this pass's signals into the next count.
    skips.All.clear();
  }
}

TEST_F(FTUEControllerTest, TheStartingPackageGoesThroughOnlyWhileItRunsOrForAConfirmedSkip) {
  // Runs a frame so that the request is either refused or sent, then hands back the task. A
  // refused one is done at once; a sent one stays open until the backend's answer and another
  // frame.
  const auto ask = [this] {
    auto task = controller->SelectTutorialPackage(2);
    Frames();
    return task;
  };
  // This test has stored no key, so the tutorial is not running and the package is refused before
  // any request leaves.
  Relaunch();
  auto refused = ask();
  ASSERT_TRUE(refused.IsDone());
  EXPECT_EQ(refused.Result().Error->Code, "featureDisabled");
  EXPECT_TRUE(backend->Requests.empty());

  NewAccount().ContinueTutorial();
  controller->SkipTutorial();
  ASSERT_EQ(notices.All.size(), 1u);
  EXPECT_TRUE(controller->TutorialIsInProgress()) << "the player is asked first";
  notices.All[0].ButtonRightData->OnClick();
  EXPECT_EQ(views.All.back().State, States::Lounge) << "a skip ends at home";
  EXPECT_TRUE(controller->TutorialIsInProgress());
  // The click only asks for the switch home. The tutorial ends when the lounge is reported as
  // shown, which is why it still counts as running one line above.
  bus.Fire(app::ViewChangedSignal{States::Lounge});
  EXPECT_FALSE(controller->TutorialIsInProgress());

  // The tutorial is over by now, so it is the confirmed skip alone that lets this request through.
  auto claimed = ask();
  ASSERT_EQ(backend->Requests.size(), 1u);
  EXPECT_EQ(backend->Requests[0].EventKey(), "SELECT_TUTORIAL_PACKAGE");
  EXPECT_EQ(backend->Requests[0].Data.at("tutorialPackageID").as_string(), "2");
  backend->Answer(0, R"({"tutorialPackage": {"tutorialPackageID": 2, "rewards": [
                         {"type": "item", "itemID": 807, "amount": 10}]}})");
  Frames();
  ASSERT_TRUE(claimed.IsDone());
  EXPECT_FALSE(claimed.Result().Error);
  EXPECT_EQ(claimed.Result().Rewards.size(), 1u);

  EXPECT_EQ(ask().Result().Error->Code, "featureDisabled") << "a skip lets one request through";
}

}  // namespace
}  // namespace corvane::tutorial
