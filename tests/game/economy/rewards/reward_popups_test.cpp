#include "../../items/items_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/bindings.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/rewards/reward_asset_service.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/rewards/reward_popup.h"
#include "game/ui/rewards/reward_xp_bar.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"

namespace corvane::economy {
namespace {

struct RewardPopupsTest : test::ItemsFixture {
  RewardPopupsTest() {
    BindPlayerServices();
    container->Bind<test::SilentAudio>().As<test::SilentAudio, app::IAudioController>();
    container->Bind<test::OpenFeatures>().As<app::IFeatureController>();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<RewardAssetService>().As<IRewardAssetService>();
    engine::BindTemplateFactory<ui::RewardEntry::Factory>(*container, "rewards/entry");
  }

  /// A popup of the bar and the rows alone, on a canvas; `root` names the components and fields of its root.
  Ref<engine::SceneObject> BarePopup(std::string_view root) {
    const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
    return engine::InstantiateText("<Column " + std::string(root) + R"(>
      <Include template="rewards/_xp_bar" id="rewardXpBar"/>
      <Row id="middleRow"/>
      <ScrollRow id="scroll"><Row id="topRow"/></ScrollRow>
    </Column>)",
                                   canvas, {.InjectFrom = container.GetRef()});
  }
};

// The reward popup and the level-up both fade in over a quarter of a second, and the level-up leaves as slowly.
TEST_F(RewardPopupsTest, FadeInOverAQuarterOfASecond) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  for (const char* name : {"rewards/reward_popup", "rewards/leveling_popup"}) {
    SCOPED_TRACE(name);
    const Ref<engine::SceneObject> popup = engine::Instantiate(name, canvas, {.InjectFrom = container.GetRef()});
    const auto& group = *popup->GetComponent<engine::CanvasGroup>();
    popup->GetComponent<ui::BasePopup>()->Open({});
    loop.Seconds(0.17);
    EXPECT_GT(group.Alpha(), 0.5f);
    EXPECT_LT(group.Alpha(), 0.9f);
    loop.Seconds(0.1);
    EXPECT_EQ(group.Alpha(), 1);
    popup->DestroyNow();
  }
}

TEST_F(RewardPopupsTest, TheLevelUpFadesOutOverAQuarterOfASecond) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<engine::SceneObject> popup =
      engine::Instantiate("rewards/leveling_popup", canvas, {.InjectFrom = container.GetRef()});
  const auto& group = *popup->GetComponent<engine::CanvasGroup>();
  popup->GetComponent<ui::BasePopup>()->Open({});
  loop.Seconds(0.3);
  ASSERT_TRUE(popup->SendMessage("Dismiss"));
  loop.Seconds(0.17);
  ASSERT_TRUE(popup);
  EXPECT_GT(group.Alpha(), 0.1f);
  EXPECT_LT(group.Alpha(), 0.5f);
  loop.Seconds(0.1);
  EXPECT_FALSE(popup);
}

// The popup animates only while its entries leave: a popup without a fade of its own plays their disappear groups as
// it closes, deaf to taps, and is gone once the longest has ended. The reveal is no animation of the sequencer's.
TEST_F(RewardPopupsTest, OnlyTheEntriesLeavingCountAsAnimating) {
  const Ref<engine::SceneObject> object =
      BarePopup(R"(with="RewardPopup UIAnimationSequencer" uiAnimationSequencer="." rewardDelay="0.1")");
  auto& popup = *object->GetComponent<ui::RewardPopup>();
  const test::LogCapture log;
  popup.Open({});
  popup.Show({.Rewards = {Share(items::CurrencyReward("credits", 10)), Share(items::CurrencyReward("sparks", 250))}});
  loop.Frames(2);
  EXPECT_TRUE(popup.IsRevealing());
  EXPECT_FALSE(popup.IsAnimating());
  // The first entry, the later of equals, shows its whole amount at once; every entry sounds the same once it has
  // appeared.
  std::vector<std::string> shown;
  for (const auto& label : object->GetComponentsInChildren<engine::Label>()) shown.push_back(label->Text());
  EXPECT_THAT(shown, testing::Contains(testing::HasSubstr("250")));
  loop.Seconds(0.5);
  ASSERT_FALSE(popup.IsRevealing());
  EXPECT_THAT(Get<test::SilentAudio>().Clips, testing::ElementsAre("reward", "reward"));

  ASSERT_TRUE(object->SendMessage("Dismiss"));
  loop.Frames(2);
  EXPECT_TRUE(popup.IsAnimating());
  popup.OnBackgroundClicked();
  EXPECT_TRUE(popup.IsAnimating());
  loop.Seconds(0.1);
  EXPECT_TRUE(popup.IsAnimating());
  const auto& faded = *object->FindDescendant("middleRow")->GetComponentsInChildren<engine::CanvasGroup>().front();
  EXPECT_LT(faded.Alpha(), 1);
  loop.Seconds(0.2);
  EXPECT_FALSE(object);
  EXPECT_THAT(log.Texts(LogType::Error), testing::IsEmpty());
}

