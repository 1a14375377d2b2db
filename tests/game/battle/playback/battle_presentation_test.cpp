/*
 * Checks what a battle shows, apart from the replay that causes it: status cards, floating texts,
 * auras, wrecks, flinches, camera shakes, beams and shots. The tests build small scenes from
 * markup or prefabs, then either call a component directly or fire the signals of a battle on the
 * project's bus, let some time pass, and read the resulting nodes, labels, materials and
 * particles. The fixture supplies one living guard and one canvas, which the cards and overlays
 * share. Many effects are timed, so the waits between steps are part of what is tested.
 */
#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/bindings.h"
#include "engine/scene/codecs.h"
#include "engine/scene/settings.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/app/shell_fixture.h"
#include "game/battle/playback/attacks/effect_data.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/effects/battle_fx_controller.h"
#include "game/battle/playback/effects/battle_kelmar_charge_effect.h"
#include "game/battle/playback/effects/hit_effect.h"
#include "game/battle/playback/effects/oscilating_beam_effect.h"
#include "game/battle/playback/effects/particle_controller.h"
#include "game/battle/playback/effects/screen_shake.h"
#include "game/battle/playback/effects/shot_effect.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/battle/playback/screen/battle_overlay_controller.h"
#include "game/battle/playback/screen/floating_text.h"
#include "game/battle/playback/screen/unit_state_indicator.h"
#include "game/battle/playback/screen/unit_status_card.h"
#include "game/guards/model/guard_table.h"
#include "playback_fakes.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The members depend on their order: Canvas is built by Project, so Project has to come first.
struct BattlePresentationTest : testing::Test {
  BattlePresentationTest() {
    // Effects ask whether a guard still lives, so it needs health of its own; the aura test sets
    // this to 0 to make it a wreck.
    Guard->Health = 100;
    Guard->Overhead = Guard->Node();
  }

  // The card hangs under the canvas, so the reference handed back stays good after the local Ref
  // has gone.
  UnitStatusCard& Card(const char* source) {
    const auto card = engine::Instantiate<UnitStatusCard>(source, Canvas);
    card->SetTarget(Guard);
    return *card;
  }
  static engine::Image& Part(UnitStatusCard& card, std::string_view name) {
    return *card.Node().FindDescendant(name)->GetComponent<engine::Image>();
  }
  /// The floating texts on the canvas, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> shown;
    for (const auto& label : Canvas.GetComponentsInChildren<engine::Label>()) shown.push_back(label->Text());
    return shown;
  }
  /// Over the floating texts, a burst of 301 strikes the guard and, 0.4 s on, a shot of it misses. Answers its shot.
  Shared<StandardShotData> StrikeAndDodge() {
    // The overlay has to be in place before the signal is fired, or nobody would hear it.
    Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
    const auto shot = StandardShotData::Factory::CreateData_Generic(false);
    Project.Bus().Fire(GuardAttackStartedSignal{shot, -301, Guard, {Guard}});
    Project.Seconds(0.4);
    Project.Bus().Fire(GuardDodgedSignal{Guard});
    return shot;
  }
  // The part of the bar that an image covers, as its left and right anchors from 0 to 1. An image
  // that is switched off gives (0, 0), so an expected zero means that nothing shows, by whichever
  // way the card does it.
  static glm::vec2 Span(UnitStatusCard& card, std::string_view name) {
    const engine::RectTransform& rect = Part(card, name).GetRect();
    return Part(card, name).IsEnabled() ? glm::vec2(rect.AnchorMin().x, rect.AnchorMax().x) : glm::vec2(0);
  }

  test::TestProject Project;
  engine::SceneObject& Canvas = Project.Build("<Canvas/>");
  Ref<GuardObject> Guard = engine::Instantiate<GuardObject>("guards/guard");
};

