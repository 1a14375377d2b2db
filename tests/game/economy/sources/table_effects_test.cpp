/*
 * Exercises the source table's effects on a scene built from text: background fades, rarity glows,
 * trail colours, speaker pitch, a reward trail's life and the resting place of a crate. The
 * helper's settings stand in that same text, so the expected colours and numbers come from the
 * lists there. Tests step the project by seconds or frames and check on either side of the moment
 * when something should change.
 */
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/host.h"
#include "game/economy/sources/card_3d.h"
#include "game/economy/sources/reward_trail_3d.h"
#include "game/economy/sources/source_table_vfx_helper.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/test_project.h"

namespace corvane::economy {
namespace {

// Members are initialised in the order they stand: the scene needs the project, and the references
// below it are looked up in the finished scene. Moving one above the scene would use it before it
// exists.
struct TableEffectsTest : testing::Test {
  test::TestProject Project;
  platform::TemporaryFolder Folder;
  platform::PlatformServices Services{Project.Clock, {Folder.Path()}};
  app::Host Host{Services, 1, ""};
  // The helper names its parts by id, so an id changed here must change in its attributes too. The
  // rarity checks pick from its three-entry lists, and fadeInOutTime gives the 0.5 s that the fade
  // test counts by.
  engine::SceneObject& Scene = Project.Build(R"(<Object>
      <Light id="key" type="Directional" intensity="1"/>
      <Light id="spot" type="Point"/>
      <Camera id="camera"><Camera id="cardCamera"/></Camera>
      <VirtualCamera id="virtual"/>
      <ModelRenderer id="container" model="cube"/>
      <ParticleSystem id="build"/>
      <Object id="common"/>
      <AudioSource id="speaker"/>
      <TrailRenderer id="trail"/>
      <Canvas>
        <Image id="fade" color="black/0.6"/>
        <Object id="entry" size="100">
          <Object name="frame"/><Object name="picture"/><Object name="amount"/><Object name="level"/>
        </Object>
      </Canvas>
      <SourceTable_VFXHelper id="effects" shardBuildEffectParticles="build" shardContainerRenderer="container"
          itemRarityColors="white white red" dropRarityColors="white red blue" dropRarityEmission="0 2 4"
          rippleEffect="sources/effects/ripple" rarityEffect="sources/effects/rarity" virtualCamera="virtual"
          uiAudioSource="speaker" tableSpotLight="spot" directionalLight="key" lowIntensity="0.5" highIntensity="1.5"
          fadeImage="fade" mainCamera="camera" cardCamera="cardCamera" fadeInOutTime="0.5">
        <shardTrailGradients><item>white</item><item>red</item><item>blue</item></shardTrailGradients>
        <sourceLooks><item openingEffect="common"/></sourceLooks>
        <itemRarityScreenShakeSettings><item shakeDuration="0.1"/></itemRarityScreenShakeSettings>
      </SourceTable_VFXHelper></Object>)");
  SourceTable_VFXHelper& Effects = *Get("effects").GetComponent<SourceTable_VFXHelper>();
  engine::Image& Fade = *Get("fade").GetComponent<engine::Image>();

