/*
 * Checks how effect components pass their settings on to the particle system, light, trail or
 * transform they work with, and how an installer hands out effects. The scenes are built from
 * small pieces of markup inside a test project, and the components are then looked up in them.
 * Where time matters, the project is run for some frames or seconds before the result is read. The
 * installer tests call InstallBindings and then SetStage before their first spawn.
 */
#include "game/battle/playback/effects/particle_helpers.h"

#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/light.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/particle_installer.h"
#include "game/battle/playback/attacks/pooled_effect.h"
#include "support/silent_audio.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

// The time scale is static state that outlives a single test, so it is set to 1 here. Another
// scale would shift the moments that the wait test measures.
struct ParticleHelpersTest : testing::Test {
  ParticleHelpersTest() {
    Project.Provide<test::SilentAudio, app::IAudioController>();
    Time::SetScale(1);
  }

  test::TestProject Project;
};

TEST_F(ParticleHelpersTest, AWaitCallsBackOnTheFirstFrameAtWhichItsShareOfTheDurationHasPassed) {
  struct Case {
    float Duration;
    float Share;
    double Seconds;
  };
  // The system is never started, so the wait has to go by its Duration and not by its playing.
  engine::SceneObject& runner = Project.Build("<ParticleSystem playOnEnable=\"false\"/>");
  auto& system = *runner.GetComponent<engine::ParticleSystem>();
  const ParticleWait wait(system);
  // The expected moment is duration times share: 2 * 0.5 = 1 second, 2 * 1 = 2 seconds, and a
  // duration of 0 calls back almost at once.
  for (const Case& c : {Case{2, 0.5f, 1}, Case{2, 1, 2}, Case{0, 1, 0}}) {
    SCOPED_TRACE(c.Duration * c.Share);
    system.Duration = c.Duration;
    bool called = false;
    const double start = Time::Elapsed();
    double at = -1;
    // The callback writes to locals of this pass, so the pass runs 0.1 seconds beyond the expected
    // moment before it reads them.
    wait.WaitForSystem(system, c.Share, {&system, [&] {
                                           called = true;
                                           at = Time::Elapsed() - start;
                                         }});
    Project.Seconds(c.Seconds + 0.1);
    ASSERT_TRUE(called);
    // Callbacks fall on frames, which is why the moment is only compared to within 0.05 seconds.
    EXPECT_NEAR(at, c.Seconds, 0.05);
  }
}

TEST_F(ParticleHelpersTest, AHelperGivesItsSystemItsColourLimitAndRateEachTimeItIsSwitchedOn) {
  engine::SceneObject& effect = Project.Build(R"(<Object>
      <ParticleSystem id="sparks" max="900" rate="3"/>
      <ParticleSystem_Helper pSystem="sparks" mainColor="#FF8000" maxParticles="40" rateOverTime="25"/></Object>)");
  // The helper's values win over those in the system's own markup: 40 over 900, and 25 over 3.
  auto& sparks = *effect.FindDescendant("sparks")->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(sparks.MaxParticles, 40);
  EXPECT_EQ(sparks.RateOverTime, 25);
  EXPECT_EQ(sparks.StartColor, engine::Color::FromRgb(0xFF8000));
  EXPECT_TRUE(sparks.IsEmitting());

  // The 7 stands for a change made while the effect was in use. Switching the object off and on
  // must bring the 40 back, which a helper that applied its values only once would fail to do.
  sparks.MaxParticles = 7;
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_EQ(sparks.MaxParticles, 40);
}

TEST_F(ParticleHelpersTest, AMuzzleFlashTakesItsColourIntoItsLightAndItsScaleIntoItsObject) {
  engine::SceneObject& lit = Project.Build(R"(<Object>
      <Light id="flash" type="Point"/><MuzzleFx id="muzzle" muzzleFlashLight="flash"/></Object>)");
  auto& muzzle = *lit.FindDescendant("muzzle")->GetComponent<MuzzleFx>();
  muzzle.SetEffectColor(engine::Color::FromRgb(0x00FF00));
  // The uneven scale would show up axes that were mixed up or replaced by a single factor.
  muzzle.SetEffectScale({2, 2, 3});
  EXPECT_EQ(lit.FindDescendant("flash")->GetComponent<engine::Light>()->Tint, engine::Color::FromRgb(0x00FF00));
  EXPECT_EQ(muzzle.GetTransform().LocalScale(), glm::vec3(2, 2, 3));

  // Without a light it only keeps the colour.
  auto& dark = *Project.Build("<MuzzleFx/>").GetComponent<MuzzleFx>();
  dark.SetEffectColor(engine::Color::FromRgb(0x0000FF));
  EXPECT_EQ(dark.EffectColor(), engine::Color::FromRgb(0x0000FF));
}