TEST_F(BattlePresentationTest, ABeamStepsThroughItsTextureSheetAndBendsAtRightAnglesToItself) {
  struct Case {
    const char* Mode;
    std::vector<int> Cells;
  };
  // Two rows and two columns make four cells. PingPong turns round at the ends without showing an
  // end cell twice, so it repeats after six steps; Loop repeats after four, and None stays on the
  // first cell.
  for (const Case& c : {Case{"PingPong", {0, 1, 2, 3, 2, 1, 0, 1}}, Case{"Loop", {0, 1, 2, 3, 0, 1, 2, 3}},
                        Case{"None", {0, 0, 0, 0, 0, 0, 0, 0}}}) {
    auto& beam = *Project
                      .Build(fmt::format(R"(<Object with="LineRenderer OscilatingBeamEffect" rows="2" columns="2"
                                                 animationMode="{}" endPosition="4 0 0" generations="1"/>)",
                                         c.Mode))
                      .GetComponent<OscilatingBeamEffect>();
    std::vector<int> cells;
    for (size_t bolt = 0; bolt < c.Cells.size(); ++bolt) cells.push_back(beam.NextCell());
    EXPECT_EQ(cells, c.Cells) << c.Mode;
  }

  // One generation splits the beam once, into two halves with three points. The random offset goes
  // at right angles to the beam, which lies along x, so the middle stays at x = 2 however far it
  // is thrown.
  auto& bolt = Project.Build(R"(<Object with="LineRenderer OscilatingBeamEffect" rows="2" columns="2"
                                   endPosition="4 0 0" generations="1" randomFactor="0.5"/>)");
  bolt.GetComponent<OscilatingBeamEffect>()->Trigger();
  const auto& line = *bolt.GetComponent<engine::LineRenderer>();
  ASSERT_EQ(line.Points.size(), 3u);
  EXPECT_NEAR(line.Points[1].x, 2, 1e-4) << "the middle moves only across the beam";
  // One cell of a sheet of two by two takes up half the texture each way.
  EXPECT_EQ(line.TextureScale, glm::vec2(0.5f));
}

TEST_F(BattlePresentationTest, ALivingGuardKeepsSomeHealthOnItsCardAndAHitLeavesATrail) {
  UnitStatusCard& card = Card("battle/enemy_status_card");
  // The fourth argument sets the maximum; the empty ones below keep it, so every later value is
  // measured against 1000.
  card.SetHealth(1000, 0, false, 1000, 0);
  card.SetHealth(10, 0, true, {}, {});
  // 10 of 1000 would be a sliver of 0.01, so a living guard is shown with 0.05 instead. Filled
  // from the right, that is 0.95 to 1, and the trail covers the rest of what had been a full bar.
  EXPECT_EQ(Span(card, "healthImage"), glm::vec2(0.95f, 1));
  EXPECT_EQ(Span(card, "damageImage"), glm::vec2(0, 0.95f));

  // A second hit before the first trail has gone shows its own: from the health before it (this card fills from the
  // right).
  card.SetHealth(1000, 0, false, {}, {});
  card.SetHealth(500, 0, true, {}, {});
  Project.Seconds(0.2);
  // Comes while the trail of the first hit is still out. The new trail has to run from 500 to 250,
  // which on this card lies between 0.5 and 0.75; one that went on from the first hit would begin
  // at 0.
  card.SetHealth(250, 0, true, {}, {});
  EXPECT_EQ(Span(card, "damageImage"), glm::vec2(0.5f, 0.75f));

  // Below zero counts as dead: the least width for the living no longer applies, the bar does not
  // turn negative, and the trail is gone as well once its time is over.
  card.SetHealth(-5, 0, true, {}, {});
  Project.Seconds(1.2);
  EXPECT_EQ(Span(card, "healthImage"), glm::vec2(0));
  EXPECT_EQ(Span(card, "damageImage"), glm::vec2(0));
}

TEST_F(BattlePresentationTest, ADestroyedGuardsCardFadesOutAndGoesWhileItsWreckStays) {
  UnitStatusCard& card = Card("battle/status_card");
  Project.Seconds(0.5);
  card.TweenInvisibleDelayed(0.3f);
  // 0.2 s lie within the delay of 0.3 s. The 2 s after it leave room for the rest of the delay and
  // the fade.
  Project.Seconds(0.2);
  EXPECT_TRUE(card.Node().ActiveSelf()) << "shown through the delay";
  Project.Seconds(2);
  // Only the card's own node is switched off. The guard it points at must stay active, for its
  // wreck is still to be seen.
  EXPECT_TRUE(Guard->Node().ActiveInHierarchy());
  EXPECT_FALSE(card.Node().ActiveSelf());
}

