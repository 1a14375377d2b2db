// A frame that would show what the window shows already is neither drawn nor presented: the plan's fingerprint tells.
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/frame_plan.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

Mesh2D Box(Color color, TexturePtr page = nullptr) {
  Mesh2D mesh{.Page = std::move(page)};
  mesh.AddRect({0, 0, 10, 10}, color);
  return mesh;
}

class StillPicture : public testing::Test {
 protected:
  // Runs a frame, submits the list and fingerprints the plan that holds it. Each call moves the
  // game on by a frame, so two equal results mean that passing time left the picture as it was.
  uint64_t Now() {
    Game.Frames();
    Renders.Submit(List);
    return Fingerprint(Renders.Plan());
  }

  test::TestEngine Game{{160, 90}};
  // Declared after the game, as members are built in order and the engine must exist before its
  // system is looked up.
  RenderSystem& Renders = GetSystem<RenderSystem>();
  DrawList List;
};

TEST_F(StillPicture, TheInterfaceChangesItWhenItsListOrATextureDoes) {
  Bitmap pixel(1, 1, PixelFormat::Rgba);
  const std::shared_ptr<Texture> page = Texture::Create(pixel);
  List.Add(Box(Color::Red, page));
  const uint64_t red = Now();
  EXPECT_EQ(Now(), red) << "time alone changes nothing";

  List.Clear();
  List.Add(Box(Color::Blue, page));
  const uint64_t blue = Now();
  EXPECT_NE(blue, red);

  // The same pixel is written again and the list stays as it was, so the write itself must count,
  // not a difference in content.
  page->Write(0, 0, pixel);
  EXPECT_NE(Now(), blue) << "a glyph or a video frame was written";
}

TEST_F(StillPicture, TheWorldChangesItWhenAnythingInViewMovesOrTheCameraDoes) {
  SceneObject& camera = Game.Build(R"(<Object><Camera main="true" position="0 0 -6"/></Object>)");
  SceneObject& cube = Game.Build(R"(<Object><ModelRenderer model="cube"/></Object>)");
  const uint64_t still = Now();
  EXPECT_EQ(Now(), still);

  cube.GetTransform().SetLocalPosition({0.5f, 0, 0});
  const uint64_t moved = Now();
  EXPECT_NE(moved, still);

  // Compared with the moved cube's fingerprint, not the first, so that only the camera can account
  // for the change.
  camera.GetTransform().SetLocalPosition({0, 1, -6});
  EXPECT_NE(Now(), moved);
}

TEST_F(StillPicture, PostProcessingChangesItWithTimeOnlyWhereItFlickers) {
  Game.Build(R"(<Object><Camera main="true" position="0 0 -6"/><ModelRenderer model="cube"/></Object>)");
  Renders.PostProcess = PostProcessSettings::Off();
  Renders.PostProcess.Vignette = true;
  const uint64_t vignette = Now();
  EXPECT_EQ(Now(), vignette);

  Renders.PostProcess.ChromaticAberration = true;
  Renders.PostProcess.GlitchAmount = 0.2f;
  // Nothing in the world moves from here on, so the two calls differ through the glitch alone.
  const uint64_t glitching = Now();
  EXPECT_NE(glitching, vignette);
  EXPECT_NE(Now(), glitching);
}

}  // namespace
}  // namespace corvane::engine