TEST_F(ParticleHelpersTest, AShotsImpactPlaysAsAnyImpactButRefusesANewColourOrSize) {
  engine::SceneObject& asset = Project.Build(R"(<Object>
      <ParticleInstaller impact="attacks/impacts/sentinel"/></Object>)");
  auto& installer = *asset.GetComponentInChildren<ParticleInstaller>();
  installer.InstallBindings();
  installer.SetStage(engine::SceneObject::Create("Stage"));
  const Ref<Timeline_Particle> impact = installer.SpawnImpact(glm::vec3(0), engine::NoRotation);
  ASSERT_TRUE(impact);
  const Ref<BattleFx> fixed = impact.As<BattleFx>();
  ASSERT_TRUE(fixed);
  // Read before the refused calls, so the last check can tell that a throwing setter left the size
  // as it was.
  const glm::vec3 scale = fixed->GetTransform().LocalScale();
  EXPECT_THROW(fixed->SetEffectColor(engine::Color::FromRgb(0xFF0000)), std::logic_error);
  EXPECT_THROW(fixed->SetEffectScale({3, 3, 3}), std::logic_error);
  EXPECT_EQ(fixed->GetTransform().LocalScale(), scale);
}

TEST_F(ParticleHelpersTest, ATrailTapersStraightFromItsHeadToItsEnd) {
  engine::SceneObject& trail = Project.Build(R"(<Object>
      <TrailRenderer id="trail" width="0.3"/><TrailRendererExtension tRenderer="trail"/></Object>)");
  // The extension gets a frame to set up the trail before its width is read.
  Project.Frames(1);
  const auto& renderer = *trail.FindDescendant("trail")->GetComponent<engine::TrailRenderer>();
  // The width drawn is the product of Width and the curve, so the product is compared and not
  // either factor. It runs from 2 to 0.5, with (2 + 0.5) / 2 = 1.25 halfway, and the 0.3 of the
  // markup no longer counts.
  EXPECT_FLOAT_EQ(renderer.Width * renderer.WidthCurve.Evaluate(0), 2);
  EXPECT_FLOAT_EQ(renderer.Width * renderer.WidthCurve.Evaluate(0.5f), 1.25f);
  EXPECT_FLOAT_EQ(renderer.Width * renderer.WidthCurve.Evaluate(1), 0.5f);
}

TEST_F(ParticleHelpersTest, NewEffectTemplatesReplaceOnlyThePoolsTheyAreGivenFor) {
  engine::SceneObject& asset = Project.Build(R"(<Object>
      <ParticleInstaller muzzle="attacks/muzzles/cinder" impact="attacks/impacts/napalm"/></Object>)");
  auto& installer = *asset.GetComponentInChildren<ParticleInstaller>();
  installer.InstallBindings();
  installer.SetStage(engine::SceneObject::Create("Stage"));
  EXPECT_FALSE(installer.SpawnProjectile(glm::vec3(0), engine::NoRotation)) << "an asset without one has none";
  // Taken before the templates change, to show at the end that an effect already handed out
  // survives the change.
  const auto before = installer.SpawnImpact(glm::vec3(0), engine::NoRotation);

  // Only the projectile's template is given. The empty ones leave the muzzle and impact as they
  // were, so all three kinds can be spawned afterwards.
  installer.SetEffectPrefabs({}, engine::Template("attacks/shots/napalm"), {});
  EXPECT_TRUE(installer.SpawnProjectile(glm::vec3(0), engine::NoRotation));
  EXPECT_TRUE(installer.SpawnMuzzle(glm::vec3(0), engine::NoRotation));
  EXPECT_TRUE(installer.SpawnImpact(glm::vec3(0), engine::NoRotation));
  EXPECT_TRUE(before);
}

}  // namespace
}  // namespace corvane::battle