TEST_F(BattlePresentationTest, TheChargeBarFillsOnceForEachHundredOverTheColourOfTheLevelReached) {
  UnitStatusCard& card = Card("battle/status_card");
  struct Case {
    float Charge;
    float Fill;
    const char* Filling;
    const char* Under;
  };
  // At the last level the bar starts again, so that 200 and 300 both show the second level's colour full.
  for (const Case& c :
       {Case{25, 0.25f, "accent", "well"}, Case{150, 0.5f, "charge", "accent"}, Case{200, 0, "action", "charge"},
        Case{250, 0.5f, "action", "charge"}, Case{300, 0, "action", "charge"}}) {
    card.SetKelmar(c.Charge, false);
    EXPECT_EQ(Span(card, "energyImage").y, c.Fill) << c.Charge;
    EXPECT_EQ(Span(card, "energyRightImage"), glm::vec2(c.Fill, 1)) << c.Charge;
    EXPECT_EQ(Part(card, "energyImage").GetColor(), engine::ThemeColor(c.Filling)) << c.Charge;
    EXPECT_EQ(Part(card, "energyRightImage").GetColor(), engine::ThemeColor(c.Under)) << c.Charge;
  }
}

TEST_F(BattlePresentationTest, AStateHasOneIconUntilItsLastRound) {
  UnitStatusCard& card = Card("battle/status_card");
  // Lets the time pass first, so that icons on their way in or out have settled before they are
  // counted.
  const auto iconsAfter = [&](double seconds) {
    Project.Seconds(seconds);
    return card.GetComponentsInChildren<UnitStateIndicator>().size();
  };
  for (const char* state : {"dodge_buff", "dodge_buff", "damage_buff"}) card.AddStateIndicator({state, 2});
  EXPECT_EQ(iconsAfter(2), 0u);
  card.RemoveStateIndicator({"damage_buff", 0});
  // The number is the rounds that are left. With 1 the icon stays, while the damage buff, at 0,
  // loses its own.
  card.RemoveStateIndicator({"dodge_buff", 1});
  EXPECT_EQ(iconsAfter(1), 1u);
  // One removal at 0 is enough, although this state was added twice.
  card.RemoveStateIndicator({"dodge_buff", 0});
  EXPECT_EQ(iconsAfter(1), 0u);
}

TEST_F(BattlePresentationTest, ABurstCountsUpAndItsTextsGoByThemselves) {
  Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
  // Each wait adds to the ones before it, so the checks below look at 0.2, 0.5, 1 and 3 s after
  // the burst.
  const auto textsAfter = [&](double seconds) {
    Project.Seconds(seconds);
    std::vector<std::string> texts;
    for (const auto& label : Canvas.GetComponentsInChildren<engine::Label>()) texts.push_back(label->Text());
    return texts;
  };
  const auto shot = StandardShotData::Factory::CreateData_Generic(false);
  // The list of guards is empty, so this attack shows no number at all.
  Project.Bus().Fire(GuardAttackStartedSignal{shot, -50, Guard, {}});
  Project.Bus().Fire(GuardAttackStartedSignal{shot, -301, Guard, {Guard}});

  // 301 falls into two shots of 150, the fraction being dropped. The one text here is the total,
  // which appears at once with the first shot's amount. By 0.5 s the second shot's own number
  // stands beside it, and by 1 s the total has taken that in: 300, the sum of the numbers shown,
  // and not 301.
  EXPECT_THAT(textsAfter(0.2), ElementsAre("150"));
  EXPECT_THAT(textsAfter(0.3), ElementsAre("150", "150"));
  EXPECT_THAT(textsAfter(0.5), ElementsAre("300"));
  EXPECT_THAT(textsAfter(2), IsEmpty());
}

