/*
 * Builds small scenes from markup and checks how the tutorial's widgets lock, free, lift or point
 * at controls as the tutorial moves on. The widgets get a fake controller through the services
 * that Make injects from, and the tests move it with Enter and Exit or by setting its fields.
 * Hooks reach the highlights over the signal bus instead. The fake starts as running in the
 * Formation phase, so a widget made at the start of a test is built under a running tutorial.
 */
#include <gtest/gtest.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/widgets/i_disable_in_tutorial.h"
#include "game/tutorial/widgets/i_tutorial_animation_trigger_selector.h"
#include "game/tutorial/widgets/tutorial_popup_trigger.h"
#include "game/ui/menu/menu_tile_manager.h"
#include "support/test_project.h"

namespace corvane::test {
namespace {

using tutorial::ETutorialState;

// Only the phase, the running flag and the count of skips have any effect; the other members
// return neutral values to satisfy the interface.
struct PhasedTutorial final : Object, tutorial::IFTUEController {
  bool TutorialIsInProgress() const override { return InProgress; }
  app::States CurrentViewState() const override { return app::States::None; }
  tutorial::TutorialHooks WaitingForHook() const override { return {}; }
  ETutorialState TutorialState() const override { return Phase; }
  bool AutomatedControl() const override { return false; }
  void SetAutomatedControl(bool) override {}
  std::optional<tutorial::TutorialStepData> GetCopyOfCurrentStep() const override { return {}; }
  void ContinueTutorial() override {}
  void SkipTutorial() override { ++Skips; }
  Async<tutorial::TutorialPackageResponse> SelectTutorialPackage(int) override { co_return {}; }
  void PointAtCollectionCard(bool, const Ref<tutorial::ITutorialHighlight>&,
                             const Ref<tutorial::ITutorialHighlight>&) override {}

  // The phase is stored before the event is raised, so a listener that asks TutorialState instead
  // of using the argument gets the new phase too.
  void Enter(ETutorialState phase) {
    Phase = phase;
    OnChangedTutorialStep(phase);
  }
  // Both fields change before the event, because a listener may ask from within its handler
  // whether the tutorial still runs and must be told that it does not.
  void Exit() {
    InProgress = false;
    Phase = ETutorialState::None;
    OnChangedTutorialExited();
  }

  int Skips = 0;
  bool InProgress = true;
  ETutorialState Phase = ETutorialState::Formation;
};

/// Outlives the scene, whose widgets may still ask it as they go.
struct WithTutorial {
  PhasedTutorial Tutorial;
};

// Bases are built in the order listed and destroyed in reverse, so WithTutorial has to stand
// before TestProject. As a member of this class the tutorial would be destroyed before either
// base, while the scene still stood.
class TutorialWidgetsTest : public testing::Test, protected WithTutorial, public TestProject {
 protected:
  // Bound before any test body runs, since Make fills the widgets' dependencies from these
  // services.
  TutorialWidgetsTest() { Services().BindInstance<tutorial::IFTUEController>(Tutorial); }