  engine::SceneObject& Get(std::string_view id) const { return *Scene.FindDescendant(id); }
};

TEST_F(TableEffectsTest, TheCardsLeaveTheShadeAtOnceAndAFadeStartedDuringAnotherEndsWhereItAims) {
  const auto& cardCamera = *Get("cardCamera").GetComponent<engine::Camera>();
  // Longer than the 0.5 s of a fade, so the shade begins the test at its full 0.6.
  Project.Seconds(0.6);
  ASSERT_NEAR(Fade.Alpha(), 0.6f, 0.01f);
  EXPECT_TRUE(cardCamera.IsEnabled());

  // The card camera goes off with the call, while the shade is still there. Halfway through the
  // 0.5 s the alpha is half of 0.6.
  Effects.BackgroundFadeOut();
  EXPECT_FALSE(cardCamera.IsEnabled());
  Project.Seconds(0.25);
  EXPECT_NEAR(Fade.Alpha(), 0.3f, 0.05f);
  // Both fades write until each has ended; the later one is written last, and holds after the first has ended.
  Effects.BackgroundFadeIn();
  EXPECT_TRUE(cardCamera.IsEnabled());
  // This is 0.55 s after the fade out began, so that one is over and the later fade alone sets the
  // alpha.
  Project.Seconds(0.3);
  EXPECT_GT(Fade.Alpha(), 0.3f);
  // Now the fade in has ended as well, and the end of the first fade has not switched the card
  // camera off again.
  Project.Seconds(0.3);
  EXPECT_NEAR(Fade.Alpha(), 0.6f, 0.01f);
  EXPECT_TRUE(cardCamera.IsEnabled());
}

TEST_F(TableEffectsTest, ARareDropGlowsAboveTheEntrysPictureAndACommonOneNot) {
  auto& entry = Get("entry").GetTransform();
  // Rarity 1 takes the first entry of each drop list. Its emission is 0, so the entry keeps its
  // four children.
  Effects.DropRarityEffect(1, entry);
  EXPECT_EQ(entry.Node().ChildCount(), 4);

  // Rarity 3 takes the third entries, blue and an emission of 4. The glow goes in at index 3,
  // after frame, picture and amount and before level.
  Effects.DropRarityEffect(3, entry);
  ASSERT_EQ(entry.Node().ChildCount(), 5);
  const engine::SceneObject& glow = entry.Node().Child(3);
  EXPECT_EQ(glow.GetTransform().LocalPosition(), glm::vec3(0, 25, 0));
  const auto systems = glow.GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_FALSE(systems.empty());
  EXPECT_EQ(systems[0]->StartColor, engine::Color::Blue);
  EXPECT_EQ(systems[0]->RateOverTime, 4);
}

TEST_F(TableEffectsTest, EachTrailAndEachArrivalTurnsTheSpeakersPitchAndTheRippleKeepsItsOwnColours) {
  auto& speaker = *Get("speaker").GetComponent<engine::AudioSource>();
  auto& trail = *Get("trail").GetComponent<engine::TrailRenderer>();
  std::set<float> pitches;
  // Here the rarity counts from 0: 2 picks the third gradient, blue, whereas the drop effect
  // reaches its third entry with 3.
  for (int i = 0; i < 4; ++i) {
    Effects.HandleTrailEffectRarity(2, trail);
    pitches.insert(speaker.Pitch());
    EXPECT_GE(speaker.Pitch(), 0.8f);
    EXPECT_LE(speaker.Pitch(), 1.1f);
  }
  EXPECT_GT(pitches.size(), 1U);
  EXPECT_EQ(trail.ColorGradient.Evaluate(0.5f), engine::Color::Blue);

  const float before = speaker.Pitch();
  auto& entry = Get("entry").GetTransform();
  Effects.ObjectOpeningEffect(2, entry);
  EXPECT_NE(speaker.Pitch(), before);
  const auto ripple = entry.Node().Child(0).GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_EQ(ripple.size(), 1U);
  EXPECT_EQ(ripple[0]->StartColor, engine::Color::White);
}

// A reward's trail shows up where it is sent, once its delay is over, with its head in the colour of its rarity, and
// goes its own time later.
TEST_F(TableEffectsTest, ATrailShowsUpWhereItIsSentAndGoesItsOwnTimeLater) {
  const auto trail = engine::Instantiate<RewardTrail3D>(engine::Template("sources/reward_trail"), Scene);
  // The trail gets its place, rarity 2 and a delay of 0.5 s. Its head is coloured at once, before
  // the trail shows, hence the search among inactive objects.
  trail->Initialize(&Effects, {1.3f, 2, 0}, 2, 0.5f, 1);
  const auto head = trail->GetComponentInChildren<engine::ParticleSystem>(engine::Inactive::Include);
  EXPECT_EQ(head->StartColor, engine::Color::Blue);
  const auto appeared = [&] {
    return trail->GetComponentInChildren<engine::Animator>(engine::Inactive::Include)->Node().ActiveInHierarchy();
  };
  // The checks at 0.4 s and 0.6 s enclose the 0.5 s delay.
  Project.Seconds(0.4);
  EXPECT_FALSE(appeared());
  Project.Seconds(0.2);
  ASSERT_TRUE(appeared());
  EXPECT_EQ(trail->GetTransform().Position(), glm::vec3(1.3f, 2, 0)) << "in its place in the row from the start";
  // At 1.9 s, 1.4 s after it appeared, the trail still exists. At 2.3 s its 1.6 s are over and the
  // reference tests false because the object is gone.
  Project.Seconds(1.3);
  ASSERT_TRUE(trail);
  Project.Seconds(0.4);
  EXPECT_FALSE(trail) << "1.6 s after it showed up";
}

// A crate rests on the wall where the camera sees its pivot; its offset moves it over the wall by as much, and without
// a wall in the way it floats 20 from the camera.
TEST_F(TableEffectsTest, ACrateRestsOnTheWallOverItsPivotMovedByItsOffset) {
  // This stage has its own root, so its ids are looked up through it and not through the fixture's
  // scene. The wall's near face is at z -0.5, half its thickness from its middle.
  engine::SceneObject& stage = Project.Build(R"(<Object>
      <Camera id="eye" position="0 0 -10"/>
      <BoxCollider layer="18" size="200 200 1"/>
      <Canvas><Object id="pivot" at="c 120 -60" size="0"/></Canvas></Object>)");
  const auto floatCrate = [&](std::string_view offset) {
    const auto card = engine::InstantiateText(fmt::format(R"(<Card3D with="Animator" Animator.controller="source_card"
        animator="." offsetFromPivot2D="{}"><Object id="spawnContainer"/></Card3D>)",
                                                          offset),
                                              stage)
                          ->GetComponent<Card3D>();
    card->Initialize("sources/cards/common", stage.FindDescendant("eye")->GetComponent<engine::Camera>(),
                     stage.FindDescendant("pivot")->GetComponent<engine::RectTransform>());
    Project.Frames(1);
    return card->GetTransform().Position();
  };
  const glm::vec3 plain = floatCrate("0 0 0");
  EXPECT_NEAR(plain.z, -0.5f, 0.01f) << "on the wall's face";
  EXPECT_GT(plain.x, 0.1f) << "to the right of the middle, as its pivot is";
  EXPECT_GT(std::abs(plain.y), 0.1f) << "and off it upright";

  const glm::vec3 moved = floatCrate("0.5 1 0");
  EXPECT_NEAR(moved.x - plain.x, 0.5f, 0.01f);
  EXPECT_NEAR(moved.y - plain.y, 1.f, 0.01f);
  EXPECT_NEAR(moved.z, -0.5f, 0.01f);

  // The eye now stands beyond the wall and looks away from it, and the distance is measured from
  // its new place.
  stage.FindDescendant("eye")->GetTransform().SetPosition({0, 0, 10});
  EXPECT_NEAR(glm::distance(floatCrate("0 0 0"), glm::vec3(0, 0, 10)), 20, 0.5f) << "past the wall";
}

}  // namespace
}  // namespace corvane::economy