TEST_F(BattlePresentationTest, ClearingTheFieldTakesTheShotsAndDodgesTextsButLeavesTheNewsOfStates) {
  StrikeAndDodge();
  Project.Bus().Fire(BattleCombatTextSignal(CombatTextType::StateInfo, std::string("Burning!"), Guard));
  Project.Frames();
  // The total, the second shot's number, the dodge and the news.
  ASSERT_EQ(Texts().size(), 4u);

  // As the battle unloads.
  Project.Bus().Fire(BattleUnloadingSignal{});
  Project.Bus().Fire(ParticleDespawnSignal{});
  Project.Frames();
  // The burst's total is not among them: it goes by itself.
  EXPECT_THAT(Texts(), testing::UnorderedElementsAre("150", "Burning!"));
  // What the clearing left alone still ends in its own time.
  Project.Seconds(3);
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(BattlePresentationTest, EveryTotalWearsTheTotalsLookAndStateNewsShareTheirPlace) {
  Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
  // Waits 3 s after reading the colour, by which time the canvas is empty again; otherwise at(0)
  // could pick up the text of the call before.
  const auto colourOfTotal = [&](bool critical, double damage) {
    Project.Bus().Fire(
        GuardAttackStartedSignal{StandardShotData::Factory::CreateData_Generic(critical), damage, Guard, {Guard}});
    Project.Frames();
    const auto labels = Canvas.GetComponentsInChildren<engine::Label>();
    const engine::Color colour = labels.at(0)->GetColor();
    Project.Seconds(3);
    return colour;
  };
  const engine::Color plain = colourOfTotal(false, -100);
  EXPECT_EQ(colourOfTotal(true, -100), plain) << "a critical burst";
  // A positive amount gives health back, and its total looks no different from that of damage.
  EXPECT_EQ(colourOfTotal(false, 100), plain) << "a repair";

  Project.Bus().Fire(BattleCombatTextSignal(CombatTextType::StateInfo, std::string("Burning!"), Guard));
  Project.Bus().Fire(BattleCombatTextSignal(CombatTextType::StateInfo, std::string("Shielded!"), Guard));
  Project.Frames();
  const auto news = Canvas.GetComponentsInChildren<FloatingText>();
  ASSERT_EQ(news.size(), 2u);
  // Both are read in the same frame, so neither can have drifted: the second news is not moved
  // aside for the first.
  EXPECT_EQ(news[0]->GetTransform().Position(), news[1]->GetTransform().Position());
}

// The news of a state is yellow and that of a repair green; damage keeps the look of its text.
TEST_F(BattlePresentationTest, ACombatTextTakesTheColourOfItsKind) {
  Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
  const auto colourOf = [&](CombatTextType type) {
    Project.Bus().Fire(BattleCombatTextSignal(type, std::string("news"), Guard));
    Project.Frames();
    const engine::Color colour = Canvas.GetComponentsInChildren<engine::Label>().at(0)->GetColor();
    Project.Seconds(3);
    return colour;
  };
  // Both colours belong to the kind of text and not to the template. Damage is only told apart
  // from them, since it keeps whatever colour its look gives it.
  EXPECT_EQ(colourOf(CombatTextType::StateInfo), engine::Color::FromRgb(0xFFEB04));
  EXPECT_EQ(colourOf(CombatTextType::Heal), engine::Color::FromRgb(0x00FF00));
  const engine::Color damage = colourOf(CombatTextType::Damage);
  EXPECT_NE(damage, engine::Color::FromRgb(0xFFEB04));
  EXPECT_NE(damage, engine::Color::FromRgb(0x00FF00));
}

// A guard that has left the field still gets the total of the burst that hit it and the news of its states, but no
// further shot's number and no dodge.
TEST_F(BattlePresentationTest, AGuardOffTheFieldGetsTheTotalAndTheNewsAlone) {
  Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
  // Inactive before the burst begins, so even the first shot strikes a guard that is off the
  // field.
  Guard->Node().SetActive(false);
  Project.Bus().Fire(
      GuardAttackStartedSignal{StandardShotData::Factory::CreateData_Generic(false), -301, Guard, {Guard}});
  Project.Bus().Fire(BattleCombatTextSignal(CombatTextType::StateInfo, std::string("Burning!"), Guard));
  Project.Bus().Fire(GuardDodgedSignal{Guard});
  Project.Seconds(0.8);
  // The second shot is still counted into the total, which reaches 300, though its own number is
  // held back.
  EXPECT_THAT(Texts(), testing::UnorderedElementsAre("300", "Burning!"));
}

TEST_F(BattlePresentationTest, AShotsTextThatThePoolHandsOutAgainAsATotalStaysWhenTheFieldIsCleared) {
  const auto shot = StrikeAndDodge();
  // Every text has gone back to the pool, and the next totals take them up again.
  Project.Seconds(3);
  ASSERT_THAT(Canvas.GetComponentsInChildren<engine::Label>(), IsEmpty());
  // The burst and the dodge had used three texts: a total, a shot's number and a dodge. Four
  // totals therefore take up all of them again, including the two that a clearing would have
  // removed in their former use.
  for (int attack = 0; attack < 4; ++attack) Project.Bus().Fire(GuardAttackStartedSignal{shot, -301, Guard, {Guard}});
  // Follows in the same frame, while the reused texts are fresh. A mark left from their time as a
  // shot or a dodge would have them taken away here.
  Project.Bus().Fire(ParticleDespawnSignal{});
  Project.Frames();
  EXPECT_EQ(Canvas.GetComponentsInChildren<engine::Label>().size(), 4u);
}

// A scene that binds the texts' looks and their pool lends them to its overlay: a text shows on the overlay in the
// bound look, and waits under the pool's object when it is done.
TEST_F(BattlePresentationTest, TheOverlayTakesTheLooksAndThePoolOfItsContainer) {
  // A changed copy of the shipped settings: with a size of its own, the text shows whether its
  // look came from the container. Looks and pool are both bound before the overlay is built.
  auto looks = engine::LoadSettings<FloatingTextVariables>("settings/FloatingTextVariables");
  looks.Dodge.Size = 51;
  Project.Services().BindValue(Share(looks));
  engine::SceneObject& idle = Project.Build("<Object/>");
  engine::BindTemplatePool<FloatingText::Pool>(Project.Services(), "battle/floating_text", idle);

  engine::SceneObject& overlay = Project.Build(R"(<BattleOverlayController text="battle/floating_text"/>)", Canvas);
  Project.Bus().Fire(GuardDodgedSignal{Guard});
  Project.Frames();
  const auto shown = overlay.GetComponentsInChildren<FloatingText>();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.front()->GetComponentInChildren<engine::Label>()->FontSize(), 51);

  Project.Seconds(3);
  EXPECT_THAT(overlay.GetComponentsInChildren<FloatingText>(), IsEmpty());
  // Waiting texts are inactive, so a plain search would miss them. Finding one under the pool's
  // object shows that the text was handed back and not destroyed.
  EXPECT_EQ(idle.GetComponentsInChildren<FloatingText>(engine::Inactive::Include).size(), 1u);
}