// Embedded and asked to wait, the popup stays unseen and still until its time: then it fades in and its bar runs, and
// the tutorial hears of the rewards a frame later.
TEST_F(RewardPopupsTest, AnEmbeddedPopupThatWaitsShowsNothingUntilItsTime) {
  const Ref<engine::SceneObject> object = BarePopup(R"(with="RewardPopup CanvasGroup" dontDestroyOnClose="true")");
  auto& popup = *object->GetComponent<ui::RewardPopup>();
  const auto& group = *object->GetComponent<engine::CanvasGroup>();
  const test::Heard<tutorial::TutorialSignal> hooks(bus);
  const auto shown = [&] {
    return std::ranges::count(hooks.All, tutorial::TutorialHooks::Rewards_Shown, &tutorial::TutorialSignal::Trigger);
  };
  popup.ShowAfter({.Rewards = {Share(items::CurrencyReward("credits", 10))},
                   .XpChangePayload =
                       backend::CharacterXpChangePayload{
                           .AddedXpValue = 20, .OldXpValue = 10, .NewXpValue = 30, .NewNextLevelXpValue = 100}},
                  0.5);
  loop.Seconds(0.4);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(shown(), 0);
  loop.Seconds(0.1);
  loop.Seconds(0.17);
  EXPECT_GT(group.Alpha(), 0.3f);
  EXPECT_LT(group.Alpha(), 0.95f);
  EXPECT_EQ(shown(), 1);
  object->DestroyNow();
}

// The tutorial hears of the rewards one frame after they are shown. Exactly nine entries are centred in the list that
// scrolls, as each of them appears; eight or ten leave the list where it stands.
TEST_F(RewardPopupsTest, NineEntriesStandCentredAndTheTutorialHearsOfTheRewardsAFrameLater) {
  for (const int count : {8, 9, 10}) {
    SCOPED_TRACE(count);
    const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
    const Ref<engine::SceneObject> object = engine::InstantiateText(R"(<Column with="RewardPopup" rewardDelay="0.05">
        <Include template="rewards/_xp_bar" id="rewardXpBar"/>
        <Row id="middleRow"/>
        <ScrollRow id="scroll" size="300 200"><Row id="topRow" gap="8"/></ScrollRow>
      </Column>)",
                                                                    canvas, {.InjectFrom = container.GetRef()});
    auto& popup = *object->GetComponent<ui::RewardPopup>();
    const auto& scroll = *object->FindDescendant("scroll")->GetComponent<engine::ScrollView>();
    const test::Heard<tutorial::TutorialSignal> hooks(bus);
    const auto heard = [&] {
      return std::ranges::count(hooks.All, tutorial::TutorialHooks::Rewards_Shown, &tutorial::TutorialSignal::Trigger);
    };
    std::vector<Shared<items::Reward>> rewards;
    for (int index = 0; index < count; ++index) rewards.push_back(Share(items::CurrencyReward("credits", index + 1)));
    popup.Open({});
    popup.Show({.Rewards = rewards});
    EXPECT_EQ(heard(), 0);
    loop.Frames(1);
    EXPECT_EQ(heard(), 1);
    loop.Seconds(1);
    ASSERT_FALSE(popup.IsRevealing());
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), count == 9 ? 0.5f : 0);
    object->DestroyNow();
  }
}