  Ref<engine::SceneObject> Make(std::string_view xml) {
    return engine::InstantiateText(xml, {}, {.InjectFrom = Services()});
  }
};

TEST_F(TutorialWidgetsTest, AListStaysStillWhileTheTutorialRunsAndMovesAgainAfterIt) {
  const auto list = Make(R"(<ScrollView with="DisableScrollRectInTutorial"/>)");
  const auto blocker = list->GetComponent<tutorial::IDisableInTutorial>();
  EXPECT_FALSE(list->GetComponent<engine::ScrollView>()->IsEnabled());
  EXPECT_FALSE(blocker->ShouldBeEnabled());

  Tutorial.Exit();
  EXPECT_TRUE(list->GetComponent<engine::ScrollView>()->IsEnabled());
  EXPECT_TRUE(blocker->ShouldBeEnabled());

  // A list that was off from the start stays off.
  const auto off = Make(R"(<ScrollView ScrollView.enabled="false" with="DisableScrollRectInTutorial"/>)");
  // This list is made after the tutorial's end, so only its own markup can be what keeps it off.
  EXPECT_FALSE(off->GetComponent<tutorial::IDisableInTutorial>()->ShouldBeEnabled());
}

TEST_F(TutorialWidgetsTest, AControlServesOnlyInItsPhaseAndIsFreedWhenTheTutorialEnds) {
  // Both buttons name Collection, but only this one sets useExcluding. It is therefore usable in
  // that phase, while the other stays locked in every phase until the tutorial ends.
  const auto excluded = Make(R"(<TextButton with="DisableSelectableInTutorial" useExcluding="true"
                                            excluding="Collection"/>)");
  const auto held = Make(R"(<TextButton with="DisableSelectableInTutorial" excluding="Collection"/>)");
  const auto interactable = [](const Ref<engine::SceneObject>& object) {
    return object->GetComponent<engine::Selectable>()->Interactable();
  };
  // The fake begins in Formation, which is not the excluded phase.
  EXPECT_FALSE(interactable(excluded));
  Tutorial.Enter(ETutorialState::Collection);
  EXPECT_TRUE(interactable(excluded));
  EXPECT_FALSE(interactable(held));
  Tutorial.Enter(ETutorialState::Hangar);
  EXPECT_FALSE(interactable(excluded));

  Tutorial.Exit();
  EXPECT_TRUE(interactable(excluded));
  EXPECT_TRUE(interactable(held));
  // This widget locks through Interactable; DisableButtonInTutorial, tested next, switches the
  // component itself off.
  EXPECT_TRUE(held->GetComponent<engine::Selectable>()->IsEnabled());
}

TEST_F(TutorialWidgetsTest, AButtonHeldByTheTutorialIsSwitchedOffAndOnAgainWhenItEnds) {
  const auto held = Make(R"(<TextButton with="DisableButtonInTutorial"/>)");
  const auto off = Make(R"(<TextButton KelmarButton.enabled="false" with="DisableButtonInTutorial"/>)");
  const auto button = held->GetComponent<engine::Selectable>();
  EXPECT_FALSE(held->GetComponent<tutorial::IDisableInTutorial>()->ShouldBeEnabled());
  // Switched off, not greyed: it keeps the look of a button that could be pressed.
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(button->CurrentState(), engine::SelectionState::Normal);

  // Enabling its object again while the tutorial runs does not let it through.
  held->SetActive(false);
  held->SetActive(true);
  EXPECT_FALSE(button->IsEnabled());

  // It follows the end even while its object is inactive; one that was off from the start stays off.
  held->SetActive(false);
  Tutorial.Exit();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_TRUE(held->GetComponent<tutorial::IDisableInTutorial>()->ShouldBeEnabled());
  EXPECT_FALSE(off->GetComponent<engine::Selectable>()->IsEnabled());
}

TEST_F(TutorialWidgetsTest, AFramedHighlightRisesOverFramesAndOpensTheShadeOnlyOnceItsFrameStands) {
  using tutorial::TutorialHooks;
  const auto control = Make(R"(<Object with="Canvas TutorialPopupTrigger" canvas="." activation="Quest_Viewed"
                                       completion="QuestLines_Loaded" border="tutorial/border" arrow="Top"/>)");
  const auto highlight = control->GetComponent<tutorial::TutorialPopupTrigger>();
  SignalBus& bus = Bus();
  std::vector<std::string> seen;
  // The highlight's own event and the shade's signal go into one list, so the order between the
  // two is checked and not just that both came.
  highlight->OnActivation += {control, [&](bool up) { seen.push_back(up ? "up" : "down"); }};
  bus.Subscribe<tutorial::Background3DHoleSignal>(
      {control, [&](const tutorial::Background3DHoleSignal& hole) { seen.push_back(hole.Hole ? "hole" : "no hole"); }});

  bus.Fire(tutorial::TutorialSignal{TutorialHooks::Quest_Viewed});
  // The hooks of the frame in which the lift starts are not its own, its completion hook included.
  bus.Fire(tutorial::TutorialSignal{TutorialHooks::QuestLines_Loaded});
  std::vector<std::vector<std::string>> frames;
  // Emptying the list after each frame ties every entry to the frame it came in. The fourth frame
  // has to be empty, which shows that nothing is sent again once the shade is open.
  for (int frame = 0; frame < 4; ++frame) {
    Frames();
    frames.push_back(std::exchange(seen, {}));
  }
  // The canvas rises, then the highlight is up with its frame, then the shade opens around the frame.
  const std::vector<std::vector<std::string>> expected{{}, {"up"}, {"hole"}, {}};
  EXPECT_EQ(frames, expected);
  EXPECT_GT(control->GetComponent<engine::Canvas>()->SortingOrder(), 0);

  // The same hook was ignored in the frame of the start and counts now that the highlight is up.
  // No frame runs before the check, so the fall and the closing of the shade must happen within
  // the call.
  bus.Fire(tutorial::TutorialSignal{TutorialHooks::QuestLines_Loaded});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "no hole"}));
  EXPECT_FALSE(control->GetComponent<engine::Canvas>()->OverridesSorting());

  // Up again when the tutorial ends, as at a skip: the first hook after takes it down, frame and all.
  bus.Fire(tutorial::TutorialSignal{TutorialHooks::Quest_Viewed});
  // As many frames as the loop above ran, enough for the frame to stand and the shade to be open.
  Frames(4);
  ASSERT_TRUE(control->FindDescendant("border"));
  seen.clear();
  Tutorial.Exit();
  // Continue is not this highlight's completion hook, which is QuestLines_Loaded; with the
  // tutorial over it takes the highlight down all the same.
  bus.Fire(tutorial::TutorialSignal{TutorialHooks::Continue});
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "no hole"}));
  // The frame object is looked for only after a frame has run, unlike the two signals, which come
  // at once.
  Frames();
  EXPECT_FALSE(control->FindDescendant("border"));
}