TEST_F(BattlePresentationTest, TheAuraFollowsTheChargeAndLeavesWithTheBattle) {
  Project.Build(R"(<BattleKelmarChargeEffectController aura="battle/aura" initialPoolSize="1"/>)");
  // The level of the guard's one aura, or 0 without any. Several auras give a negative count,
  // which matches no expected level, so a second aura left on the guard fails the test too.
  const auto level = [&] {
    const auto auras = Guard->GetComponentsInChildren<BattleKelmarChargeEffect>(engine::Inactive::Include);
    return auras.size() == 1 ? auras.front()->Level() : -static_cast<int>(auras.size());
  };
  // A level begins at each full hundred: 99 is still none and 299 still the second. The charge
  // also falls in this list, from 300 to 50, so the aura has to go as well as grow.
  for (const auto& [charge, expected] : {std::pair{99.f, 0}, {100, 1}, {200, 2}, {300, 3}, {50, 0}, {299, 2}}) {
    Project.Bus().Fire(GuardKelmarChangedSignal{Guard, charge});
    EXPECT_EQ(level(), expected) << charge;
  }
  const auto aura = Guard->GetComponentInChildren<BattleKelmarChargeEffect>();
  // 299 and 250 are both of the second level, so nothing may be rebuilt: the guard keeps the very
  // same object.
  Project.Bus().Fire(GuardKelmarChangedSignal{Guard, 250});
  EXPECT_EQ(Guard->GetComponentInChildren<BattleKelmarChargeEffect>(), aura) << "the same aura within a level";

  // A destroyed guard loses its aura, and its wreck gets none back from the charge that the fatal blow still brings.
  Project.Bus().Fire(GuardDestroyedSignal{Guard});
  EXPECT_EQ(level(), 0);
  // The signal of the destruction comes before the health is 0 here. From now on the guard's
  // health is what keeps the charge of 150 from bringing an aura.
  Guard->Health = 0;
  Project.Bus().Fire(GuardKelmarChangedSignal{Guard, 150});
  EXPECT_EQ(level(), 0);

  Guard->Health = 100;
  // With its health back, the same guard may have an aura again, so the destruction leaves no
  // lasting mark on it.
  Project.Bus().Fire(GuardKelmarChangedSignal{Guard, 120});
  EXPECT_EQ(level(), 1);
  Project.Bus().Fire(BattleUnloadingSignal{});
  EXPECT_EQ(level(), 0);
}

