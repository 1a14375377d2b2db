/*
 * Checks which post-processing look the render system holds after view changes and scene loads,
 * and where the pass is placed for a shader level. The looks come from a small project built in
 * XML, and each has a BloomAmount of its own, so reading that one value tells which look was
 * applied. Views are switched by a signal on the project's bus, scenes by telling the scene
 * manager that one has loaded.
 */
#include <gtest/gtest.h>

#include "core/signal_bus.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "game/app/view_signals.h"
#include "game/guards/hangar/post_process_pass.h"
#include "support/log_capture.h"
#include "support/test_project.h"

namespace corvane::guards {
namespace {

using app::ChangeViewSignal;
using app::States;

struct PostProcessLooksTest : testing::Test {
  PostProcessLooksTest() {
    Project.Build(R"(<MainMenuCameraPostProcessingController>
                       <lounge BloomAmount="0.5"/>
                       <source BloomAmount="0.6"/>
                       <battles>
                         <item scene="Battle1"><look BloomAmount="0.1"/></item>
                         <item scene="Battle1"><look BloomAmount="0.2"/></item>
                         <item scene="Arena"><look BloomAmount="0.3"/></item>
                       </battles>
                     </MainMenuCameraPostProcessingController>)");
  }

  static float Bloom() { return engine::GetSystem<engine::RenderSystem>().PostProcess.BloomAmount; }
  // Announces a scene that has nothing but a name, which is enough for these tests.
  static void Loaded(std::string name) {
    engine::Scene scene(std::move(name));
    engine::Scenes().Loaded(scene);
  }

  test::TestProject Project;
};

TEST_F(PostProcessLooksTest, TheLoungeAndTheSourcesHaveLooksOfTheirOwnAndOtherScreensKeepTheLast) {
  Project.Bus().Fire(ChangeViewSignal{States::Source});
  EXPECT_FLOAT_EQ(Bloom(), 0.6f);
  // Shop has no look in the project, so the 0.6 of the sources stays.
  Project.Bus().Fire(ChangeViewSignal{States::Shop});
  EXPECT_FLOAT_EQ(Bloom(), 0.6f);
  Project.Bus().Fire(ChangeViewSignal{States::Lounge});
  EXPECT_FLOAT_EQ(Bloom(), 0.5f);
}

TEST_F(PostProcessLooksTest, ABattlefieldTakesTheLastEntryOfItsNameAndOtherScenesChangeNothing) {
  Project.Bus().Fire(ChangeViewSignal{States::Lounge});
  Loaded("Battle1");
  EXPECT_FLOAT_EQ(Bloom(), 0.2f);

  // Going back to the lounge sets 0.5 first, so a look applied by mistake would show. Arena has an
  // entry of 0.3 and still changes nothing, so being listed is not enough.
  Project.Bus().Fire(ChangeViewSignal{States::Lounge});
  for (const char* other : {"Battle7", "Battle", "Arena"}) {
    Loaded(other);
    EXPECT_FLOAT_EQ(Bloom(), 0.5f) << other;
  }
}

TEST(PostProcessPassTest, FromShaderLevel45TheLookIsDrawnAfterTheTransparentObjectsElseBeforeTheOpaqueOnes) {
  using Position = engine::RenderSystem::PostProcessPosition;
  test::TestEngine engine;
  const struct {
    int ShaderLevel;
    Position At;
    std::string Warning;
  } cases[] = {{45, Position::AfterTransparents, "Shaderlevel is higher or equal 45"},
               {44, Position::BeforeOpaques, "Shaderlevel is lower than 45"},
               {50, Position::AfterTransparents, "Shaderlevel is higher or equal 45"}};
  for (const auto& c : cases) {
    // A new capture for each case keeps the warning of one case out of the next one's comparison.
    const test::LogCapture logged;
    // The opposite position is set beforehand, so the check can pass only if the call really
    // writes the expected one.
    engine::GetSystem<engine::RenderSystem>().PostProcessAt =
        c.At == Position::BeforeOpaques ? Position::AfterTransparents : Position::BeforeOpaques;
    PlacePostProcessPass(c.ShaderLevel);
    EXPECT_EQ(engine::GetSystem<engine::RenderSystem>().PostProcessAt, c.At) << c.ShaderLevel;
    EXPECT_EQ(logged.Texts(LogType::Warning), std::vector{c.Warning}) << c.ShaderLevel;
  }
}

}  // namespace
}  // namespace corvane::guards