// A rare reward appears as any other does: its card, and the burst of its arrival.
TEST_F(RewardPopupsTest, ARareRewardAppearsLikeAnyOther) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto effectsShown = [&](Shared<items::Reward> reward) {
    const Ref<engine::SceneObject> object =
        engine::Instantiate("rewards/reward_popup", canvas, {.InjectFrom = container.GetRef()});
    auto& popup = *object->GetComponent<ui::RewardPopup>();
    popup.Open({});
    popup.Show({.Rewards = {std::move(reward)}});
    loop.Seconds(1);
    const size_t shown = object->GetComponentsInChildren<engine::ParticleSystem>().size();
    object->DestroyNow();
    return shown;
  };
  const size_t common = effectsShown(Share(items::ItemReward(Armour, 1)));
  EXPECT_EQ(effectsShown(Share(items::ItemReward(FineWeapon, 1))), common);
  EXPECT_EQ(effectsShown(Share(items::ItemReward(Guard, 1))), common);
}

// The bar starts its two labels at the template's alphas and fades them at their own paces: the gain first, then the
// values as the bar fills and counts; reaching the next level sets the glow pulsing until the bar is disposed.
TEST_F(RewardPopupsTest, TheXpBarFadesItsGainAndThenItsValuesEachAtItsOwnPace) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<engine::SceneObject> object = engine::InstantiateText(
      R"(<Include template="rewards/_xp_bar" addedValueFadeInTweenDuration="0.2" xpValuesFadeInTweenDuration="0.6"
                  progressBarFillTweenDuration="1"/>)",
      canvas, {.InjectFrom = container.GetRef()});
  auto& bar = *object->GetComponent<ui::RewardXPBar>();
  const auto alpha = [&](std::string_view id) {
    return object->FindDescendant(id)->GetComponent<engine::CanvasGroup>()->Alpha();
  };
  const auto text = [&](std::string_view id) {
    return object->FindDescendant(id)->GetComponent<engine::Label>()->Text();
  };
  object->FindDescendant("addedXpLabelCanvasGroup")->GetComponent<engine::CanvasGroup>()->SetAlpha(0.3f);
  bar.Initialize({.Added = 500, .OldXp = 700, .NewXp = 1200, .Span = 1000, .OldLevel = 4, .NextLevel = 5});
  bar.Show();
  EXPECT_FLOAT_EQ(alpha("addedXpLabelCanvasGroup"), 0.3f);
  EXPECT_EQ(alpha("currentXPLabel"), 0);
  EXPECT_EQ(text("currentXPLabel"), "700/1000");
  EXPECT_EQ(text("addedXpLabel"), "+500");

  bar.StartAnimationSequence();
  loop.Seconds(0.25);
  EXPECT_EQ(alpha("addedXpLabelCanvasGroup"), 1);
  EXPECT_GT(alpha("currentXPLabel"), 0);
  EXPECT_LT(alpha("currentXPLabel"), 0.3f);
  loop.Seconds(0.6);
  EXPECT_EQ(alpha("currentXPLabel"), 1);
  EXPECT_NE(text("currentXPLabel"), "1200/1000");

  const auto& glow = *object->FindDescendant("glowImage")->GetComponent<engine::Image>();
  const engine::Color before = glow.GetColor();
  loop.Seconds(0.8);
  EXPECT_EQ(text("currentXPLabel"), "1200/1000");
  loop.Seconds(0.3);
  EXPECT_NE(glow.GetColor(), before);
  bar.Dispose();
  const engine::Color stopped = glow.GetColor();
  loop.Seconds(0.5);
  EXPECT_EQ(glow.GetColor(), stopped);
  object->DestroyNow();
}

// A currency is named in the player's language. A ticket is a reward like any other and is named as one, not by the
// stand-in that marks a currency no card should show.
TEST_F(RewardPopupsTest, ACurrencyIsNamedInThePlayersLanguageAndATicketAsATicket) {
  using items::Currencies;
  const auto& assets = Get<IRewardAssetService>();
  for (const auto& [currency, name] : std::initializer_list<std::pair<Currencies, std::string>>{
           {Currencies::Sparks, engine::Localize("Common/PremiumCurrency")},
           {Currencies::Credits, engine::Localize("Common/StandardCurrency")},
           {Currencies::XP, engine::Localize("Common/XP")},
           {Currencies::Ticket, engine::Localize("Common/Ticket")},
           {Currencies::PrestigePoints, "PrestigePoints?!"},
       }) {
    EXPECT_EQ(assets.GetCurrencyName(currency), name) << static_cast<int>(currency);
  }
}

}  // namespace
}  // namespace corvane::economy