TEST_F(BattlePresentationTest, ADestroyedGuardFallsAndItsCharredWreckStaysUntilTheBattleIsUnloaded) {
  Project.Provide<test::SilentAudio, app::IAudioController>();
  // Counts the guards given back to the replay, which is how the test sees when the wreck is let
  // go.
  const FakePlayback& playback = Project.Provide<FakePlayback, IBattlePlaybackController>();
  const Ref<engine::SceneObject> reactions = engine::Instantiate("battle/_reactions");
  // Gives the guard its model before the destruction, whose effect is read from the renderer's
  // material.
  Guard->Assemble({.ModelID = "guard_sentinel", .Levels = {{}}});

  Project.Bus().Fire(GuardDestroyedSignal{Guard});
  Project.Seconds(5);
  EXPECT_EQ(playback.Disposed, 0);
  EXPECT_TRUE(Guard->Node().ActiveInHierarchy());
  // A reference to the material of this moment. After the unload the renderer is asked again,
  // since it may by then wear another.
  const engine::Material& wreck = Guard->Renderer->GetMaterial();
  EXPECT_EQ(wreck.Tint, engine::ThemeColor("soot")) << "charred through, and not faded out";
  EXPECT_EQ(wreck.Tint.A, 1);
  EXPECT_EQ(wreck.Blend, engine::BlendMode::Opaque) << "a wreck is a solid, and hides what lies behind it";

  // Counts the active children only, because explosions that have gone back to the pool stay under
  // this node, switched off.
  const auto explosions = [&] {
    return std::ranges::count_if(reactions->FindDescendant("explosions")->ChildList(),
                                 [](const auto& explosion) { return explosion->ActiveSelf(); });
  };
  EXPECT_EQ(explosions(), 1) << "the explosion stays out with the wreck";

  // At the unload the wreck goes back to the replay with its own look, and the explosion back to its pool.
  Project.Bus().Fire(BattleUnloadingSignal{});
  EXPECT_EQ(playback.Disposed, 1);
  EXPECT_EQ(Guard->Renderer->GetMaterial(), engine::Material{});
  EXPECT_EQ(explosions(), 0);
  // The wreck was let go at the first unload, so a second must not give the same guard back again.
  Project.Bus().Fire(BattleUnloadingSignal{});
  EXPECT_EQ(playback.Disposed, 1);
}

TEST_F(BattlePresentationTest, AGuardOnItsPlaceFlinchesAndAPushedOneGoesBackToIt) {
  Project.Provide<test::SilentAudio, app::IAudioController>();
  Project.Provide<FakePlayback, IBattlePlaybackController>();
  engine::Instantiate("battle/_reactions");
  Guard->Assemble({.ModelID = "guard_sentinel", .Levels = {{}}});
  const Ref<GuardObject> other = engine::Instantiate<GuardObject>("guards/guard");
  other->Assemble({.ModelID = "guard_sentinel", .Levels = {{}}});
  // The fixture readies only its own guard; a second one needs its health set here.
  other->Health = 100;

  const test::LogCapture log;
  // Two flinches: the reset after them takes the last.
  Project.Bus().Fire(GuardHitSignal{Guard, {}, -5});
  Project.Bus().Fire(GuardHitSignal{other, {}, -5});
  Project.Frames(2);
  EXPECT_EQ(other->Animator->CurrentState().NameHash, GuardAnimationTriggers::TakeDamageTriggerKey.Hash);
  // Pushed by hand, so that the reset has something to undo. It must move this guard, which was
  // hit last, and not the first one.
  other->GetTransform().SetLocalPosition({0, 0, 2});
  BattleFxController::Instance()->ResetGuardPositionAfterHit();
  EXPECT_EQ(other->GetTransform().LocalPosition(), glm::vec3(0));
  // The reset uses up the hit it remembers, and only the latest is kept: although two guards were
  // hit, a second call finds nothing and reports it.
  BattleFxController::Instance()->ResetGuardPositionAfterHit();
  EXPECT_THAT(log.Texts(LogType::Error), ElementsAre("BattleFxController: Hit data is null!!!"));

  // A guard pushed off its place is moved back in the hit's time, and does not flinch.
  Project.Seconds(1);
  Guard->GetTransform().SetLocalPosition({0, 0, 2});
  Project.Bus().Fire(GuardHitSignal{Guard, {}, -5});
  // A little over the hit's duration, so that the way back is complete and the position can be
  // compared exactly.
  Project.Seconds(GuardObject::HitDuration + 0.05);
  EXPECT_EQ(Guard->GetTransform().LocalPosition(), glm::vec3(0));
  EXPECT_NE(Guard->Animator->CurrentState().NameHash, GuardAnimationTriggers::TakeDamageTriggerKey.Hash);

  // A second controller stays inert.
  engine::Instantiate("battle/_reactions");
  EXPECT_THAT(log.Texts(LogType::Error).back(), testing::EndsWith("Instance already exists!"));
}

