// A frame that changed in part is drawn straight into a window that keeps its frames, over a copy of what lies beneath
// the change, and shows what a frame drawn whole would.
#include <gtest/gtest.h>

#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/shape_geometry.h"

namespace corvane::engine {
namespace {

// The smallest that a window may be.
constexpr glm::ivec2 Size{480, 270};

void Paint(DrawList& list, float halo) {
  list.Clear();
  Mesh2D mesh;
  mesh.AddRect({0, 0, float(Size.x), float(Size.y)}, Color::FromRgb(0x141F33));
  mesh.AddRect({10, 10, 60, 40}, Color::Red);
  list.Add(mesh);
  Mesh2D moving;
  moving.AddRect({40 - halo, 30 - halo, 40 + 2 * halo, 20 + 2 * halo}, Color::Green.WithAlpha(0.5f));
  list.Add(moving);
  Mesh2D above;
  above.AddRect({50, 35, 30, 10}, Color::White.WithAlpha(0.75f));
  list.Add(above);
}

/// A fill that fades out from its middle, grown by `swell` each way.
void AddHalo(Mesh2D& mesh, float swell) {
  AddShape(mesh,
           {.Form = ShapeForm::Circle,
            .Fill = Color::White.WithAlpha(0.25f),
            .FillTo = Color::White.WithAlpha(0),
            .Blend = ShapeBlend::Outwards},
           Rect{140, 100, 200, 70}.Expanded(swell), 1);
}

class PartDrawing : public testing::Test {
 protected:
  void SetUp() override {
    if (!window.KeepsFrames()) GTEST_SKIP() << "this driver's window loses its frame once presented";
    plan.Interface.push_back({&list, 0});
  }

