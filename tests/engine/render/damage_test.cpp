// Which part of the screen the interface changed, so that only it is drawn again.
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/ui/shape_geometry.h"

namespace corvane::engine {
namespace {

constexpr glm::ivec2 Screen{200, 100};

class Damage : public testing::Test {
 protected:
  /// Clears the list and paints a black background over the whole screen, reading that page.
  static void Background(DrawList& list, TexturePtr page = nullptr) {
    list.Clear();
    Mesh2D background{.Page = std::move(page)};
    background.AddRect({0, 0, float(Screen.x), float(Screen.y)}, Color::Black);
    list.Add(background);
  }

  void Fill(DrawList& list, Rect box, Color color = Color::White) {
    Background(list);
    Mesh2D mesh;
    mesh.AddRect(box, color);
    list.Add(mesh);
  }

  // Builds the interface's part of the plan anew from lists and lets the tracker compare it with
  // the one noted before. No value means that the whole screen must be drawn, a rectangle of no
  // width that nothing changed.
  std::optional<Rect> Note() {
    plan.Interface.clear();
    for (const DrawList* list : lists) plan.Interface.push_back({list, 0});
    return tracker.Note(plan, Screen);
  }

  DamageTracker tracker;
  FramePlan plan;
  DrawList first;
  DrawList second;
  std::vector<const DrawList*> lists{&first};
};

TEST_F(Damage, AMovedOrRecolouredShapeDamagesWhereItWasAndIsWithAPixelToSpare) {
  Fill(first, {10, 10, 20, 20});
  EXPECT_FALSE(Note()) << "the first frame is drawn whole";
  Fill(first, {10, 10, 20, 20});
  const std::optional<Rect> same = Note();
  ASSERT_TRUE(same);
  EXPECT_EQ(same->Width, 0) << "filled again alike";

  Fill(first, {40, 10, 20, 20});
  const std::optional<Rect> moved = Note();
  ASSERT_TRUE(moved);
  // From the old box, 10 to 30, to the new, 40 to 60, with a pixel to spare: 9 to 61 across and 9
  // to 31 down.
  EXPECT_EQ(*moved, Rect::FromMinMax({9, 9}, {61, 31}));

  Fill(first, {40, 10, 20, 20}, Color::Red);
  const std::optional<Rect> recoloured = Note();
  ASSERT_TRUE(recoloured);
  EXPECT_EQ(*recoloured, Rect::FromMinMax({39, 9}, {61, 31}));
}

TEST_F(Damage, ALargeChangeOrAnotherSetOfCanvasesDrawsTheWholeScreen) {
  Fill(first, {10, 10, 20, 20});
  Note();
  // 180 * 90 = 16200 of the screen's 20000 pixels, too much to count as a part.
  Fill(first, {0, 0, 180, 90});
  EXPECT_FALSE(Note()) << "most of the screen";

  lists.push_back(&second);
  // The set of lists differs from the frame before, so the whole screen is drawn. The next Note
  // has the same set and gives a part again.
  Fill(second, {10, 10, 5, 5});
  EXPECT_FALSE(Note()) << "a canvas more";
  Fill(second, {12, 10, 5, 5});
  EXPECT_TRUE(Note());

  Shot world;
  plan.Shots.push_back(world);
  Fill(second, {14, 10, 5, 5});
  EXPECT_FALSE(Note()) << "a world appeared";
}

TEST_F(Damage, AShapeOfAnotherMakeDamagesWhereverEitherLies) {
  Fill(first, {10, 10, 20, 20});
  Note();
  // Without the box the list is of another make, so the damage takes in the background too and not
  // just the 20 by 20 that vanished.
  Background(first);
  EXPECT_FALSE(Note()) << "the background spans the screen";
}

TEST_F(Damage, TrianglesThatReadAnotherTextureDamageOnlyWhereTheyLie) {
  Bitmap pixel(1, 1, PixelFormat::Rgba);
  // Two textures made from the same pixels are still two pages, and a change from one to the other
  // counts as damage.
  const TexturePtr a = Texture::Create(pixel), b = Texture::Create(pixel);
  const auto paint = [&](const TexturePtr& page) {
    Background(first, a);
    Mesh2D box{.Page = page};
    box.AddRect({10, 10, 20, 20}, Color::White);
    first.Add(box);
  };
  paint(a);
  Note();
  paint(b);
  const std::optional<Rect> textured = Note();
  ASSERT_TRUE(textured) << "the background reads the texture that it read before";
  EXPECT_EQ(*textured, Rect::FromMinMax({9, 9}, {31, 31}));
}

TEST_F(Damage, BatchesThatReFormDamageOnlyTheMeshesThatPaintOtherwise) {
  Bitmap pixel(1, 1, PixelFormat::Rgba);
  const TexturePtr a = Texture::Create(pixel), b = Texture::Create(pixel), c = Texture::Create(pixel);
  // What the left box reads and how it shines in the first frame and in the next, with What as the
  // text for a failure.
  struct Case {
    const char* What;
    TexturePtr FirstPage;
    float Shine;
    TexturePtr FirstPageAfter;
    float ShineAfter;
  };
  // The background reads `a` throughout; the small box at the left changes, the box at the right does not.
  const Case cases[] = {
      {"a shine ends, and the batch no longer has effects", nullptr, 0.5f, nullptr, 1},
      {"a shine starts", nullptr, 0, nullptr, 0.02f},
      {"the left box stops reading a texture, so the right box's moves to another place", c, 0, nullptr, 0},
  };
  for (const Case& each : cases) {
    const auto paint = [&](const TexturePtr& leftPage, float shine) {
      Background(first, a);
      Mesh2D left{.Page = leftPage};
      left.AddRect({10, 10, 20, 20}, Color::White);
      first.Add(left, {.Effects = {.Shine = shine}});
      Mesh2D right{.Page = b};
      right.AddRect({150, 10, 20, 20}, Color::White);
      first.Add(right);
    };
    // Makes the tracker start afresh, so a case does not depend on the one before it.
    tracker.Forget();
    paint(each.FirstPage, each.Shine);
    Note();
    paint(each.FirstPageAfter, each.ShineAfter);
    const std::optional<Rect> damage = Note();
    // There is no rectangle to compare in this case; the failure is recorded and the loop goes on
    // with the remaining cases.
    if (!damage) {
      ADD_FAILURE() << each.What << ": the whole screen";
      continue;
    }
    EXPECT_EQ(*damage, Rect::FromMinMax({9, 9}, {31, 31})) << each.What;
  }
}

TEST_F(Damage, WhatAnOpaqueShapePaintedAfterTheChangeHidesIsLeftOutOfThePieces) {
  const Rect box{70, 40, 60, 20};
  // Whether the box hides part of a growing halo depends on its opacity, on whether it is painted
  // after the halo, and on whether something above it changes too. LeavesOut is what the pieces
  // are expected to show.
  struct Case {
    const char* What;
    Color BoxColor;
    bool BoxFirst;
    // A second change, painted after the box, over its middle.
    bool ChangeOver;
    bool LeavesOut;
  };
  const Case cases[] = {
      {"an opaque box over a swelling halo", Color::White, false, false, true},
      {"a box that lets the halo show through", Color::White.WithAlpha(0.9f), false, false, false},
      {"an opaque box beneath the halo", Color::White, true, false, false},
      {"an opaque box under another change", Color::White, false, true, false},
  };
  for (const Case& each : cases) {
    const auto paint = [&](float swell) {
      Background(first);
      Mesh2D mesh;
      if (each.BoxFirst) AddShape(mesh, {.Fill = each.BoxColor}, box, 1);
      // The halo lies round the box, 60 to 140 by 30 to 70, and swells by 2 on each side between
      // the frames, so its damage surrounds the box.
      AddShape(mesh,
               {.Form = ShapeForm::Circle,
                .Fill = Color::Green.WithAlpha(0.3f),
                .FillTo = Color::Clear,
                .Blend = ShapeBlend::Outwards},
               Rect{60, 30, 80, 40}.Expanded(swell), 1);
      if (!each.BoxFirst) AddShape(mesh, {.Fill = each.BoxColor}, box, 1);
      // Painted over the box and moved by 2, this makes the box's own middle need drawing again,
      // so nothing can be left out.
      if (each.ChangeOver) mesh.AddRect({95 + swell, 45, 10, 10}, Color::Red);
      first.Add(mesh);
    };
    tracker.Forget();
    paint(0);
    Note();
    paint(2);
    const std::optional<Rect> part = Note();
    ASSERT_TRUE(part) << each.What;
    const std::span<const Rect> pieces = tracker.Pieces();
    // A hole in the middle of a rectangle leaves four rectangles round it; with nothing to leave
    // out, the rectangle stays one piece.
    EXPECT_EQ(pieces.size(), each.LeavesOut ? 4u : 1u) << each.What;
    float area = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(part->Contains(pieces[i])) << each.What;
      // No two pieces may overlap, which also lets their areas be added up.
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(pieces[i].Overlaps(pieces[j])) << each.What;
      EXPECT_NE(pieces[i].Contains(box.Center()), each.LeavesOut) << each.What;
      area += pieces[i].Width * pieces[i].Height;
    }
    // The box is 60 by 20; less 2 on each side that is 56 by 16, or 896. The hole may differ from
    // it by half.
    if (each.LeavesOut) {
      // All but the box's middle, which its rim and cut corners keep from being hidden whole.
      EXPECT_NEAR(part->Width * part->Height - area, 56 * 16, 56 * 16 * 0.5f) << each.What;
    }
  }
}

TEST_F(Damage, AChangeTellsWhereInThePaintingItBeginsSoThatWhatLiesBeneathCanBeKept) {
  lists.push_back(&second);
  const auto boxes = [&](std::vector<Rect> rects) {
    second.Clear();
    Mesh2D mesh;
    for (const Rect& rect : rects) mesh.AddRect(rect, Color::White);
    second.Add(mesh);
  };
  Fill(first, {10, 10, 20, 20});
  boxes({{50, 10, 20, 20}, {80, 10, 20, 20}});
  Note();

  // The second list's second box moves; all that is painted before it, the first list too, paints as before.
  boxes({{50, 10, 20, 20}, {82, 10, 20, 20}});
  ASSERT_TRUE(Note());
  // The first number is the place of the list in the plan, the second a place within that list,
  // six to a rectangle: {1, 6} is where the second box of the second list begins.
  EXPECT_EQ(tracker.FirstChange(), (PaintingPoint{1, 6}));

  // A list whose revision changed but that paints alike is no change.
  Fill(first, {10, 10, 20, 20});
  boxes({{50, 10, 20, 20}, {84, 10, 20, 20}});
  ASSERT_TRUE(Note());
  EXPECT_EQ(tracker.FirstChange(), (PaintingPoint{1, 6}));

  Fill(first, {12, 10, 20, 20});
  boxes({{50, 10, 20, 20}, {86, 10, 20, 20}});
  ASSERT_TRUE(Note());
  EXPECT_EQ(tracker.FirstChange(), (PaintingPoint{0, 6})) << "the first list's box, after its background";

  // A list of another shape may paint otherwise from its first triangle on.
  boxes({{50, 10, 20, 20}, {86, 10, 20, 20}, {120, 10, 5, 5}});
  ASSERT_TRUE(Note());
  EXPECT_EQ(tracker.FirstChange(), (PaintingPoint{1, 0}));
}

TEST(Veil, IsAPlainConvexShapeOverTheWholeScreenAndAsOpaqueAsItsLeastOpaqueCorner) {
  constexpr Rect Whole{0, 0, float(Screen.x), float(Screen.y)};
  // Paints a white panel and then the shape over it, clipped if a clip is given, and asks how far
  // the list veils the screen. 0 stands for no veil.
  const auto opacity = [](const ShapeStyle& style, Rect box, std::optional<Rect> clip = {}) {
    Mesh2D mesh;
    AddShape(mesh, style, box, 1);
    DrawList list;
    Mesh2D panel;
    AddShape(panel, {.Fill = Color::White}, {20, 20, 60, 40}, 1);
    list.Add(panel);
    list.Add(mesh, {.Clip = clip});
    return VeilOpacity(list, Screen);
  };
  EXPECT_NEAR(opacity({.Fill = Color::Black.WithAlpha(0.82f)}, Whole), 0.82f, 0.01f) << "a shade";
  // The rectangle goes 30 beyond the screen on each side, so corners cut by 20 stay outside it.
  // With the same cut at the screen's own size they do not.
  EXPECT_NEAR(opacity({.Cut = 20, .Fill = Color::Black}, {-30, -30, 260, 160}), 1, 0.01f) << "larger than the screen";
  EXPECT_EQ(opacity({.Fill = Color::Black}, {0, 0, 190, 100}), 0) << "short of the right edge";
  EXPECT_EQ(opacity({.Cut = 20, .Fill = Color::Black}, Whole), 0) << "its cut corners let the world show";
  EXPECT_EQ(opacity({.Form = ShapeForm::Circle, .Fill = Color::Black}, Whole), 0);
  EXPECT_EQ(opacity({.Form = ShapeForm::Star, .Fill = Color::Black}, {-400, -400, 1000, 900}), 0) << "not convex";
  EXPECT_NEAR(opacity({.Fill = Color::Black, .FillTo = Color::Black.WithAlpha(0.3f)}, Whole), 0.3f, 0.01f)
      << "a fading fill counts by its clearest part";
  EXPECT_EQ(opacity({.Fill = Color::Black}, Whole, Rect{0, 0, 200, 50}), 0) << "cut to half the screen";
}

}  // namespace
}  // namespace corvane::engine
