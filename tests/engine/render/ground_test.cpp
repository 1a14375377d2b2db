/*
 * Checks when a render queue may claim that the ground hides everything behind it in a band of the
 * picture's rows. The fixture describes a field by its extent and heights alone, without
 * triangles. ViewFrom sets up the main camera, Showing puts the field into a fresh queue under a
 * joint matrix, and the tests ask GroundHides or look at the grounds that the queue kept.
 */
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/maths.h"
#include "engine/render/model.h"
#include "engine/render/render_queue.h"
#include "engine/scene/transform.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

// A field of 80 m a side whose hills reach 1.4 m, seen by the usual camera over a picture of 16 by 9.
class GroundUnderAView : public testing::Test {
 protected:
  GroundUnderAView() {
    Field.Grounds.push_back({.Joint = 0, .Least = {-40, -40}, .Most = {40, 40}, .Lowest = -0.1f, .Highest = 1.4f});
    Game.Build(R"(<Camera main="true"/>)");
  }

  // Moves the one main camera and sets all four properties on each call, so nothing is left over
  // from an earlier case. Tests go on using a returned view after a later call has moved the
  // camera.
  CameraView ViewFrom(glm::vec3 eye, float pitch, float far = 600, bool orthographic = false) {
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetLocalPosition(eye);
    camera.GetTransform().SetLocalRotation(Euler(pitch, 0, 0));
    camera.FarClip = far;
    camera.Orthographic = orthographic;
    return camera.View();
  }

  /// The queue of a view that shows the field placed by `matrix`, with the material given.
  RenderQueue Showing(const CameraView& view, const glm::mat4& matrix = glm::mat4(1), BlendMode blend = {}) {
    RenderQueue queue;
    queue.Reset(view);
    Material material;
    material.Blend = blend;
    // The field's ground names joint 0, so this single matrix is the one that places it.
    const glm::mat4 joints[] = {matrix};
    queue.AddMesh(Field, material, joints, glm::vec3(matrix[3]), 0);
    return queue;
  }

  test::TestEngine Game{{1280, 720}};
  ModelMesh Field;
};

TEST_F(GroundUnderAView, HidesTheRowsOnlyWhereEverySampleMeetsItWithinTheDepthRange) {
  // The defaults look straight down at the whole picture, and a case names only what differs.
  // Hides is false unless a case says otherwise.
  struct Case {
    std::string Name;
    glm::vec3 Eye;
    float Pitch = 90;
    glm::vec2 Rows{-1, 1};
    float Far = 600;
    bool Hides = false;
    bool Orthographic = false;
  };
  // With 19.5 m to either side, an eye at x 19 sees as far as 38.5, inside the edge at 40, while
  // one at 21 sees 40.5. Pitched down by 10 degrees from 10 m up, the middle row meets the ground
  // about 57 m away, past the edge. Straight down from 30 m the ground lies 28.6 to 30.1 m deep,
  // so a far plane at 25 cuts it off.
  const Case cases[] = {
      {.Name = "looking straight down", .Eye = {0, 30, 0}, .Hides = true},
      {.Name = "looking down at a slant", .Eye = {0, 20, -20}, .Pitch = 50, .Hides = true},
      // Seen from 30 m, the picture's sides lie 19.5 m either way.
      {.Name = "the edge just out of view", .Eye = {19, 30, 0}, .Hides = true},
      {.Name = "the edge in view", .Eye = {21, 30, 0}},
      {.Name = "seeing the horizon", .Eye = {0, 10, 0}, .Pitch = 10},
      {.Name = "rows below the horizon", .Eye = {0, 10, 0}, .Pitch = 10, .Rows = {-1, -0.5f}, .Hides = true},
      {.Name = "rows that see past the field", .Eye = {0, 10, 0}, .Pitch = 10, .Rows = {-0.5f, 0}},
      {.Name = "rows that see the sky", .Eye = {0, 10, 0}, .Pitch = 10, .Rows = {0, 1}},
      // All that it sees is the field, but its sight could pass under the edge first.
      {.Name = "the eye outside the field", .Eye = {0, 30, -41}, .Pitch = 60},
      {.Name = "the eye below the highest hill", .Eye = {0, 1.2f, 0}, .Pitch = 60},
      {.Name = "a hill nearer than the near plane", .Eye = {0, 1.5f, 0}},
      {.Name = "the far plane within the field", .Eye = {0, 30, 0}, .Far = 25},
      {.Name = "the far plane beyond the field", .Eye = {0, 30, 0}, .Far = 40, .Hides = true},
      {.Name = "orthographic", .Eye = {0, 30, 0}, .Orthographic = true},
  };
  for (const Case& seen : cases) {
    const RenderQueue queue = Showing(ViewFrom(seen.Eye, seen.Pitch, seen.Far, seen.Orthographic));
    EXPECT_EQ(queue.GroundHides(seen.Rows), seen.Hides) << seen.Name;
    // Without rows, the question must mean the whole picture.
    if (seen.Rows == glm::vec2(-1, 1)) EXPECT_EQ(queue.GroundHides(), seen.Hides) << seen.Name << ", all of it";
  }
  EXPECT_FALSE(RenderQueue().GroundHides()) << "nothing hides an empty queue";
}

TEST_F(GroundUnderAView, IsPlacedByItsJointOnlyWhereThatKeepsItLevelAndWhole) {
  const glm::mat4 moved = glm::translate(glm::mat4(1), {100, 0, 0});
  // Applied to a point, this scales first, then turns, then moves, so the field reaches 80 m from
  // its centre at x 100.
  const glm::mat4 turned = glm::scale(glm::rotate(moved, glm::radians(30.f), {0, 1, 0}), glm::vec3(2));
  // The eye stands 60 m from that centre: beyond the 40 m of the field in its own size, but within
  // the 80 m of the doubled one.
  const CameraView over = ViewFrom({100, 30, 60}, 90);
  EXPECT_TRUE(Showing(over, turned).GroundHides()) << "turned and made twice as large, it reaches to the eye";
  EXPECT_FALSE(Showing(over, moved).GroundHides()) << "in its own size it does not";
  // The origin is 100 m from the moved centre, about 87 m along the field's own axis, so the eye
  // is no longer above it.
  EXPECT_FALSE(Showing(ViewFrom({0, 30, 0}, 90), turned).GroundHides());

  // Uneven scale, a tilt of 5 degrees and mirroring each make the queue drop the ground when the
  // mesh is added, not merely answer no later.
  for (const glm::mat4& matrix : {glm::scale(turned, {1, 2, 1}), glm::rotate(turned, glm::radians(5.f), {1, 0, 0}),
                                  glm::scale(turned, {-1, 1, 1})}) {
    EXPECT_TRUE(Showing(over, matrix).Grounds().empty());
  }
  EXPECT_TRUE(Showing(over, turned, BlendMode::Alpha).Grounds().empty()) << "what blends hides nothing";
  // The same view and matrix without blending do keep a ground, so the empty lists above are due
  // to what was changed.
  ASSERT_EQ(Showing(over, turned).Grounds().size(), 1U);
  RenderQueue queue = Showing(over, turned);
  queue.Reset(over);
  EXPECT_TRUE(queue.Grounds().empty());
}

}  // namespace
}  // namespace corvane::engine