TEST_F(TutorialWidgetsTest, TheSkipButtonOnlySkipsWhateverTheScreenBoundToIt) {
  // The button's own binding would switch the object "other" off, so finding it active after the
  // press proves that the binding did not run.
  const auto root = Make(R"~(<Object>
                              <Object with="SkipTutorialButton" button="skip">
                                <TextButton id="skip" onClick="other.SetActive(false)"/>
                              </Object>
                              <Object id="other"/>
                            </Object>)~");
  root->FindDescendant("skip")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Tutorial.Skips, 1);
  EXPECT_TRUE(root->FindDescendant("other")->ActiveSelf());
}

TEST_F(TutorialWidgetsTest, TheFingersAnimationTakesOnlyTheFlagsThatItLists) {
  // The list names 4x3 and SecondUnit but not QuestUnit, so a change to the latter must leave the
  // animator as it was. The flags are read back as numbers: true gives 1 and false gives 0.
  const auto finger =
      Make(R"(<Object with="Animator TutorialAnimationTriggerSelector" Animator.controller="tutorial_finger"
                                      animator=".">
                                <triggerActivators><item boolName="4x3"/><item boolName="SecondUnit"/></triggerActivators>
                                <Object name="hand"/>
                              </Object>)");
  const auto selector = finger->GetComponent<tutorial::ITutorialAnimationTriggerSelector>();
  const auto animator = finger->GetComponent<engine::Animator>();
  selector->ChangeTrigger("SecondUnit", true);
  selector->ChangeTrigger("QuestUnit", true);
  EXPECT_EQ(std::tuple(animator->GetFloat("SecondUnit"), animator->GetFloat("QuestUnit")), std::tuple(1.f, 0.f));
  selector->ChangeTrigger("SecondUnit", false);
  EXPECT_EQ(animator->GetFloat("SecondUnit"), 0.f);
}

TEST_F(TutorialWidgetsTest, AHighlightsRiseAndFallReachTheirOwnEvents) {
  // The toggle's value goes to OnStateChanged, which raises OnEnableEvent for true and
  // OnDisableEvent for false. The object "lifted" starts inactive, so its state shows which of
  // them ran last.
  const auto root = Make(R"~(<Object>
                              <Toggle id="highlight" onValueChanged="events.OnStateChanged"/>
                              <Object id="events" with="TutorialReparentEvents"
                                      OnEnableEvent="lifted.SetActive(true)" OnDisableEvent="lifted.SetActive(false)"/>
                              <Object id="lifted" active="false"/>
                            </Object>)~");
  const auto highlight = root->Find("highlight")->GetComponent<engine::Toggle>();
  const auto lifted = root->Find("lifted");
  highlight->SetOn(true);
  EXPECT_TRUE(lifted->ActiveSelf());
  highlight->SetOn(false);
  EXPECT_FALSE(lifted->ActiveSelf());
}

// While the tutorial runs, the tile menu opens on the tile marked with the current phase, wherever it lies; outside its
// phase, and after the tutorial, on the one that has the focus.
TEST_F(TutorialWidgetsTest, ATileMenuOpensOnTheTileOfTheTutorialsPhase) {
  constexpr std::string_view Menu = R"(<ScrollView id="menu" size="600 300" horizontal="true" with="MenuTileManager"
                                                  scroll="." containerPrefab="quests/_map_column" content="rows">
                                         <Row id="rows" at="l" size="auto *" gap="16">
                                           <MenuTileContainer size="320 *"><Card with="MenuTile" isFocus="true"/>
                                           </MenuTileContainer>
                                           <MenuTileContainer size="320 *"><Card with="MenuTile"/></MenuTileContainer>
                                           <MenuTileContainer size="320 *"><Card with="MenuTile"/></MenuTileContainer>
                                           <MenuTileContainer size="320 *">
                                             <Card with="MenuTile UsedInTutorialState" state="HomeQuests"/>
                                           </MenuTileContainer>
                                         </Row>
                                       </ScrollView>)";
  // Sets the fields directly, without an event, so they must be in place before the menu is made:
  // it has to read them for itself as it opens. Each call builds a new menu, and no scroll
  // position is carried over.
  const auto offset = [&](ETutorialState phase, bool running) {
    Tutorial.Phase = phase;
    Tutorial.InProgress = running;
    const auto menu = Make(Menu);
    Frames();
    return menu->GetComponent<engine::ScrollView>()->Offset().x;
  };
  // No tile is marked with Hangar, so the menu opens on the first tile, which has the focus. That
  // offset is the measure for the other two.
  const float first = offset(ETutorialState::Hangar, true);
  // The row is 4 * 320 + 3 * 16 = 1328 wide in a view of 600, which leaves 728 to scroll. More
  // than 600 is thus reached only near the far end, where the marked tile lies.
  EXPECT_GT(offset(ETutorialState::HomeQuests, true), first + 600);
  // The phase still matches the last tile here, so only the running flag can send the menu back to
  // the focus.
  EXPECT_EQ(offset(ETutorialState::HomeQuests, false), first);
}

}  // namespace
}  // namespace corvane::test
