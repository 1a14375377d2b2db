// Which part of the screen the interface changed, so that only it is drawn again.
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace corvane::engine {
namespace {

constexpr glm::ivec2 Screen{200, 100};

class Damage : public testing::Test {
 protected:
  void Fill(DrawList& list, Rect box, Color color = Color::White) {
    list.Clear();
    Mesh2D background;
    background.AddRect({0, 0, float(Screen.x), float(Screen.y)}, Color::Black);
    list.Add(background);
    Mesh2D mesh;
    mesh.AddRect(box, color);
    list.Add(mesh);
  }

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
  EXPECT_EQ(*moved, Rect::FromMinMax({9, 9}, {61, 31}));

  Fill(first, {40, 10, 20, 20}, Color::Red);
  const std::optional<Rect> recoloured = Note();
  ASSERT_TRUE(recoloured);
  EXPECT_EQ(*recoloured, Rect::FromMinMax({39, 9}, {61, 31}));
}

TEST_F(Damage, ALargeChangeOrAnotherSetOfCanvasesDrawsTheWholeScreen) {
  Fill(first, {10, 10, 20, 20});
  Note();
  Fill(first, {0, 0, 180, 90});
  EXPECT_FALSE(Note()) << "most of the screen";

  lists.push_back(&second);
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
  first.Clear();
  Mesh2D background;
  background.AddRect({0, 0, float(Screen.x), float(Screen.y)}, Color::Black);
  first.Add(background);
  EXPECT_FALSE(Note()) << "the background spans the screen";
}

}  // namespace
}  // namespace corvane::engine
