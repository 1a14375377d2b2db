/*
 * Checks how particles are emitted and move, how systems pass commands to their children, and what
 * lines and trails draw. Simulate runs the bare simulation without an engine; the other tests
 * build components in a test engine. Those tests compare counts, positions, vertices and whole
 * pictures.
 */
#include <gtest/gtest.h>

#include "engine/particles/line_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/transform.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

// Divides the time into equal steps, so one setting can be compared at several frame rates. The
// particles are copied out because the simulation ends with the call.
std::vector<Particle> Simulate(const ParticleSettings& settings, float seconds, int steps, uint64_t seed = 1) {
  ParticleSimulation simulation{Random(seed)};
  simulation.Start();
  for (int i = 0; i < steps; ++i) simulation.Step(settings, glm::mat4(1), seconds / static_cast<float>(steps));
  return {simulation.Particles().begin(), simulation.Particles().end()};
}

TEST(ParticleSimulation, EmitsAsManyAtAnyFrameRate) {
  const struct {
    ParticleSettings Settings;
    size_t Count;
  } cases[] = {
      {{.RateOverTime = 10.5f, .Lifetime = 9}, 10},
      {{.Delay = 2, .Loop = true, .RateOverTime = 9, .Lifetime = 9}, 4},
      {{.Bursts = {{0, 3}, {0.7f, 4}}, .Lifetime = 9}, 7},
      {{.Duration = 0, .Bursts = {{0, 3}}, .Lifetime = 9}, 3},
      {{.Loop = true, .Bursts = {{0, 3}, {0.7f, 4}}, .Lifetime = 9}, 17},
      {{.Loop = true, .RateOverTime = 1000, .MaxParticles = 12, .Lifetime = 9}, 12},
      {{.EmissionEnabled = false, .RateOverTime = 10, .Bursts = {{0, 3}}, .Lifetime = 9}, 0},
      {{.Bursts = {{0, 3}}, .Lifetime = 1}, 0},
  };
  for (const auto& test : cases) {
    // With 7 steps, one step is 0.36 s long and may hold several emissions. Looped bursts of 3 at
    // 0 and 4 at 0.7 in laps of 1 s give 3 * 3 + 2 * 4 = 17. A rate of 9 after a delay of 2 gives
    // 4.5, so 4.
    for (const int steps : {7, 75, 300})
      EXPECT_EQ(Simulate(test.Settings, 2.5f, steps).size(), test.Count) << &test - cases << " in " << steps;
  }
}

TEST(ParticleSimulation, ReachDependsOnTheSeedAndNotOnTheFrameRate) {
  const ParticleSettings settings{.Bursts = {{0, 1}}, .Lifetime = 9, .StartSpeed = {5, 10}, .Drag = 8};
  const glm::vec3 end = Simulate(settings, 3, 15)[0].Position;
  EXPECT_LT(glm::distance(end, Simulate(settings, 3, 200)[0].Position), 1e-3f);
  EXPECT_GT(glm::distance(end, Simulate(settings, 3, 15, 2)[0].Position), 0.01f);
}

TEST(ParticleSystem, CommandsReachTheChildren) {
  test::TestEngine game;
  SceneObject& effect = game.Build(R"(
      <ParticleSystem duration="0.1" playOnEnable="false">
        <ParticleSystem burst="5" life="1" playOnEnable="false"/>
      </ParticleSystem>)");
  const auto systems = effect.GetComponentsInChildren<ParticleSystem>();
  game.Seconds(0.5);
  EXPECT_FALSE(systems[0]->IsPlaying());
  systems[0]->Play();
  game.Seconds(0.5);
  systems[0]->Pause();
  // Longer than the burst's life of 1 s: the particles are still there because the pause of the
  // outer system stopped the inner one's time.
  game.Seconds(2);
  EXPECT_EQ(systems[1]->Particles().size(), 5u);
  systems[0]->Clear();
  EXPECT_TRUE(systems[1]->Particles().empty());
  systems[0]->Restart();
  game.Seconds(0.5);
  // The outer system's own 0.1 s are over, but its child's particles live for 1 s and keep it
  // playing.
  EXPECT_TRUE(systems[0]->IsPlaying());
  game.Seconds(1);
  EXPECT_FALSE(systems[0]->IsPlaying());
}

TEST(ParticleSystem, TheShotEffectsShowAndLeaveNothingBehind) {
  test::TestEngine game({160, 90});
  game.Build("<Camera position='0 1 -8'/>");
  const auto picture = [] { return GetSystem<RenderSystem>().TakePicture().Pixels; };
  const auto empty = picture();
  for (const char* name : {"effects/muzzle_flash", "effects/impact_sparks", "effects/explosion"}) {
    const auto effect = Instantiate<ParticleSystem>(name);
    game.Frames(2);
    EXPECT_TRUE(picture() != empty) << name;
    game.Seconds(2.5);
    EXPECT_FALSE(effect->IsPlaying()) << name;
    EXPECT_TRUE(picture() == empty) << name;
  }
}

TEST(Ribbons, ALineFacesTheCameraAndTapers) {
  test::TestEngine game;
  const auto line = game.Build("<LineRenderer width='2' widths='linear 1 0'/>").GetComponent<LineRenderer>();
  RenderQueue queue;
  line->Points = {{0, 0, 5}, {0, 0, 5}};
  line->Submit(queue);
  // Two points in one place give no direction, so nothing is drawn.
  EXPECT_TRUE(queue.Vertices().empty());
  line->Points.back().x = 4;
  line->Submit(queue);
  ASSERT_FALSE(queue.Vertices().empty());
  for (const WorldVertex& vertex : queue.Vertices()) {
    // Half the width of 2 is 1 at x = 0 and shrinks to 0 at x = 4; at x = 2 the edge would be at
    // 0.5.
    EXPECT_NEAR(std::abs(vertex.Position.y), 1 - vertex.Position.x / 4, 1e-4f);
    EXPECT_EQ(vertex.Position.z, 5);
  }
}

TEST(Ribbons, ATrailIsAsLongAsItsLifeAndRunsOut) {
  test::TestEngine game;
  const auto trail = game.Build("<TrailRenderer life='0.25'/>").GetComponent<TrailRenderer>();
  for (int frame = 1; frame <= 30; ++frame) {
    trail->GetTransform().SetPosition({frame, 0, 0});
    game.Frames();
  }
  EXPECT_EQ(trail->Points().front().x, 30);
  // A life of 0.25 s is 7.5 frames here, at one unit a frame: 30 - 7.5 = 22.5, so the tail ends
  // between two recorded points.
  EXPECT_NEAR(trail->Points().back().x, 22.5f, 0.01f);
  game.Seconds(0.4);
  EXPECT_EQ(trail->Points().size(), 1u);
}

}  // namespace
}  // namespace corvane::engine