  Window window{{.Size = Size}};
  FrameRenderer renderer{window};
  DamageTracker damage;
  DrawList list;
  FramePlan plan;
};

TEST_F(PartDrawing, AChangeThatGoesOnIsDrawnInPartOverWhatLiesBeneathAndShowsWhatAWholeFrameWould) {
  for (const float halo : {0.f, 2.f, 4.f, 6.f, 9.f}) {
    Paint(list, halo);
    const std::optional<Rect> part = damage.Note(plan, Size);
    EXPECT_EQ(part.has_value(), halo > 0) << "the first frame is drawn whole";
    renderer.Draw(plan, Antialiasing::None, 1, part, damage.FirstChange());
  }
  EXPECT_EQ(damage.FirstChange(), (PaintingPoint{0, 12})) << "the red box lies beneath";
  const Bitmap inParts = renderer.ReadPicture();

  renderer.Draw(plan, Antialiasing::None);
  const Bitmap whole = renderer.ReadPicture();
  ASSERT_EQ(inParts.Pixels.size(), whole.Pixels.size());
  EXPECT_TRUE(inParts.Pixels == whole.Pixels);
  // Counted from the top.
  EXPECT_NE(whole.At(20, Size.y - 20), whole.At(45, Size.y - 40)) << "the halo shows over the red box";
}

TEST_F(PartDrawing, AShineThatStartsAndEndsIsDrawnInPartAndShowsWhatAWholeFrameWould) {
  // The shine takes the box into a batch with effects, and out again when it ends, along with all beside it.
  for (const float shine : {0.f, 0.3f, 0.7f, 1.f, 1.f}) {
    list.Clear();
    Mesh2D background;
    background.AddRect({0, 0, 250, float(Size.y)}, Color::FromRgb(0x141F33));
    background.AddRect({150, 100, 80, 80}, Color::Red.WithAlpha(0.6f));
    list.Add(background);
    Mesh2D box;
    box.AddRect({20, 20, 100, 40}, Color::FromRgb(0x3060A0));
    list.Add(box, {.Effects = {.Shine = shine, .ShineBrightness = 1}});
    const std::optional<Rect> part = damage.Note(plan, Size);
    EXPECT_EQ(part.has_value(), shine > 0) << "the first frame is drawn whole";
    if (part) EXPECT_LE(part->Width * part->Height, 102 * 42) << "only the box paints otherwise, at " << shine;
    renderer.Draw(plan, Antialiasing::None, 1, part, damage.FirstChange());
  }
  const Bitmap inParts = renderer.ReadPicture();
  renderer.Draw(plan, Antialiasing::None);
  const Bitmap whole = renderer.ReadPicture();
  ASSERT_EQ(inParts.Pixels.size(), whole.Pixels.size());
  EXPECT_TRUE(inParts.Pixels == whole.Pixels);
}

TEST_F(PartDrawing, AHaloThatSwellsUnderButtonsIsDrawnAroundThemAndShowsWhatAWholeFrameWould) {
  const Rect button{180, 120, 120, 30};
  FrameStatistics drawn;
  for (const float swell : {0.f, 1.5f, 3.f, 4.5f, 6.f, 7.5f}) {
    list.Clear();
    Mesh2D mesh;
    mesh.AddRect({0, 0, float(Size.x), float(Size.y)}, Color::FromRgb(0x141F33));
    mesh.AddRect({150, 100, 60, 40}, Color::Red);
    AddHalo(mesh, swell);
    AddShape(mesh, {.Cut = 6, .Fill = Color::FromRgb(0x3060A0), .FillTo = Color::FromRgb(0x102040)}, button, 1);
    mesh.AddRect({220, 128, 40, 14}, Color::White.WithAlpha(0.8f));
    // Another, that covers the halo's lower rim.
    AddShape(mesh, {.Fill = Color::FromRgb(0x1C2A44), .Line = Color::White, .LineWidth = 2}, {180, 160, 120, 24}, 1);
    list.Add(mesh);
    const std::optional<Rect> part = damage.Note(plan, Size);
    drawn = renderer.Draw(plan, Antialiasing::None, 1, part, damage.FirstChange(), false, damage.Pieces());
  }
  ASSERT_GT(damage.Pieces().size(), 4u) << "both buttons' middles are left out";
  // Each piece paints only the triangles that reach into it, of those from the first change on.
  const size_t painted = (list.Indices().size() - damage.FirstChange().Index) / 3;
  EXPECT_LT(size_t(drawn.Triangles), damage.Pieces().size() * painted / 2);
  const Bitmap inPieces = renderer.ReadPicture();

  renderer.Draw(plan, Antialiasing::None);
  const Bitmap whole = renderer.ReadPicture();
  ASSERT_EQ(inPieces.Pixels.size(), whole.Pixels.size());
  EXPECT_TRUE(inPieces.Pixels == whole.Pixels);
}

TEST_F(PartDrawing, APieceThatReachesNoPictureOfABatchIsDrawnInOneGoAndOneThatDoesSamplesIt) {
  // A label on the button takes what is painted after it into a batch with a picture, and a badge that sticks out of
  // the button's corner over the halo is the only picture that any piece reaches.
  Bitmap checks(2, 2);
  checks.Pixels = {255, 255, 255, 255, 40, 200, 90, 255, 200, 60, 40, 255, 255, 255, 255, 160};
  const TexturePtr page = Texture::Create(checks);
  const Rect button{180, 120, 120, 30}, badge{290, 142, 16, 16};
  FrameStatistics drawn;
  for (const float swell : {0.f, 1.5f, 3.f, 4.5f, 6.f}) {
    list.Clear();
    Mesh2D mesh;
    mesh.AddRect({0, 0, float(Size.x), float(Size.y)}, Color::FromRgb(0x141F33));
    AddHalo(mesh, swell);
    AddShape(mesh, {.Cut = 6, .Fill = Color::FromRgb(0x3060A0)}, button, 1);
    list.Add(mesh);
    Mesh2D label{.Page = page};
    label.AddRect({220, 128, 40, 14}, Color::White);
    label.AddRect(badge, Color::White.WithAlpha(0.9f));
    list.Add(label);
    Mesh2D edge;
    AddShape(edge, {.Cut = 6, .Line = Color::White.WithAlpha(0.6f), .LineWidth = 2}, button.Expanded(2), 1);
    list.Add(edge);
    const std::optional<Rect> part = damage.Note(plan, Size);
    drawn = renderer.Draw(plan, Antialiasing::None, 1, part, damage.FirstChange(), false, damage.Pieces());
  }
  ASSERT_EQ(list.Batches().size(), 2u) << "the label and all after it paint with a picture";
  const std::span<const Rect> pieces = damage.Pieces();
  ASSERT_GT(pieces.size(), 2u);
  const auto reaches = [&](const Rect& piece) { return !piece.Intersection(badge).IsEmpty(); };
  const auto sampling = size_t(std::ranges::count_if(pieces, reaches));
  ASSERT_GT(sampling, 0u);
  ASSERT_LT(sampling, pieces.size());
  // The copy of what lies beneath, then one draw for each piece, where the edge that is painted after the label goes
  // with the plain triangles before it, and one more where a piece samples the badge's picture.
  EXPECT_EQ(size_t(drawn.DrawCalls), 1 + pieces.size() + sampling);
  const Bitmap inPieces = renderer.ReadPicture();

  renderer.Draw(plan, Antialiasing::None);
  const Bitmap whole = renderer.ReadPicture();
  ASSERT_EQ(inPieces.Pixels.size(), whole.Pixels.size());
  EXPECT_TRUE(inPieces.Pixels == whole.Pixels);
}

}  // namespace
}  // namespace corvane::engine