TEST_F(BattlePresentationTest, TheWreckIsTheFirstRendererOfTheModelsSet) {
  Project.Provide<test::SilentAudio, app::IAudioController>();
  Project.Provide<FakePlayback, IBattlePlaybackController>();
  engine::Instantiate("battle/_reactions");
  // The body comes first in the scene and carries the animator, but the set of the MaterialLod
  // names only the hull. A choice by order in the scene would char the wrong part.
  const Ref<GuardObject> guard = Project
                                     .Build(R"(
    <GuardObject with="MaterialLod" meshRenderers="hull">
      <ModelRenderer id="body" with="Animator" Animator.controller="guard"/>
      <ModelRenderer id="hull"/>
    </GuardObject>)")
                                     .GetComponent<GuardObject>();
  guard->Assemble({.ModelID = "guard_sentinel", .Levels = {{}}});

  Project.Bus().Fire(GuardDestroyedSignal{guard});
  Project.Seconds(5);
  const auto hull = guard->Node().FindDescendant("hull")->GetComponent<engine::ModelRenderer>();
  EXPECT_EQ(hull->GetMaterial().Tint, engine::ThemeColor("soot"));
  // The guard's own Renderer is not the hull here, so it must keep its look.
  EXPECT_NE(guard->Renderer->GetMaterial().Tint, engine::ThemeColor("soot"));
}

TEST_F(BattlePresentationTest, PausingTheEffectsHoldsTheirParticlesAndGameTime) {
  auto& effects = Project.Provide<ParticleController, IParticleController, IRegisterKelmarEffects>();
  // Both durations are 5 s, far longer than the two frames of the test, so the particles can only
  // stop because of the pause.
  auto& effect = Project.Build(R"(<HitEffect with="ParticleSystem" duration="5" ParticleSystem.duration="5"/>)");
  const auto particles = effect.GetComponent<engine::ParticleSystem>();
  effect.GetComponent<HitEffect>()->Play();
  IParticleController& controller = effects;
  controller.Pause();
  Project.Frames(1);
  EXPECT_TRUE(controller.IsPaused());
  EXPECT_TRUE(particles->IsPaused());
  // Pausing the effects stops game time as well, and Play below must set both going again.
  EXPECT_EQ(Time::Scale(), 0);
  controller.Play();
  Project.Frames(1);
  EXPECT_FALSE(controller.IsPaused());
  EXPECT_FALSE(particles->IsPaused());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattlePresentationTest, EveryShakeMovesAndADestructionOutranksAHit) {
  const auto camera = Project
                          .Build(R"(<VirtualCamera_ScreenShake cameraBrain="brain">
      <guardHit amplitude="2" frequency="3" fadeInTime="0.1" fadeOutTime="0.2"><noise position="1"/></guardHit>
      <guardDestroyed amplitude="9" frequency="5" fadeInTime="0.1" fadeOutTime="0.2"><noise position="1"/></guardDestroyed>
      <CameraBrain id="brain"/><VirtualCamera/></VirtualCamera_ScreenShake>)")
                          .GetComponentInChildren<engine::VirtualCamera>();
  // The second pass shows that a shake that is over leaves nothing behind: neither the camera's
  // noise nor the higher rank of the destruction may hold back the next hit.
  for (int shake = 0; shake < 2; ++shake) {
    Project.Bus().Fire(GuardHitSignal{});
    Project.Frames(2);
    const float reached = camera->Noise.AmplitudeGain;
    EXPECT_GT(reached, 0);
    EXPECT_EQ(camera->Noise.FrequencyGain, 3);

    // Both are fired without a frame in between. The amplitude does not jump but goes on from
    // where the hit had brought it, while the frequency changes at once to the destruction's 5;
    // the hit after it must not set it back to 3.
    Project.Bus().Fire(GuardDestroyedSignal{});
    Project.Bus().Fire(GuardHitSignal{});
    EXPECT_EQ(camera->Noise.AmplitudeGain, reached);
    EXPECT_EQ(camera->Noise.FrequencyGain, 5);
    // Longer than the 0.1 s of fading in and the 0.2 s of fading out together. The profile is
    // taken off the camera at the end, not just turned down to nothing.
    Project.Seconds(0.6);
    EXPECT_FALSE(camera->Noise.Profile);
  }
}

