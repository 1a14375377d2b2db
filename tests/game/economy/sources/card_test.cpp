/*
 * Puts a card into a scene with a camera, a wall and a canvas pivot, and checks where it comes to
 * rest in the world. The pivot lives on the canvas, so the card's place follows from what the
 * camera sees behind it. Each call of the fixture's helper makes a new card under the same parent,
 * which lets the test compare an offset card with a plain one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/app/host.h"
#include "game/economy/sources/card_3d.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/test_project.h"

namespace corvane::economy {
namespace {

struct CardTest : testing::Test {
  test::TestProject Project;
  platform::TemporaryFolder Folder;
  platform::PlatformServices Services{Project.Clock, {Folder.Path()}};
  app::Host Host{Services, 1, ""};
  // The wall is 1 thick around z 0, so its face towards the camera at z -10 lies at z -0.5.
  engine::SceneObject& Scene = Project.Build(R"(<Object>
      <Camera id="camera" position="0 0 -10"/>
      <BoxCollider layer="18" size="200 200 1"/>
      <Canvas><Object id="pivot" at="c 120 -60" size="0"/></Canvas>
      <Object id="cards"/></Object>)");

  Ref<Card3D> Float(std::string_view offset) {
    const auto card = engine::InstantiateText(fmt::format(R"(<Card3D with="Animator" Animator.controller="source_card"
        animator="." offsetFromPivot2D="{}"><Object id="spawnContainer"/></Card3D>)",
                                                          offset),
                                              Scene.FindDescendant("cards"))
                          ->GetComponent<Card3D>();
    card->Initialize("sources/cards/common", Scene.FindDescendant("camera")->GetComponent<engine::Camera>(),
                     Scene.FindDescendant("pivot")->GetComponent<engine::RectTransform>());
    // One frame lets the card take its place before the caller reads its position.
    Project.Frames(1);
    return card;
  }
};

// A card rests on the wall where the camera sees its pivot; its offset moves it over the wall by as much, and a wall
// out of the way leaves it 20 from the camera.
TEST_F(CardTest, ACardRestsOnTheWallOverItsPivotMovedByItsOffset) {
  const glm::vec3 plain = Float("0 0 0")->GetTransform().Position();
  EXPECT_NEAR(plain.z, -0.5f, 0.01f) << "on the wall's face";
  EXPECT_GT(plain.x, 0.1f) << "to the right of the middle, as its pivot is";
  EXPECT_GT(std::abs(plain.y), 0.1f) << "and off it upright";

  const glm::vec3 moved = Float("0.5 1 0")->GetTransform().Position();
  EXPECT_NEAR(moved.x - plain.x, 0.5f, 0.01f);
  EXPECT_NEAR(moved.y - plain.y, 1.f, 0.01f);
  EXPECT_NEAR(moved.z, -0.5f, 0.01f);

  // From z 10 the camera, still facing along positive z, has the wall behind it, so the card falls
  // back to its set distance.
  Scene.FindDescendant("camera")->GetTransform().SetPosition({0, 0, 10});
  Project.Frames(1);
  const glm::vec3 eye = Scene.FindDescendant("camera")->GetTransform().Position();
  EXPECT_NEAR(glm::distance(Float("0 0 0")->GetTransform().Position(), eye), 20, 0.5f);
}

}  // namespace
}  // namespace corvane::economy
