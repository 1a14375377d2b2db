/*
 * Renders two full stages, one after the other, and holds the number of triangles that each
 * picture draws above a floor and within a budget.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

TEST(Scenery, AFullBattlefieldKeepsToItsTriangleBudget) {
  constexpr int TwelvePlainGuards = 12'000;
  constexpr int Budget = 40'000;

  test::TestEngine engine;
  for (const char* field : {"gallery/art/canyon", "gallery/art/glacier"}) {
    const Ref<SceneObject> stage = Instantiate(field);
    engine.Frames();
    GetSystem<RenderSystem>().TakePicture();

    const int triangles = GetSystem<RenderSystem>().Statistics().Triangles;
    EXPECT_GT(triangles, TwelvePlainGuards) << field;
    EXPECT_LE(triangles, Budget) << field;
    // Otherwise this stage would still stand while the next one is counted.
    stage->SetActive(false);
  }
}

}  // namespace
}  // namespace corvane::engine