// Switching the noise off takes it from the live camera at once and ends the shake, so that the next hit shakes
// again; without a live camera there is nothing to switch off, and that is told.
TEST_F(BattlePresentationTest, TheDefaultNoiseStopsTheShakeOfTheLiveCamera) {
  const test::LogCapture log;
  auto& root = Project.Build(R"(<Object><VirtualCamera_ScreenShake id="shake" cameraBrain="brain">
      <guardHit amplitude="2" frequency="3" fadeInTime="0.1" fadeOutTime="0.2"><noise position="1"/></guardHit>
      <CameraBrain id="brain"/></VirtualCamera_ScreenShake><VirtualCamera id="camera" active="false"/></Object>)");
  auto& shake = *root.FindDescendant("shake")->GetComponent<VirtualCamera_ScreenShake>();
  // The scene's only camera is still inactive, so there is no live one and the call can do no more
  // than log.
  shake.SetDefaultNoiseProfile();
  EXPECT_THAT(log.Texts(LogType::Error),
              ElementsAre("VirtualCamera_ScreenShake: Current active virtual camera is null!!!"));

  root.FindDescendant("camera")->SetActive(true);
  // One frame for the brain to notice the camera that was just switched on.
  Project.Frames(1);
  const auto camera = root.GetComponentInChildren<engine::VirtualCamera>();
  for (int shakes = 0; shakes < 2; ++shakes) {
    Project.Bus().Fire(GuardHitSignal{});
    Project.Frames(2);
    ASSERT_TRUE(camera->Noise.Profile);
    ASSERT_GT(camera->Noise.AmplitudeGain, 0);
    shake.SetDefaultNoiseProfile();
    EXPECT_FALSE(camera->Noise.Profile);
    EXPECT_EQ(camera->Noise.AmplitudeGain, 0);
    // The shake would still be fading in or out in these frames, and would write its amplitude to
    // the camera again if it had not been ended.
    Project.Frames(2);
    EXPECT_EQ(camera->Noise.AmplitudeGain, 0) << "the shake does not go on";
  }
}

TEST_F(BattlePresentationTest, ALobbedShotClimbsAndLandsOnEitherSide) {
  // One particle stands for the shot. It is simulated in world space, so its position can be
  // compared with the target's directly, and its life of 9 s outlasts the flight. None of the
  // systems plays when enabled, so it is the effect that starts each of them.
  const auto shot = Project
                        .Build(R"(<ShotEffect pathType="Lob" shotSpeed="10" waitTime="0.5">
      <ParticleSystem id="muzzle" duration="0.2" playOnEnable="false"/>
      <ParticleSystem id="travelling" burst="1" life="9" space="world" playOnEnable="false"/>
      <ParticleSystem id="impact" duration="0.2" playOnEnable="false"/></ShotEffect>)")
                        .GetComponent<ShotEffect>();
  // The point it flies to is turned; the flight sets off turned back by as much.
  Guard->GetTransform().SetLocalEulerAngles({0, 30, 0});
  const engine::Transform& travelling = shot->Node().Find("travelling")->GetTransform();
  // The same effect is fired twice, to the right and then to the left, so it has to take a new
  // target after a finished flight.
  for (const float x : {10.f, -10.f}) {
    Guard->GetTransform().SetPosition({x, 0, 0});
    shot->SetTarget({Guard->GetTransform()});
    shot->Play();
    Project.Seconds(0.6);
    // The absolute value is taken because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(travelling.LocalRotation(), engine::Euler(0, -30, 0))), 1, 1e-4);
    const auto flying = shot->Node().Find("travelling")->GetComponent<engine::ParticleSystem>()->Particles();
    // On the second pass this also means that the first shot's particle is gone, though its 9 s
    // are not over.
    ASSERT_EQ(flying.size(), 1u);
    // Start and target both lie at height 0, so any height comes from the arc. Along x the shot is
    // near the middle, between 3.5 and 6.5 for the target at 10 and mirrored for the one at -10.
    EXPECT_GT(flying[0].Position.y, 1);
    EXPECT_NEAR(flying[0].Position.x, x / 2, 1.5);

    Project.Seconds(1);
    EXPECT_TRUE(shot->IsFinished());
    EXPECT_EQ(shot->Node().Find("impact")->GetTransform().Position().x, x);
  }
}

}  // namespace
}  // namespace corvane::battle
