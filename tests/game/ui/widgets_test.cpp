/*
 * Tests the larger interface widgets as a whole: star ratings, animation chains, hold buttons,
 * sliders, lists, badges and feedback effects. The tests build markup with Show, fetch the widget
 * by id, act on it through its public methods or through pointer input, and let engine time pass
 * in seconds, so that tweens and delays run their course. Completion is observed through the
 * fixture's counter, which tells how often a callback ran. Many of the checks are made halfway
 * through an effect and again after it ends, because widgets must return to rest when stopped,
 * replaced or disabled.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/feedback_effects.h"
#include "engine/animation/feedback_sequence.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_fixture.h"
#include "game/app/host.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/button_style.h"
#include "game/ui/controls/hold_to_confirm.h"
#include "game/ui/controls/kelmar_slider_functions.h"
#include "game/ui/feedback/kelmar_feedback_currency.h"
#include "game/ui/feedback/kelmar_feedback_item_upgrading.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/layout/container_screen_aligner.h"
#include "game/ui/layout/horizontal_recycling_list_view.h"
#include "game/ui/molecules/purchase_button_molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "game/ui/notification_counter.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"

namespace corvane::ui {
namespace {

using namespace engine;

class WidgetsTest : public UiTest {
 protected:
  // The callback is tied to the Root of the moment, so call this only after Show has built the
  // scene. Every callback it returns raises the same counter.
  Callback<void()> Count() {
    return {Root, [this] { ++Calls; }};
  }

  int Calls = 0;
};

TEST_F(WidgetsTest, TheNewestStarGetsTheEffectAndStoppingRestoresIt) {
  Show(R"(<StarRating id="stars" count="5"/>)");
  auto& stars = Get<StarRatingMolecule>("stars");
  stars.SetStarRating(3, true);
  const Ref<Transform> spun = Get<FeedbackSequence>("upgradeStarFeedback").EffectsOf<RotationEffect>()[0]->Target;
  // With three stars filled the newest has index 2, so the effect must have been aimed at that
  // graphic before it started to play.
  EXPECT_EQ(spun, &stars.GetComponentsInChildren<Graphic>()[2]->GetTransform());
  Engine.Seconds(0.6);
  EXPECT_GT(spun->LocalScale().x, 0.79f);
  EXPECT_NE(spun->LocalRotation(), NoRotation);

  // Asks for 9 of 5 stars and for no animation: the number is held to 5, and the running effect
  // must stop and put its star back to scale 1.
  stars.SetStarRating(9);
  EXPECT_EQ(stars.FilledStars(), 5);
  EXPECT_FALSE(stars.IsPlayingStarAnimation());
  EXPECT_EQ(spun->LocalScale(), glm::vec3(1));
  stars.SetStarRating(0);
  // A rating of zero hides the whole widget by scaling it to nothing.
  EXPECT_EQ(stars.GetTransform().LocalScale(), glm::vec3(0));
}

TEST_F(WidgetsTest, ASequencerKeepsItsGridAlongTheChainUntilStopped) {
  Show(R"(<UIAnimationSequencer id="first" groups="a" delay="0.5" nextSequencer="second">
            <Card id="a" style="fadeIn"/>
            <UIAnimationSequencer id="second" groups="b" delay="0.5"><Card id="b" style="fadeIn"/></UIAnimationSequencer>
          </UIAnimationSequencer>)");
  auto& sequencer = Get<UIAnimationSequencer>("first");
  // Reads both cards together: x is the card of the first sequencer, y that of the one chained
  // after it.
  const auto alphas = [&] { return glm::vec2(Get<CanvasGroup>("a").Alpha(), Get<CanvasGroup>("b").Alpha()); };
  sequencer.SetAllToInitialState();
  sequencer.Play(Count());
  // Still inside the first delay of 0.5 seconds, so neither card may have begun to fade.
  Engine.Seconds(0.4);
  EXPECT_EQ(alphas(), glm::vec2(0, 0));
  Engine.Seconds(1);
  EXPECT_EQ(alphas(), glm::vec2(1, 0));
  // The first card is done, yet the callback is held back until the chained sequencer has finished
  // too.
  EXPECT_EQ(Calls, 0);
  Engine.Seconds(1);
  EXPECT_EQ(alphas(), glm::vec2(1, 1));
  EXPECT_EQ(Calls, 1);

  sequencer.SetAllToInitialState();
  sequencer.Play(Count());
  Engine.Seconds(1.2);
  // Stopped after the first card has faded in and before the second shows. Stopping the head must
  // halt the chained part as well, so the second card stays at 0 and the callback isn't called
  // again.
  sequencer.Stop();
  Engine.Seconds(2);
  EXPECT_EQ(alphas(), glm::vec2(1, 0));
  EXPECT_EQ(Calls, 1);
}

TEST_F(WidgetsTest, AHoldConfirmsOnceAndOnlyWhileInteractable) {
  Show(R"(<HoldButton id="hold" at="tl 0 100" text="Hold"/>)");
  auto& hold = Get<HoldToConfirm>("hold");
  hold.OnConfirm += Count();
  // Presses, waits and releases at one point inside the button, so that the hold ends by release
  // and not by the pointer leaving.
  const auto holdFor = [&](double seconds) {
    Down({50, 120});
    Engine.Seconds(seconds);
    Up({50, 120});
  };
  // Two short holds must not add up: the release in between starts the count again.
  holdFor(0.4);
  holdFor(0.4);
  EXPECT_EQ(Calls, 0);
  // Held far longer than needed, the button must still confirm only once.
  holdFor(3);
  EXPECT_EQ(Calls, 1);
  hold.SetInteractable(false);
  // A full second on a disabled button must neither confirm nor bring up the overlay.
  holdFor(1);
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Get<CanvasGroup>("overlay").Alpha(), 0);
}

TEST_F(WidgetsTest, ADisabledHoldIgnoresItsReleaseAndCannotConfirmLater) {
  Show(R"(<HoldButton id="hold" at="tl 0 100" text="Hold"/>)");
  auto& hold = Get<HoldToConfirm>("hold");
  hold.OnConfirm += Count();
  int releases = 0;
  hold.OnReleaseButtonEvent += Callback<void()>(Root, [&] { ++releases; });
  Down({50, 120});
  Engine.Seconds(0.1);
  // The button is disabled in the middle of a hold, with the pointer still down.
  hold.SetInteractable(false);
  const float overlay = Get<CanvasGroup>("overlay").Alpha();
  // The hold must have begun to show, or comparing the overlay with itself later would prove
  // nothing.
  ASSERT_GT(overlay, 0);
  Up({50, 120});
  // Three seconds is the length that confirms in the test above, so a hold still running unseen
  // would have time to fire, both here and after the button is enabled again.
  Engine.Seconds(3);
  EXPECT_EQ(Get<CanvasGroup>("overlay").Alpha(), overlay) << "the release of a disabled button faded the overlay";
  EXPECT_EQ(releases, 0);
  hold.SetInteractable(true);
  Engine.Seconds(3);
  EXPECT_EQ(Calls, 0) << "a hold that had ended confirmed once the button was enabled";
}

// A disabled amber button takes the plain disabled face, so that it never stands out as the thing to do.
TEST_F(WidgetsTest, ADisabledActionButtonLooksDisabledNotMain) {
  Show(R"(<ActionButton id="next" at="tl 0 100" text="Next"/>)");
  auto& next = Get<KelmarButton>("next");
  // The face must be read before the button is disabled, since ActiveSprite follows the state.
  const Sprite enabled = next.GetImage()->ActiveSprite();
  next.SetInteractable(false);
  Engine.Frames();
  const Sprite disabled = ButtonStyle::Named("action").Background[SelectionState::Disabled];
  // Guards the next check: if both faces were the same sprite, a button that ignored its state
  // would pass.
  EXPECT_NE(enabled, disabled);
  EXPECT_EQ(next.GetImage()->ActiveSprite(), disabled);
}

// A menu entry whose button cannot be used wears the locked look; a usable one without a badge wears the plain card.
TEST_F(WidgetsTest, AMenuEntryThatCannotBeUsedWearsTheLockedLook) {
  for (const auto& [usable, look] : {std::pair{false, "locked"}, std::pair{true, "card"}}) {
    SCOPED_TRACE(look);
    Show(fmt::format(R"(<HamburgerMenuButton hiddenOffset="0 0" activeStyle="selected" highlightedStyle="highlighted"
                                          disabledStyle="locked" defaultStyle="card">
                          <Pressable id="button" size="200 88" interactable="{}"/>
                        </HamburgerMenuButton>)",
                     usable));
    const ButtonStyle* worn = Get<KelmarButton>("button").Style();
    ASSERT_TRUE(worn);
    // Styles are told apart by their normal background, even for the entry that can't be used,
    // because the question is which style is worn and not which state is drawn.
    EXPECT_EQ(worn->Background[SelectionState::Normal], ButtonStyle::Named(look).Background[SelectionState::Normal]);
    Root->Destroy();
  }
}

TEST_F(WidgetsTest, TheAmountIsLimitedByWhatThePlayerCanPay) {
  Show(R"(<AmountSlider id="amount"/>)");
  auto& amount = Get<KelmarSliderFunctions>("amount");
  struct Case {
    std::int64_t Price, Balance;
    float Most;
    bool Affordable;
  };
  // 250 buys 2 at 100 each. 50 buys none, yet the slider keeps a maximum of 1 and only HasBalance
  // turns false. The balance of 1 << 32 is capped at 10, and would read as 0 if it were cut to 32
  // bits. A price of 0 must not be divided by, and gives a maximum of 1.
  for (const Case& test : {Case{100, 250, 2, true}, {100, 50, 1, false}, {100, 1LL << 32, 10, true}, {0, 5, 1, true}}) {
    amount.BindCurrency(test.Price, test.Balance);
    EXPECT_EQ(amount.GetSlider().MaxValue(), test.Most) << test.Balance;
    EXPECT_EQ(amount.HasBalance(), test.Affordable) << test.Balance;
  }
}

TEST_F(WidgetsTest, RescalersCountEveryChild) {
  Show(R"(<Object>
    <VerticalContentRescaler id="column" at="t" size="100 0" startBuffer="10" spaceBuffer="5" endBuffer="20">
      <Object at="t" size="* 100"/><Object at="t" size="* 50"/><Object at="t" size="* 9" active="false"/>
      <Object id="last" at="t" size="* 100"/>
    </VerticalContentRescaler>
    <TiledContentRescaler id="tiles" at="t" size="200 0" columns="2" spaceBuffer="10" spaceBufferBottom="6">
      <Object at="tl" size="80"/><Object at="tl" size="80"/><Object id="odd" at="tl" size="80"/>
    </TiledContentRescaler></Object>)");
  // 10 at the start, 100 + 5 and 50 + 5 come to 170. The inactive child takes up no room ahead of
  // the last one.
  EXPECT_EQ(Get("last").AnchoredPosition().y, -170);
  // 10 at the start, 250 for the three active children, a space of 5 for each of the four children
  // and 20 at the end make 300. The inactive child adds its space but not its height of 9.
  EXPECT_EQ(Get("column").Height(), 300);
  // With two columns the third tile opens the second row, one step down: 80 for the tile, 10 for
  // the space and 6 for the bottom space.
  EXPECT_EQ(Get("odd").AnchoredPosition(), glm::vec2(0, -96));
  // Two rows of 96 and one more pair of spaces, 10 + 6, give 208.
  EXPECT_EQ(Get("tiles").Height(), 96 + 96 + 16);
}

TEST_F(WidgetsTest, ScrollingToACardDoesNotOvershoot) {
  Show(
      R"(<HorizontalRecyclingListView id="list"><RecyclingListItem id="row" size="185 *"/></HorizontalRecyclingListView>)");
  auto& list = Get<HorizontalRecyclingListView>("list");
  // The callback is set before the row count, since setting the count is what makes the list fill
  // its cards. The test needs nothing written on them, so it does nothing.
  list.ItemCallback = Callback<void(RecyclingListItem&, int)>([] {});
  list.SetRowCount(100);
  list.ScrollToRow(40, 0.2f);
  // Waits well past the 0.2 seconds of the scroll, so that any overshoot would show in the resting
  // position.
  Engine.Seconds(0.5);
  EXPECT_NEAR(list.GetRowItem(40)->GetRect().ScreenRect().X, 0, 0.1);
  // Row 0 is far out of view by now, so its card must have been given up for other rows.
  EXPECT_FALSE(list.GetRowItem(0));
}

TEST_F(WidgetsTest, AHorizontalListKeepsACardBeforeItsFirstRowAndTellsHowItRebinds) {
  // Starts listening before the scene is built, so that the first fill is caught along with the
  // later ones.
  test::LogCapture log;
  Show(
      R"(<HorizontalRecyclingListView id="list"><RecyclingListItem id="row" size="185 *"/></HorizontalRecyclingListView>)");
  auto& list = Get<HorizontalRecyclingListView>("list");
  list.ItemCallback = Callback<void(RecyclingListItem&, int)>([] {});
  list.SetRowCount(100);
  // The spare card ahead of row 0 exists but stands for no real row, so it must be inactive.
  ASSERT_TRUE(list.GetRowItem(-1));
  EXPECT_FALSE(list.GetRowItem(-1)->Node().ActiveSelf());
  EXPECT_TRUE(list.GetRowItem(0)->Node().ActiveSelf());

  list.ScrollToRow(3, 0);
  // At row 3 the spare card is row 2, a real row, and nothing further back is kept.
  EXPECT_TRUE(list.GetRowItem(2));
  EXPECT_FALSE(list.GetRowItem(1));
  list.ScrollToRow(40, 0);
  Engine.Seconds(0.2);
  std::vector<std::string> rebinds;
  for (const std::string& text : log.Texts(LogType::Log)) {
    if (text.starts_with("POPULATE")) rebinds.push_back(text);
  }
  // Going from row 0 to row 3 is short enough to rebind only the difference, 3. Going from 3 to 40
  // moves by 37 and rebinds everything.
  EXPECT_EQ(rebinds, (std::vector<std::string>{"POPULATE ALL 1", "POPULATE DIF 3", "POPULATE ALL 37"}));
}

TEST_F(WidgetsTest, ABadgeTakesItsWideShapeForMoreThanNineWhileItShowsNumbers) {
  Show(R"(<Object><CountBadge id="numbers"/><CountBadge id="dot" useText="false"/></Object>)");
  struct Case {
    const char* badge;
    int count;
    bool round, wide;
    const char* text;
  };
  // 12 on the numbered badge becomes "9+" in the wide shape, and 0 hides both shapes. The dot
  // shows no number, so 12 leaves it round and without text. The first three rows reuse one badge,
  // which also tests going from each shape to the next.
  for (const auto& [badge, count, round, wide, text] :
       {Case{"numbers", 3, true, false, "3"}, Case{"numbers", 12, false, true, "9+"},
        Case{"numbers", 0, false, false, ""}, Case{"dot", 12, true, false, ""}}) {
    SCOPED_TRACE(testing::Message() << badge << " " << count);
    RectTransform& counter = Get(badge);
    counter.GetComponent<NotificationCounter>()->SetValue(count);
    const SceneObject& roundBadge = *counter.Node().FindDescendant("badge");
    const SceneObject& wideBadge = *counter.Node().FindDescendant("badgeGreater");
    EXPECT_EQ(roundBadge.ActiveSelf(), round);
    EXPECT_EQ(wideBadge.ActiveSelf(), wide);
    // Both shapes must carry the text, the hidden one too, so that neither is left with an old
    // number when they change places.
    for (const SceneObject* shape : {&roundBadge, &wideBadge})
      EXPECT_EQ(shape->FindDescendant("label")->GetComponent<Label>()->Text(), text);
  }
}

TEST_F(WidgetsTest, ABadgeNodsWhileItCountsAndRestsWhenItEmpties) {
  Show(R"(<Object><CountBadge id="counter"/></Object>)");
  NotificationCounter& counter = *Get("counter").GetComponent<NotificationCounter>();
  Animator& animator = *counter.GetComponent<Animator>();
  const auto playing = [&] { return animator.CurrentState().Name; };
  counter.SetValue(3);
  Engine.Frames();
  EXPECT_EQ(playing(), "arrive");
  // Leaves time for the arrival to play out and hand over to the nodding.
  Engine.Seconds(3);
  EXPECT_EQ(playing(), "nod");
  // A second count while the badge already shows keeps its rhythm.
  counter.SetValue(4);
  Engine.Frames();
  // A restart at the second count would show "arrive" here.
  EXPECT_EQ(playing(), "nod");
  counter.SetValue(0);
  Engine.Frames();
  EXPECT_EQ(playing(), "still");
  // Stopping in the middle of a nod must not leave the badge at a passing size.
  EXPECT_EQ(Get("counter").Node().FindDescendant("badge")->GetTransform().LocalScale(), glm::vec3(1));
}

TEST_F(WidgetsTest, APurchaseButtonShinesWhileAwakeEvenWhenItCannotBeUsed) {
  Show(R"(<Object><PurchaseButton id="buy"/></Object>)");
  auto& button = *Get("buy").GetComponent<PurchaseButtonMolecule>();
  const auto& shine = *Get("buy").GetComponent<ShineEffect>();
  // Puts the shine out first, so that the check after SetPrice proves that setting a price starts
  // it.
  button.Sleep();
  EXPECT_FALSE(shine.IsPlaying());
  button.SetInteractable(false);
  // The price is set after the button is disabled: waking must not depend on whether it can be
  // used.
  button.SetPrice("4.99");
  EXPECT_TRUE(shine.IsPlaying());
  EXPECT_EQ(Get<Label>("label").Text(), "4.99");
  // A price given as text is complete in itself, so neither currency icon may stand beside it.
  EXPECT_FALSE(Get("creditsIcon").Node().ActiveSelf());
  EXPECT_FALSE(Get("sparksIcon").Node().ActiveSelf());
  button.Sleep();
  EXPECT_FALSE(shine.IsPlaying());
}

TEST_F(WidgetsTest, TheAlignerRaisesARowToTheMarker) {
  // The goal has 1000 above it and 2000 below, so the list can bring it to the marker without
  // running into either end.
  Show(R"(<ContainerScreenAligner id="aligner" scrollbar="list.verticalScrollbar" speed="0.3">
    <ScrollColumn id="list"><Object size="* 1000"/><Object id="goal" size="* 50"/><Object size="* 2000"/></ScrollColumn>
    <Object id="marker" size="10"/></ContainerScreenAligner>)");
  Get<ContainerScreenAligner>("aligner").AlignVerticalTween(Get("goal"), Count());
  Engine.Seconds(3);
  EXPECT_EQ(Calls, 1);
  // 360 is the middle of a screen 720 tall. The tolerance of 30 asks for the goal to be at the
  // marker, not to match it to the pixel.
  EXPECT_NEAR(Get("goal").ScreenRect().Center().y, 360, 30);
}

TEST_F(WidgetsTest, ASecondChangeOfBalanceReplacesTheFirst) {
  Show(
      R"(<KelmarFeedback_Currency id="flash"><JuiceText id="creditsJuice"/><JuiceText id="sparksJuice"/></KelmarFeedback_Currency>)");
  auto& flash = Get<KelmarFeedback_Currency>("flash");
  flash.PlayCreditFeedback("+5", Count());
  Engine.Seconds(0.5);
  // Comes half a second into the first change and takes its place.
  flash.PlayCreditFeedback("-7", Count());
  Engine.Seconds(1.2);
  EXPECT_EQ(Get<Label>("creditsJuice").Text(), "-7");
  // Only the second callback has run: the one that was replaced is dropped and not called late.
  EXPECT_EQ(Calls, 1);
  // An inactive widget can't play anything, so it must call back at once. The count goes up with
  // no time passed, and a caller that waits for it doesn't hang.
  flash.SetActive(false);
  flash.PlaySparksFeedback("+1", Count());
  EXPECT_EQ(Calls, 2);
}

TEST_F(WidgetsTest, AnUpgradePunchesEveryPartOfItsRecipe) {
  Show(R"(<Object><ItemUpgradingFeedback id="effect"/><Card id="a"/><Card id="b"/><Card id="item"/>
    <ItemLevelUpFeedback level="a" power="b"/><GuardUpgradeFeedback/><PilotUpgradeFeedback/><TooltipCard/></Object>)");
  auto& effect = Get<KelmarFeedback_ItemUpgrading>("effect");
  // The parts of the recipe come first and the item they make is given separately.
  effect.AssignCraftingComponents({Get<Transform>("a"), Get<Transform>("b")}, Get<Transform>("item"));
  effect.PlayFeedbackEffects();
  Engine.Seconds(0.2);
  // Looks at the last part of the recipe, so a punch that reached only the first one would fail.
  EXPECT_GT(Get("b").LocalScale().x, 1);
  Engine.Seconds(1);
  EXPECT_FALSE(effect.IsPlaying());
  // Once the effect is over, the item must be back at its normal size.
  EXPECT_EQ(Get("item").LocalScale(), glm::vec3(1));
}

TEST_F(WidgetsTest, OnlyTheTappedLinkOpensAndOnlyOnTheWeb) {
  platform::TemporaryFolder folder;
  platform::PlatformServices services(Engine.Clock, {folder.Path()});
  const app::Host host(services, 1, "");
  Show(R"(<Label id="text" with="OpenHyperlinks" at="tl" size="200 120" align="tl" lineHeight="2"/>)");
  // One link on each of three lines, the last with a scheme that doesn't belong to the web.
  Get<Label>("text").SetText(R"(<link="https://a.example">first</link><br><link="https://b.example">second</link><br>)"
                             R"(<link="file:///etc/passwd">third</link>)");
  // Three lines share a label 120 tall, about 40 each, so y 60 falls on the second line and y 100
  // on the third. The first link is never tapped.
  Tap({15, 60});
  Tap({15, 100});
  // The browser service records what it was asked to open, so an exact match shows both that the
  // second link went through and that the other two did not.
  EXPECT_EQ(services.Browser.Opened(), std::vector<std::string>{"https://b.example"});
}

}  // namespace
}  // namespace corvane::ui
