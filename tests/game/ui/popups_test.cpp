/*
 * Tests the shared UI pieces: the click block, buttons, notices and tooltips, the blocker, the
 * backstep path, sliding panels, menu rows and the notice layout data. Most tests run on a fixture
 * that binds the services to one canvas. They fire signals or press buttons, let game time pass,
 * and then read the current popup or the names that callbacks left in Calls, whose order shows the
 * order of the actions. The layout tests at the end need no scene and work on parsed or built data
 * directly.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/fields.h"
#include "core/statics.h"
#include "core/time.h"
#include "engine/scene/bindings.h"
#include "engine/scene/template.h"
#include "engine/text/icon.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/ui/blocker.h"
#include "game/ui/click_block.h"
#include "game/ui/handheld_activity_controller.h"
#include "game/ui/header/backstep_path.h"
#include "game/ui/hideable_panel.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/menu/menu_tile.h"
#include "game/ui/popups/notice_component.h"
#include "game/ui/popups/notice_layout.h"
#include "game/ui/popups/notice_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/tooltip.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::ui {
namespace {

using testing::ElementsAre;
using Side = NoticePopup::Side;

class UiKitTest : public testing::Test {
 protected:
  UiKitTest() {
    // Everything is bound before Start(). The canvas is bound under PopupParentId as well as being
    // passed to the blocker and the component pool.
    Services->Bind<SignalBus>();
    engine::BindTemplate<Blocker>(*Services, "ui/blocker", Canvas);
    Services->Bind<HandheldActivityController>().NonLazy();
    Services->BindInstance(Canvas).WithId(PopupParentId);
    Services->Bind<NoticeComponentPool>(Canvas);
    BindPopup<NoticePopup>(*Services, "ui/notice_popup");
    BindPopup<Tooltip>(*Services, "ui/tooltip");
    Services->Start();
  }
  // The block is static state that outlives a fixture, and some tests end while it still stands.
  // Without this reset it would swallow the clicks of the next test.
  ~UiKitTest() override { ClickBlock::ResetBlock(); }

  template <class Signal>
  void Fire(const Signal& signal) {
    Services->Resolve<SignalBus>()->Fire(signal);
  }
  // Tests false when no notice is open, which the tests use to see that one has gone.
  Ref<BasePopup> Notice() { return Services->Resolve<PopupManager<NoticePopup>>()->Current(); }
  // The name is captured by value, so each callback keeps its own copy and adds it to Calls when
  // it runs.
  Callback<void()> Records(std::string name) {
    return {Canvas, [this, name] { Calls.push_back(name); }};
  }
  Ref<KelmarButton> MakeButton(std::string name) {
    const auto button = Game.Build("<Pressable/>", Canvas).GetComponent<KelmarButton>();
    button->OnClick += Records(std::move(name));
    return button;
  }

  test::TestEngine Game;
  // Members are built in this order and destroyed in reverse: the canvas needs the engine, and the
  // container goes before both.
  Ref<engine::SceneObject> Canvas = Game.Build("<Canvas/>");
  Owned<Container> Services = MakeOwned<Container>();
  std::vector<std::string> Calls;
};

TEST_F(UiKitTest, AClickHoldsEveryButtonForTheGraceTimeUnlessTimeIsPaused) {
  const auto first = MakeButton("first");
  const auto second = MakeButton("second");
  first->Click();
  Game.Seconds(0.3);
  // 0.3 s after the first click this one is swallowed. At 0.4 s the same click goes through, and
  // starts a grace time of its own.
  second->Click();
  EXPECT_THAT(Calls, ElementsAre("first"));

  Game.Seconds(0.1);
  second->Click();
  // The second button's grace time has only just begun, yet with the time scale at 0 both clicks
  // on the first one get through.
  Time::SetScale(0);
  first->Click();
  first->Click();
  EXPECT_THAT(Calls, ElementsAre("first", "second", "first", "first"));
}

TEST_F(UiKitTest, ATappedButtonRestsAndTheBlockAlsoHoldsItsPressAndRelease) {
  const auto button = MakeButton("button");
  button->OnPointerEnter({});
  ASSERT_EQ(button->CurrentState(), engine::SelectionState::Highlighted);
  // The pointer is still over the button here, so without the reset on click it would stay
  // Highlighted.
  button->OnPointerClick({});
  EXPECT_EQ(button->CurrentState(), engine::SelectionState::Normal) << "a tapped button stayed lit";

  // While another button's grace time runs, neither a press nor a release reaches this one.
  button->OnPointerDown({});
  EXPECT_EQ(button->CurrentState(), engine::SelectionState::Normal);
  Game.Seconds(ClickBlock::GraceSeconds + 0.1);
  button->OnPointerDown({});
  // The press has gone through and the block is taken only now, so the release alone is swallowed
  // and the button stays Pressed.
  const ClickBlock::Hold held = ClickBlock::Take();
  button->OnPointerUp({});
  EXPECT_EQ(button->CurrentState(), engine::SelectionState::Pressed);
}

TEST_F(UiKitTest, AHiddenStyledButtonTellsItsStateAndTakesItsLookWhenItShows) {
  const auto button =
      Game.Build(R"(<Pressable><Label id="label" text="Go"/></Pressable>)", Canvas).GetComponent<KelmarButton>();
  const auto label = button->Node().Find("label")->GetComponent<engine::Graphic>();
  std::vector<bool> told;
  button->OnInteractableStateChanged += Callback<void(bool)>(Canvas, [&](bool usable) { told.push_back(usable); });
  ButtonStyle style;
  // All states get the same red, so the check doesn't depend on which state the button is in when
  // it shows.
  style.Label.Values.fill(LabelStyle{engine::Color::Red});
  // Leaves an old tint on the label. Taking the new look has to bring the fade colour back to
  // white as well as set the red.
  label->CrossFadeAlpha(0.5f, 0);
  button->Node().SetActive(false);
  button->ChangeStyle(style);
  EXPECT_THAT(told, ElementsAre(true)) << "a change of style is a change of state";
  EXPECT_NE(label->GetColor(), engine::Color::Red) << "a hidden button changed its look";
  button->Node().SetActive(true);
  EXPECT_EQ(label->GetColor(), engine::Color::Red);
  EXPECT_EQ(label->FadeColor(), engine::Color::White) << "an old tint stayed on the label";
}

TEST_F(UiKitTest, AListenerThatThrowsStillReleasesTheBlock) {
  const auto button = MakeButton("button");
  button->OnClick += [] { throw std::runtime_error("broken"); };
  EXPECT_THROW(button->Click(), std::runtime_error);
  // The exception leaves Click(), but the hold taken for the click still has to end. 0.4 s is
  // enough for the grace time, as the first button test shows.
  Game.Seconds(0.4);
  EXPECT_FALSE(ClickBlock::Block());
}

TEST_F(UiKitTest, TheBlockStandsWhileAnyOfItsHoldersDoes) {
  const Completion<int> first;
  const Completion<int> second;
  // Each call holds the block until its own task ends, and the block lifts with the last holder.
  // With a plain flag, the end of the first task would lift it for both.
  const Async<int> firstHeld = ClickBlock::SetBlockAsync(first.Task());
  const Async<int> secondHeld = ClickBlock::SetBlockAsync(second.Task());
  first.Resolve(1);
  EXPECT_EQ(Game.Await(firstHeld), 1);
  Game.Seconds(1);
  EXPECT_TRUE(ClickBlock::Block()) << "one holder ended while the other still runs";
  second.Resolve(2);
  EXPECT_EQ(Game.Await(secondHeld), 2);
  EXPECT_FALSE(ClickBlock::Block());
}

TEST_F(UiKitTest, AButtonsGraceReleaseLeavesTheBlockOfALoadThatItStarted) {
  const Completion<int> load;
  // Optional because the load starts inside the click listener. The button's hold and the load's
  // hold then overlap, and the end of the grace time may take away only the button's.
  std::optional<Async<int>> loading;
  const auto button = MakeButton("opens a screen");
  button->OnClick += Callback<void()>(Canvas, [&] { loading.emplace(ClickBlock::SetBlockAsync(load.Task())); });
  button->Click();
  Game.Seconds(ClickBlock::GraceSeconds + 0.1);
  EXPECT_TRUE(ClickBlock::Block()) << "the button's release lifted the block of the load";
  load.Resolve(0);
  Game.Await(*loading);
  EXPECT_FALSE(ClickBlock::Block());
}

TEST_F(UiKitTest, ATapWhileTimeIsPausedGoesThroughAndLeavesTheBlockOfALoad) {
  const Completion<int> load;
  const Async<int> loading = ClickBlock::SetBlockAsync(load.Task());
  const auto button = MakeButton("button");
  Time::SetScale(0);
  button->Click();
  EXPECT_THAT(Calls, ElementsAre("button"));
  EXPECT_TRUE(ClickBlock::Block()) << "a tap in paused time lifted the block of a load";
  // Time runs again for longer than the grace time, so a release that the paused tap had left
  // waiting would show up here.
  Time::SetScale(1);
  Game.Seconds(ClickBlock::GraceSeconds + 0.1);
  EXPECT_TRUE(ClickBlock::Block());
  load.Resolve(0);
  Game.Await(loading);
  EXPECT_FALSE(ClickBlock::Block());
}

TEST_F(UiKitTest, AHoldFromBeforeAResetIsSpent) {
  ClickBlock::Hold early = ClickBlock::Take();
  ClickBlock::ResetBlock();
  const ClickBlock::Hold late = ClickBlock::Take();
  // The reset has already spent this hold. If its release still counted, it would be taken off the
  // hold that came after the reset.
  early.Release(true);
  EXPECT_TRUE(ClickBlock::Block()) << "an old hold lifted a new one";
}

TEST_F(UiKitTest, ARestartLeavesNoButtonBlockedForTheScreensAfterIt) {
  // The click that asked for the restart is in its grace time, and a screen's load is abandoned under its hold.
  ClickBlock::Hold click = ClickBlock::Take();
  ClickBlock::Hold abandoned = ClickBlock::Take();
  click.Release();
  // Clears the block together with the other statics that last until a restart, although one hold
  // was never released and the other was released only a moment ago.
  ResetStatics(Lifespan::UntilRestart);
  EXPECT_FALSE(ClickBlock::Block());
  abandoned.Release(true);
  const ClickBlock::Hold next = ClickBlock::Take();
  EXPECT_TRUE(ClickBlock::Block()) << "a hold from before the restart lifted a new one";
}

TEST_F(UiKitTest, AFailureUnderTheBlockIsLoggedAndACancellationIsNot) {
  const test::LogCapture log;
  for (const bool cancelled : {true, false}) {
    const Completion<int> work;
    const Async<int> held = ClickBlock::SetBlockAsync(work.Task());
    EXPECT_TRUE(ClickBlock::Block());
    cancelled ? work.Cancel() : work.Reject(std::make_exception_ptr(std::runtime_error("broken")));
    // Neither outcome is thrown at the awaiting side: both end with the default value 0 and lift
    // the block. Only the rejection leaves a line in the log.
    EXPECT_EQ(Game.Await(held), 0);
    EXPECT_FALSE(ClickBlock::Block());
  }
  EXPECT_THAT(log.Texts(LogType::Error), ElementsAre("ClickBlock: broken"));
}

TEST_F(UiKitTest, NoticesQueueOutlastAScreenChangeAndReuseTheirBlocks) {
  Fire(NoticePopupSignal::Info("first"));
  // A notice without any content takes no place in the queue: after "first" closes, "second" is
  // the one that shows, and closing it leaves none.
  Fire(NoticePopupSignal{});
  Fire(NoticePopupSignal::Info("second"));
  const Ref<BasePopup> first = Notice();
  const auto blocks = first->GetComponentsInChildren<NoticeComponent>();
  // A change of screen must not close an open notice or replace it, so the same popup is still
  // current half a second later.
  Fire(app::ViewChangedSignal{app::States::Shop});
  Game.Seconds(0.5);
  ASSERT_EQ(Notice(), first);

  first->Close();
  // Closing twice must count as once. If the second call reached the queue, it could use up the
  // notice that waits there.
  first->Close();
  Game.Seconds(0.5);
  EXPECT_FALSE(first);
  EXPECT_TRUE(NoticePopup::IsActive());
  // Compares the components themselves, not their contents: the second notice has to be built from
  // the very blocks that the first gave back to the pool.
  EXPECT_EQ(Notice()->GetComponentsInChildren<NoticeComponent>(), blocks);

  Notice()->Close();
  Game.Seconds(0.5);
  EXPECT_FALSE(NoticePopup::IsActive());
}

TEST_F(UiKitTest, ANoticeButtonsIconIsTintedByItsColourAndAReusedRowLosesAnOldTint) {
  const auto iconOf = [&](const char* side) {
    // Looks among inactive objects too, so the icon is found whether or not it shows at the
    // moment.
    return Notice()->Node().FindDescendant(side)->GetComponentInChildren<engine::Icon>(engine::Inactive::Include);
  };
  Fire(NoticePopupSignal::OneButton("", "Saved", NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Ok)));
  EXPECT_EQ(iconOf("center")->GetFontMaterial().FaceColor, UIColors::Positive);
  EXPECT_EQ(iconOf("center")->IconName(), "check");
  Notice()->Close();
  Game.Seconds(0.5);

  Fire(NoticePopupSignal::Confirm("", "Leave?", [] {}));
  EXPECT_EQ(iconOf("left")->GetFontMaterial().FaceColor, UIColors::Negative);
  EXPECT_EQ(iconOf("right")->GetFontMaterial().FaceColor, UIColors::Positive);
  Notice()->Close();
  Game.Seconds(0.5);

  Fire(NoticePopupSignal::Info("Plain"));
  // The first notice tinted the centre icon with the positive colour. The row comes from the pool,
  // so the tint has to be taken off for a notice that asks for none.
  EXPECT_EQ(iconOf("center")->GetFontMaterial().FaceColor, engine::Color::White);
  Notice()->Close();
  Game.Seconds(0.5);
}

TEST_F(UiKitTest, ThePoolTakesBackOnlyTheBlocksThatItHandedOut) {
  test::LogCapture log;
  auto& pool = *Services->Resolve<NoticeComponentPool>();
  Fire(NoticePopupSignal::Info("first"));
  const Ref<BasePopup> notice = Notice();
  const auto blocks = notice->GetComponentsInChildren<NoticeComponent>();
  ASSERT_FALSE(blocks.empty());
  const auto stranger =
      engine::InstantiateText(R"(<Object with="NoticePadding"/>)", Canvas)->GetComponent<NoticeComponent>();
  // The pool didn't spawn this component, so it warns and leaves it active.
  pool.Despawn(stranger);
  EXPECT_TRUE(stranger->Node().ActiveSelf());
  pool.Despawn(blocks[0]);
  // The first call takes the block back. After that it no longer counts as handed out, so the
  // second call gives the second warning.
  pool.Despawn(blocks[0]);
  EXPECT_THAT(log.Texts(LogType::Warning), ElementsAre("NoticeComponentPool: Component doesn't belong to this pool.",
                                                       "NoticeComponentPool: Component doesn't belong to this pool."));
  // On closing, the notice returns all its blocks, among them the one the test has already given
  // back, which adds the third warning.
  notice->Close();
  Game.Seconds(0.5);
  EXPECT_EQ(log.Texts(LogType::Warning).size(), 3u) << "the notice gives back the block that was taken early";
}

TEST_F(UiKitTest, ANoticeButtonClosesThenRunsTheCloseActionThenItsOwn) {
  const auto answer = [&](const NoticePopupSignal& request, Side side) {
    Fire(request);
    Notice().As<NoticePopup>()->Answer(side);
    Game.Seconds(0.5);
    EXPECT_FALSE(Notice());
    // Hands over the recorded calls and leaves Calls empty, so each answer is judged alone.
    return std::exchange(Calls, {});
  };
  auto choice = NoticePopupSignal::TwoButtons({}, "text", {ButtonTextId::No, Records("left")},
                                              {ButtonTextId::Yes, Records("right")}, Records("close"));
  // With this flag the right button still closes the notice, as the check inside answer() shows,
  // but the close action is skipped. The left button is not affected.
  choice.NoDisposeButtonRight = true;
  EXPECT_THAT(answer(choice, Side::Left), ElementsAre("close", "left"));
  EXPECT_THAT(answer(choice, Side::Right), ElementsAre("right"));

  const auto rightOnly = NoticePopupSignal::FromLayout("headline", {}, {}, Records("right"), Records("close"));
  // Only the right action was given here, and the centre button runs it after the close action.
  // The left button has no action of its own, so the close action runs alone.
  EXPECT_THAT(answer(rightOnly, Side::Center), ElementsAre("close", "right"));
  EXPECT_THAT(answer(rightOnly, Side::Left), ElementsAre("close"));
}

// Stands in for the state machine. The test writes State directly, and the help button reads it at
// each click.
struct OnScreen final : Object, app::IStateMachineController {
  app::States State = app::States::Lounge;
  app::States CurrentState() const override { return State; }
};

TEST_F(UiKitTest, TheHelpButtonExplainsTheScreenAndOpensNothingForOneWithoutHelp) {
  OnScreen screens;
  // Has to be bound before the help button is instantiated, because the button is injected from
  // this container.
  Services->BindInstance<app::IStateMachineController>(screens);
  std::vector<NoticePopupSignal> fired;
  Services->Resolve<SignalBus>()->Subscribe<NoticePopupSignal>(
      {Canvas, [&](const NoticePopupSignal& notice) { fired.push_back(notice); }});
  const auto help = engine::InstantiateText(R"(<Pressable with="HelpButton" onClick="OnClicked"/>)", Canvas,
                                            {.InjectFrom = *Services})
                        ->GetComponent<KelmarButton>();

  help->Click();
  ASSERT_EQ(fired.size(), 1);
  EXPECT_EQ(fired[0].Headline, "Help/Headline/Lounge");
  EXPECT_EQ(fired[0].Message, "Help/Message/Lounge");
  ASSERT_TRUE(Notice());
  Notice()->Close();
  Game.Seconds(0.5);

  // The battle has no help texts: a notice of their keys would be all that showed.
  screens.State = app::States::Battle;
  help->Click();
  // The button still fires a signal, but one with nothing in it, and the popup side opens no
  // notice for that.
  ASSERT_EQ(fired.size(), 2);
  EXPECT_EQ(fired[1].Headline, "");
  EXPECT_EQ(fired[1].Message, "");
  Game.Seconds(0.5);
  EXPECT_FALSE(Notice());
  EXPECT_FALSE(NoticePopup::IsActive());
}

TEST_F(UiKitTest, TheBlockersLimitRunsFromTheFirstRequestWithTheCountsThatAreOpen) {
  const auto activity = Services->Resolve<HandheldActivityController>();
  const auto blocksAfter = [&](double seconds) {
    Game.Seconds(seconds);
    activity->Tick();
    activity->Tick();
    return activity->IsBlocking();
  };
  // Neither signal may open the blocker: one ends a request that was never opened, the other asks
  // not to be counted.
  Fire(BlockerSignal{BlockerSource::Backend, BlockerStatus::Complete});
  Fire(BlockerSignal{.Source = BlockerSource::Backend, .IgnoreBlocker = true});
  EXPECT_FALSE(blocksAfter(0));

  Fire(BlockerSignal{BlockerSource::Both});
  EXPECT_TRUE(blocksAfter(4));
  Fire(BlockerSignal{BlockerSource::Backend});
  EXPECT_TRUE(blocksAfter(2));
  // Six seconds after the first request the device part fails, and the blocker goes at once
  // although no backend request has ended. The time is measured from the first request, not from
  // the backend request that came two seconds ago.
  Fire(BlockerSignal{BlockerSource::Device, BlockerStatus::Failed});
  EXPECT_FALSE(blocksAfter(0));
}

TEST_F(UiKitTest, TheEndOfAnUncountedRequestLeavesTheBlockerOfAnOpenOne) {
  const auto activity = Services->Resolve<HandheldActivityController>();
  Fire(BlockerSignal{BlockerSource::Backend, BlockerStatus::Loading, "ItemView"});
  Fire(BlockerSignal{.Source = BlockerSource::Backend,
                     .Status = BlockerStatus::Complete,
                     .Caller = "StatService",
                     .IgnoreBlocker = true});
  activity->Tick();
  EXPECT_TRUE(activity->IsBlocking()) << "an uncounted end lifted the blocker of an open request";
  // The end of the last counted request lifts the blocker while the signal is being handled: no
  // Tick() comes between this line and the check.
  Fire(BlockerSignal{BlockerSource::Backend, BlockerStatus::Complete, "ItemView"});
  EXPECT_FALSE(activity->IsBlocking());
}

TEST_F(UiKitTest, AKnownStepTakesThePathBackToItAndKeepsItsFirst) {
  // Chat, then teams and a team page, then chat again: the header names the chat, and back leads to the lounge.
  BackstepPath path({"lounge", Records("lounge")});
  path.Push({"chat", Records("old chat")});
  path.Push({"teams", Records("teams")});
  path.Push({"my team", Records("my team")});
  // "chat" is already on the path, so "teams" and "my team" are cut off behind it and its action
  // becomes the new one. Depth() leaves out the first step, so it is 1.
  path.Push({"chat", Records("new chat")});
  EXPECT_EQ(path.Current().StateName, "chat");
  EXPECT_EQ(path.Depth(), 1u);
  // The last step pushed again stays where it is.
  path.Push({"chat", Records("newest chat")});
  EXPECT_EQ(path.Depth(), 1u);
  path.Push({"teams", Records("teams")});
  path.Pop(false);
  // The first pop went back to the chat and ran its newest action. The next one reaches the
  // lounge, and the one after finds only the first step, which stays and runs again.
  for (int i = 0; i < 2; ++i) path.Pop(false);
  EXPECT_THAT(Calls, ElementsAre("newest chat", "lounge", "lounge"));
}

TEST_F(UiKitTest, ThePathLetsAStepGoWhereverItStandsButNeverItsFirst) {
  BackstepPath path({"lounge", Records("lounge")});
  path.Push({"dailies", Records("dailies")});
  path.Push({"tasks", Records("tasks")});
  path.Push({"shop", Records("shop")});
  path.Remove("tasks");
  // The first step can't be removed and an unknown name changes nothing, so of the three calls
  // only "tasks" shortens the path, from 3 to 2.
  path.Remove("lounge");
  path.Remove("unknown");
  EXPECT_EQ(path.Depth(), 2u);
  path.Pop(false);
  EXPECT_EQ(path.Current().StateName, "dailies");
  // Removes the current step. The lounge becomes current, but its action doesn't run: Calls holds
  // only the "dailies" from the pop.
  path.Remove("dailies");
  EXPECT_EQ(path.Depth(), 0u);
  EXPECT_EQ(path.Current().StateName, "lounge");
  EXPECT_THAT(Calls, ElementsAre("dailies"));
}

TEST_F(UiKitTest, ThePathGivesBackWhatItsLastCutTookUntilAStepComes) {
  BackstepPath path({"lounge", Records("lounge")});
  path.Push({"guard", Records("guard")});
  path.Push({"items", Records("items")});
  const auto restored = [&](auto cut) {
    cut();
    path.Restore();
    return std::pair{path.Depth(), path.Current().StateName};
  };
  EXPECT_EQ(restored([&] { path.Reset(); }), std::pair(std::size_t{2}, std::string("items")));
  // Pop(false) runs the action of the step it returns to, which is the one "guard" in Calls.
  // Neither Reset(), Restore() nor Pop(true) adds a name.
  EXPECT_EQ(restored([&] { path.Pop(false); }), std::pair(std::size_t{2}, std::string("items")));
  // Only the last cut comes back, once.
  path.Pop(true);
  path.Reset();
  // Pop(true) took "items" and Reset() then took "guard". The first Restore() brings back "guard"
  // alone, and the second has nothing left to give.
  path.Restore();
  path.Restore();
  EXPECT_EQ(path.Depth(), 1u);
  // A step that came after the cut settles the path.
  path.Reset();
  path.Push({"shop", Records("shop")});
  // The push has dropped what the reset took, so "guard" doesn't return and "shop" remains the
  // only step after the lounge.
  path.Restore();
  EXPECT_EQ(path.Depth(), 1u);
  EXPECT_EQ(path.Current().StateName, "shop");
  EXPECT_THAT(Calls, ElementsAre("guard"));
}

TEST_F(UiKitTest, AHideablePanelStartsHiddenAndTurnsBackMidway) {
  const auto panel =
      Game.Build(R"(<HideablePanel size="10" hiddenPos="100 0"/>)", Canvas).GetComponent<HideablePanel>();
  panel->Toggle();
  Game.Frames(2);
  EXPECT_FALSE(panel->IsVisible());
  // Two frames in, the panel is still moving and doesn't count as visible. This second toggle
  // turns it round, so the end it skips to is the hidden position.
  panel->Toggle();
  panel->SkipToEnd();
  EXPECT_FALSE(panel->IsInTransition());
  EXPECT_EQ(panel->GetRect().AnchoredPosition().x, 100);
  panel->Show();
  Game.Seconds(0.3);
  EXPECT_TRUE(panel->IsVisible());
}

TEST_F(UiKitTest, SwitchingPanelsWaitsForBothToRestAndOverlapsOnlyWhenAllowed) {
  for (const bool overlap : {true, false}) {
    SCOPED_TRACE(overlap);
    const auto first =
        Game.Build(R"(<HideablePanel size="10" hiddenPos="100 0"/>)", Canvas).GetComponent<HideablePanel>();
    const auto second =
        Game.Build(R"(<HideablePanel size="10" hiddenPos="-100 0"/>)", Canvas).GetComponent<HideablePanel>();
    first->Show();
    // Started while the first panel is still coming in, so the switch has to wait for that move
    // before it sends the panel out again.
    first->StartRoutine(SwitchPanels(first, second, overlap));
    Game.Frames(1);
    // The first is still on its way in: nothing else moves yet.
    EXPECT_FALSE(second->IsInTransition());
    // Each wait spans about one move. By 0.2 s the first panel has arrived and is leaving, by 0.4
    // s it is gone, and by 0.6 s the second has arrived even if it had to wait its turn.
    Game.Seconds(0.2);
    EXPECT_TRUE(first->IsInTransition());
    EXPECT_EQ(second->IsInTransition(), overlap);
    Game.Seconds(0.2);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_EQ(first->GetRect().AnchoredPosition().x, 100);
    EXPECT_EQ(second->IsVisible(), overlap);
    Game.Seconds(0.2);
    EXPECT_TRUE(second->IsVisible());
  }
}

TEST_F(UiKitTest, ARowTakesTilesUpToItsCapacity) {
  const auto row = Game.Build("<MenuTileContainer/>", Canvas).GetComponent<MenuTileContainer>();
  const auto fits = [&](int share) {
    return row->TryAddTile(*Game.Build(fmt::format("<MenuTile share='Fill_{}'/>", share)).GetComponent<MenuTile>());
  };
  // Taking the shares as hundredths: 66 fits, 50 would make 116 and is turned away, 33 makes 99
  // and fits, and another 33 would make 132. A refused tile uses up no room.
  EXPECT_THAT((std::array{fits(66), fits(50), fits(33), fits(33)}), ElementsAre(true, false, true, false));
}

TEST_F(UiKitTest, AScrollingBodyIsAsTallAsWhatItHoldsUpToItsMost) {
  // Heights of the scroll view and of what it holds, for a scrolling layout of so many lines.
  const auto heights = [&](int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += "line<br>";
    NoticePopupSignal notice;
    // The layout travels as JSON inside the headline. Doubled braces are how fmt writes a single
    // one.
    notice.Headline = fmt::format(R"({{"scroll":"true","components":[{{"type":"Text","value":"{}"}}]}})", text);
    Fire(notice);
    Game.Seconds(0.5);
    const Ref<engine::SceneObject> scroll = Notice()->Node().FindDescendant("scroll");
    const std::pair sizes{scroll->GetComponent<engine::RectTransform>()->Size().y,
                          scroll->FindDescendant("content")->GetComponent<engine::RectTransform>()->Size().y};
    Notice()->Close();
    Game.Seconds(0.5);
    return sizes;
  };
  const auto [view, content] = heights(3);
  EXPECT_GT(view, 0);
  EXPECT_LT(view, 200);
  EXPECT_EQ(view, content);
  // A hundred lines are taller than the limit, so the view stops at 400 and the rest has to be
  // scrolled to.
  EXPECT_EQ(heights(100).first, 400);
}

TEST_F(UiKitTest, ATooltipShiftsInwardsNearTheEdgesAndItsArrowShiftsBack) {
  struct Case {
    float Left;  ///< Of the target's parent, 200 wide, on a screen 1280 wide.
    ArrowDirection Direction;
    float Shift;  ///< In halves of the bubble's width, less half the parent's width.
  };
  const Case cases[] = {{156, ArrowDirection::Up, 1},
                        {540, ArrowDirection::Up, 0},
                        {980, ArrowDirection::Down, -1},
                        {156, ArrowDirection::Left, 0}};
  for (const auto& [left, direction, shift] : cases) {
    auto& holder = Game.Build(
        fmt::format(R"(<Object at="l {} 0" size="200 80"><Object id="t" at="c" size="60"/></Object>)", left), Canvas);
    const Ref<engine::RectTransform> target = holder.Find("t")->GetComponent<engine::RectTransform>();
    Fire(TooltipSignal{.Message = "A hint of some length, to make the bubble wider than the parent.",
                       .Direction = direction,
                       .Target = target});
    Game.Frames(3);
    const Ref<BasePopup> tooltip = Services->Resolve<PopupManager<Tooltip>>()->Current();
    const engine::RectTransform& bubble = *tooltip->Node().Find("bubble")->GetComponent<engine::RectTransform>();
    const glm::vec2 size = bubble.Size();
    // The expected shift is half of what the bubble is wider than its 200 wide parent. For a
    // narrower bubble it would change its sign.
    ASSERT_GT(size.x, 200);
    // For a bubble 300 wide, c is 50 with a shift of 1. At Left 156 the target's centre is at 256
    // and the bubble's at 306, so its left edge is at 156, level with the parent's.
    const float c = shift * (size.x / 2 - 100);
    const glm::vec2 expected = direction == ArrowDirection::Left ? glm::vec2(size.x / 2 + 15, 0)
                               : direction == ArrowDirection::Up ? glm::vec2(c, -size.y / 2 - 15)
                                                                 : glm::vec2(c, size.y / 2 + 15);
    // Both rectangles are taken in the canvas's space, as the bubble and the target have different
    // parents.
    const glm::vec2 offset = bubble.RectIn(*Canvas->GetComponent<engine::RectTransform>()).Center() -
                             target->RectIn(*Canvas->GetComponent<engine::RectTransform>()).Center();
    EXPECT_NEAR(offset.x, expected.x, 0.5f) << left;
    EXPECT_NEAR(offset.y, expected.y, 0.5f) << left;
    const char* arrow = direction == ArrowDirection::Left ? "left" : direction == ArrowDirection::Up ? "up" : "down";
    const auto arrowRect = tooltip->Node().FindDescendant(arrow)->GetComponent<engine::RectTransform>();
    EXPECT_TRUE(arrowRect->Node().ActiveSelf());
    // The arrow moves by the opposite of the bubble's shift, so it keeps pointing at the target's
    // centre.
    if (direction != ArrowDirection::Left) EXPECT_NEAR(arrowRect->AnchoredPosition().x, -c, 0.5f) << left;
    // Closes the tooltip before its target is destroyed, and leaves none current when the next
    // case fires.
    tooltip.As<Tooltip>()->CloseNow();
    holder.Destroy();
    Game.Frames(2);
  }
}

TEST(NoticeLayoutTest, ReadsNamesInAnyCaseAndSortsStably) {
  const auto layout = PopupDataTest::Parse(R"({"SCROLL":"TRUE","width":"Wide","other":1,"Components":[
      {"order":2,"value":"b"},{"order":"2","value":"c"},{"order":"x","value":"a"}]})");
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->Scrolls());
  EXPECT_EQ(layout->FrameWidth(), 460);
  std::string values;
  for (const ComponentData& component : layout->SortedComponents()) values += component.Value();
  // The order "x" is no number, and its block sorts before the others. 2 and "2" count as equal,
  // so "b" and "c" keep the order they were written in.
  EXPECT_EQ(values, "abc");

  // None of these gives a layout: the first isn't JSON, the next two aren't objects, and the last
  // has components that aren't a list.
  for (const char* text : {"Notice", "12", "null", R"({"components":3})"}) EXPECT_FALSE(PopupDataTest::Parse(text));
}

TEST(NoticeLayoutTest, OnlyTheMessageDecidesWhetherItScrolls) {
  // 800 characters is the most that doesn't scroll. Were the footer's 6 counted too, this layout
  // would be over the limit.
  EXPECT_FALSE(PopupDataTest::Of({}, std::string(800, 'a'), "footer").Scrolls());
  EXPECT_TRUE(PopupDataTest::Of({}, std::string(801, 'a'), {}).Scrolls());
}

TEST(NoticeLayoutTest, ABuiltLayoutNumbersItsBlocksAndTheButtonsComeLast) {
  const auto orders = [](const PopupDataTest& layout) {
    std::vector<std::pair<std::string, int>> blocks;
    for (const ComponentData& block : layout.SortedComponents()) blocks.emplace_back(block.Type(), block.Order());
    return blocks;
  };
  using Blocks = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(orders(PopupDataTest::Of(NoticePopupSignal::Confirm("", "Sure?", [] {}), "Sure?", {})),
            (Blocks{{"Text", 1}, {"Padding", 2}, {"Buttons", 3}}));
  NoticePopupSignal typed = NoticePopupSignal::Confirm("", "Sure?", [] {});
  typed.ConfirmationFieldData = NoticeConfirmationFieldData{.ConfirmHeader = "Type", .ConfirmPlaceholder = "DELETE"};
  // The confirmation field comes with a padding of its own, which moves the buttons from 3 to 5.
  // The numbers run on from 1 without a gap.
  EXPECT_EQ(orders(PopupDataTest::Of(typed, "Sure?", {})),
            (Blocks{{"Text", 1}, {"Padding", 2}, {"ConfirmationField", 3}, {"Padding", 4}, {"Buttons", 5}}));
}

TEST(NoticeLayoutTest, ABuiltLayoutIsWrittenWithEveryMemberAndNoButtonsOfItsOwn) {
  const Json written = ToJson(PopupDataTest::Of({.Headline = "Hi"}, "Message", {}));
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.as_object()) keys.emplace_back(key);
  // Compared as a list, so the order in which the members are written counts too.
  EXPECT_EQ(keys, (std::vector<std::string>{"name", "header", "color", "scroll", "width", "components", "buttons"}));
  EXPECT_TRUE(written.as_object().at("buttons").is_null());

  const auto read = PopupDataTest::Parse(R"({"buttons":{"type":"Buttons","value":"Center","ltext":"Ok"}})");
  ASSERT_TRUE(read && read->Buttons);
  EXPECT_EQ(read->Buttons->Slot("l")->LocalizedTextIdentifier, ButtonTextId::Ok);
}

TEST(NoticeLayoutTest, AButtonsIconColourIsWrittenByNameAndReadUnderEitherSpelling) {
  NoticePopupSignal request = NoticePopupSignal::Confirm("", "Sure?", [] {});
  EXPECT_EQ(PopupDataTest::Of(request, "Sure?", {}).Components.back().Get("liconColor"), "Red");
  request.ButtonCenterData = NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Ok);
  const PopupDataTest built = PopupDataTest::Of(request, "Sure?", {});
  const ComponentData& row = built.Components.back();
  // The centre button takes the left slot, which has a text.
  EXPECT_EQ(row.Get("ltext"), "Ok");
  EXPECT_EQ(row.Get("liconColor"), "Green");
  // The centre button replaces only the left slot's data. The right slot keeps the green of the
  // confirm button.
  EXPECT_EQ(row.Get("riconColor"), "Green");
  EXPECT_EQ(row.Slot("l")->IconColor, UIColors::Positive);

  // Either spelling is read, but "liconColor" goes first: with "Blue" there, the "Red" under the
  // other spelling isn't looked at. A name without a tint, or no entry at all, gives white.
  const struct {
    const char* entries;
    engine::Color color;
  } cases[] = {
      {R"("liconColor":"Red")", UIColors::Negative},
      {R"("liconcolor":"Green")", UIColors::Positive},
      {R"("liconColor":"Blue","liconcolor":"Red")", engine::Color::White},
      {R"("liconColor":"Purple")", engine::Color::White},
      {"", engine::Color::White},
  };
  for (const auto& [entries, color] : cases) {
    // The comma is added only when entries follow, since JSON allows none before a closing brace.
    const auto read = PopupDataTest::Parse(
        fmt::format(R"({{"components":[{{"type":"Buttons","ltext":"Ok"{}{}}}]}})", *entries ? "," : "", entries));
    ASSERT_TRUE(read) << entries;
    EXPECT_EQ(read->Components.at(0).Slot("l")->IconColor, color) << entries;
  }
  EXPECT_EQ(NoticeButtonData::WithoutIconBlueSetup(ButtonTextId::Ok).IconColor, engine::Color::White);
  EXPECT_EQ(NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::No).IconColor, UIColors::Negative);
}

}  // namespace
}  // namespace corvane::ui
