/*
 * Pins down the numbers that rotations, colours, projection, framing, visibility, bounds, ray
 * hits, falling bodies and the choice of antialiasing must give. Tests that need a scene start a
 * TestEngine of their own and build objects from markup, then read the main camera or a component.
 * Several expected values follow from a field of view of 90 degrees, where half the picture's
 * height spans as many metres as the point is deep. The governor tests need no engine: they feed
 * frame times to one governor, whose state carries over from run to run.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/framing.h"
#include "engine/render/gravity_body.h"
#include "engine/render/maths.h"
#include "engine/render/model_renderer.h"
#include "engine/render/physics.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/smoothing_governor.h"
#include "engine/scene/transform.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

// Measures the distance between the two points, so the errors of all three components count
// together. Angles are compared as plain numbers: 359.99 is far from 0 here, although the
// rotations almost agree.
testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance = 0.01f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "is " << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Maths, EulerAnglesTurnLeftHandedAndComeBack) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * WorldForward, WorldRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * WorldForward, -WorldUp));
  // Only one order brings right back to right: the turn about z takes it to up, the one about x
  // takes up to forward, and the one about y takes forward to right.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * WorldRight, WorldRight)) << "z, then x, then y";
  // The angles must come back within 0 to 360, so 300 may not return as -60. At a pitch of 90
  // degrees yaw and roll turn about the same axis, and the last case expects the whole turn as
  // yaw, with a roll of 0.
  for (const glm::vec3 angles : {glm::vec3(0), glm::vec3(10, 200, 30), glm::vec3(300, 45, 350), glm::vec3(90, 40, 0)}) {
    EXPECT_TRUE(Near(EulerAngles(Euler(angles)), angles));
  }
}

TEST(Maths, RotationsSurviveDegenerateDirections) {
  // Straight up and down leave no sideways direction to derive from the world's up, and opposite
  // directions have no single axis between them. A turn of exactly 30 degrees must still come out.
  for (const glm::vec3 direction : {WorldUp, -WorldUp, -WorldForward, glm::normalize(glm::vec3(1, 2, 3))}) {
    EXPECT_TRUE(Near(LookRotation(direction) * WorldForward, direction));
    EXPECT_NEAR(Angle(RotateTowards(direction, -direction, 30), direction), 30, 0.01);
  }
  EXPECT_EQ(LookRotation({0, 0, 0}), NoRotation);
  // The short way from 10 to 300 degrees is 70 degrees backwards, so a step of 30 ends at -20,
  // which reads as 340.
  EXPECT_TRUE(Near(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30)), {0, 340, 0}));
}

TEST(Color, ParsesHtmlColoursAndRefusesTheRest) {
  // Short forms double each digit, so F80C becomes FF8800CC, and a colour without alpha is opaque.
  for (const auto& [text, hex] : {std::pair{"#35d0ff", "35D0FFFF"}, {"#F80C", "FF8800CC"}, {"Orange", "FFA500FF"}}) {
    EXPECT_EQ(Color::Parse(text).value().ToHexRgba(), hex);
  }
  // "#-1-1-1" has the right length of six after the hash, so a parser that accepts signed numbers
  // would let it through. The last entry shows that the beginning of a name is not enough.
  for (const char* text : {"", "#", "35D0FF", "#35D0F", "#-1-1-1", "#GG0000", "orang"})
    EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Camera, ProjectsBothWaysAndKeepsItsSidesOnANarrowScreen) {
  test::TestEngine engine;
  engine.Build(R"(<Camera main="true" fov="90" position="0 2 0" rotation="0 90 0"/>)");
  Camera& camera = *Camera::Main();
  // Turned by 90 degrees, the camera looks along x and has -z on its right. The point is 10 deep,
  // 10 to the right and 5 up, and 10 m there fill half the height, 360 pixels: 640 + 360 = 1000
  // across and 360 + 180 = 540 up.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 7, -10}), {1000, 540, 10}));

  const float across = camera.WorldToViewportPoint({10, 7, -10}).x;
  // 1024 by 768 is narrower in shape than the window before. The share of the width at which the
  // point appears must stay the same, so the vertical field has to widen instead.
  engine.Engine.GetWindow().Resize({1024, 768});
  EXPECT_NEAR(camera.WorldToViewportPoint({10, 7, -10}).x, across, 1e-4);

  for (const bool orthographic : {false, true}) {
    camera.Orthographic = orthographic;
    const glm::vec3 world{8, 3, 1};
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const glm::vec4 clip = camera.View().ViewProjection * glm::vec4(world, 1);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world));
    // The distance is measured from the ray's own origin, which need not be the camera's position
    // when the view is orthographic.
    EXPECT_TRUE(Near(ray.PointAt(glm::distance(ray.Origin, world)), world));
    // Clip coordinates run from -1 to 1, so adding 1 and multiplying by 512 spans the window's
    // width of 1024 pixels.
    EXPECT_NEAR((clip.x / clip.w + 1) * 512, screen.x, 0.01) << "drawing and picking agree";
  }
  camera.SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

// Only what lies in front of the camera is on the screen: the corners of a box behind it would land mirrored.
TEST(Camera, PutsTheCornersOfABoxInFrontOfItOnTheScreen) {
  test::TestEngine engine;
  engine.Build(R"(<Camera main="true" fov="90" position="0 2 0" rotation="0 90 0"/>)");
  const Camera& camera = *Camera::Main();
  // The box reaches from 5 m behind the camera to 5 m in front. At a depth of 5 its front corners
  // lie 1 m to either side, 72 pixels, and from 0 to 2 m above the eye, 144 pixels, which gives
  // 568 to 712 across and 360 to 504 up.
  const std::optional<Rect> across = camera.ScreenAreaOf({.Center = {0, 3, 0}, .Extents = {5, 1, 1}});
  ASSERT_TRUE(across);
  EXPECT_NEAR(across->X, 568, 0.01);
  EXPECT_NEAR(across->Y, 360, 0.01);
  EXPECT_NEAR(across->Width, 144, 0.01);
  EXPECT_NEAR(across->Height, 144, 0.01);
  EXPECT_FALSE(camera.ScreenAreaOf({.Center = {-10, 2, 0}, .Extents = {1, 1, 1}}));
}

TEST(Camera, TellsWhetherABoxReachesBetweenTwoHeightsOfThePicture) {
  test::TestEngine engine;
  engine.Build(R"(<Camera main="true" fov="90"/>)");
  const CameraView view = Camera::Main()->View();
  // Seen from the eye, the first box lies between about 0.4 and 0.6 of the way up from the middle, the second across
  // the middle, and the third around the eye itself; the fourth is at the height of the middle but out of view.
  const Bounds high{.Center = {0, 5, 10}, .Extents = {1, 1, 1}};
  const Bounds middle{.Center = {0, 0, 10}, .Extents = {1, 1, 1}};
  const Bounds around{.Center = {0, 0, 0}, .Extents = {2, 2, 2}};
  const Bounds aside{.Center = {30, 0, 10}, .Extents = {1, 1, 1}};
  // Rows run from -1 at the bottom to 1 at the top. The lowest corner of the high box is 4 m up at
  // a depth of 11, about 0.36, so rows 0.2 to 0.3 miss it; the middle box ends at 1/9, well below
  // 0.3.
  for (const auto& [box, low, top, reaches] : {std::tuple{high, -1.f, 0.f, false},
                                               {high, 0.f, 1.f, true},
                                               {high, 0.2f, 0.3f, false},
                                               {high, -1.f, 1.f, true},
                                               {middle, -1.f, 0.f, true},
                                               {middle, 0.f, 1.f, true},
                                               {middle, 0.3f, 1.f, false},
                                               {middle, -1.f, -0.3f, false},
                                               {around, 0.5f, 1.f, true},
                                               {around, -1.f, -0.5f, true},
                                               {aside, -1.f, 1.f, true}}) {
    // SeesRows judges height alone, so the box far to the side counts as reached. The volume below
    // also tests the sides and must refuse it.
    EXPECT_EQ(view.SeesRows(box, low, top), reaches) << box.Center.y << " from " << low << " to " << top;
    // Worked out once for many boxes, the planes judge each as the view does.
    EXPECT_EQ(ViewVolume(view, glm::vec2(low, top)).Sees(box), view.Sees(box) && reaches)
        << box.Center.x << ", " << box.Center.y << " from " << low << " to " << top;
    EXPECT_EQ(ViewVolume(view).Sees(box), box.Center.x != aside.Center.x) << box.Center.x << ", " << box.Center.y;
  }
}

// Stepped back by the distance found, the camera shows every point within the margins, and the outermost on one.
TEST(Camera, FramesPointsWithinItsMarginsOnEveryScreen) {
  test::TestEngine engine;
  engine.Build(R"(<Camera main="true" fov="40" position="0 10 -15" rotation="30 0 0"/>)");
  Camera& camera = *Camera::Main();
  const std::vector<glm::vec3> field{{-8, 0, -3}, {8, 0, -3}, {-8, 3, 3}, {8, 3, 3}, {0, 0, 0}};
  const ViewMargins margins{.Left = 0.05f, .Right = 0.1f, .Bottom = 0.05f, .Top = 0.2f};
  const glm::vec3 authored = camera.GetTransform().Position();
  for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2340, 1080)}) {
    engine.Engine.GetWindow().Resize(size);
    Transform& transform = camera.GetTransform();
    // The distance is worked out from the authored position for every size, not from where the
    // previous round left the camera. The half span at a depth of 1 carries the window's shape, so
    // it has to be read after the resize.
    const float back = DistanceToFrame(authored, transform.Rotation(), camera.HalfSpanAt(1), field, margins);
    transform.SetPosition(authored - transform.Forward() * back);
    glm::vec2 least{1}, most{0};
    for (const glm::vec3 point : field) {
      const glm::vec2 seen = camera.WorldToViewportPoint(point);
      least = glm::min(least, seen);
      most = glm::max(most, seen);
    }
    const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
    EXPECT_GE(least.x, margins.Left - 1e-4) << shape;
    EXPECT_LE(most.x, 1 - margins.Right + 1e-4) << shape;
    EXPECT_GE(least.y, margins.Bottom - 1e-4) << shape;
    EXPECT_LE(most.y, 1 - margins.Top + 1e-4) << shape;
    // The smallest of the four gaps between the points and their margins. If it were above zero,
    // the camera would stand further back than it needs to.
    const float tightest = std::min(
        {least.x - margins.Left, 1 - margins.Right - most.x, least.y - margins.Bottom, 1 - margins.Top - most.y});
    EXPECT_NEAR(tightest, 0, 1e-4) << shape;
  }
  EXPECT_EQ(DistanceToFrame(authored, NoRotation, {1, 1}, {}), 0);
}

TEST(Renderer, IsVisibleWithoutAnythingBeingDrawn) {
  test::TestEngine engine;
  engine.Build(R"(<Camera mask="except 8"/>)");
  SceneObject& cube = engine.Build(R"(<ModelRenderer model="cube" position="0 0 10"/>)");
  const Ref<Renderer> renderer = cube.GetComponent<Renderer>();
  // The last position puts the cube back in the middle of the view, so that in the check after the
  // loop only its layer can hide it.
  for (const auto& [x, z, visible] :
       {std::tuple{6.8f, 10.f, true}, {7.6f, 10.f, false}, {0.f, -10.f, false}, {0.f, 10.f, true}}) {
    cube.GetTransform().SetPosition({x, 0, z});
    EXPECT_EQ(renderer->IsVisible(), visible) << x << ' ' << z;
  }
  cube.SetLayer(8);
  EXPECT_FALSE(renderer->IsVisible());
}

TEST(Renderer, KeptBoundsFollowEveryMoveOfTheModelOrItsParts) {
  test::TestEngine engine;
  SceneObject& holder = engine.Build(R"(<Object><ModelRenderer name="model" model="cube"/></Object>)");
  SceneObject& object = *holder.Find("model");
  ModelRenderer& model = *object.GetComponent<ModelRenderer>();
  SceneObject& part = *model.FindNode("Cube");
  const auto centre = [&] { return model.WorldBounds()->Center; };
  // Read twice so that the second answer may come from what the first one kept.
  EXPECT_TRUE(Near(centre(), {0, 0, 0}));
  EXPECT_TRUE(Near(centre(), {0, 0, 0}));
  // Each step changes what the bounds are read from in another way; each answer is read twice.
  const std::tuple<const char*, std::function<void()>, glm::vec3> steps[] = {
      {"a part moved", [&] { part.GetTransform().SetLocalPosition({1, 0, 0}); }, {1, 0, 0}},
      {"the model moved", [&] { object.GetTransform().SetLocalPosition({0, 2, 0}); }, {1, 2, 0}},
      {"its parent moved", [&] { holder.GetTransform().SetLocalPosition({0, 0, 3}); }, {1, 2, 3}},
      {"a part turned", [&] { part.GetTransform().SetLocalEulerAngles({0, 0, 90}); }, {1, 2, 3}},
      {"the part hidden", [&] { part.SetActive(false); }, {0, 2, 3}},
      {"the part shown", [&] { part.SetActive(true); }, {1, 2, 3}},
      {"another model", [&] { model.LoadModel("sphere"); }, {0, 2, 3}},
  };
  // The steps build on one another, so their order matters. Turning the part leaves the centre in
  // place because the cube is symmetrical about it; hiding the part drops its offset of 1 along x
  // and leaves the model's own place.
  for (const auto& [step, change, expected] : steps) {
    change();
    EXPECT_TRUE(Near(centre(), expected)) << step;
    EXPECT_TRUE(Near(centre(), expected)) << step;
  }
  const Bounds turned = *model.WorldBounds();
  model.FindNode("Sphere")->GetTransform().SetLocalScale({4, 1, 1});
  EXPECT_NEAR(model.WorldBounds()->Extents.x, 4 * turned.Extents.x, 1e-4);
}

TEST(Physics, RaysAndPointersMeetTurnedAndScaledBoxesNearestFirst) {
  test::TestEngine engine;
  engine.Build(R"(<Object>
    <Camera/>
    <BoxCollider name="far" layer="18" position="0 0 20" scale="4"/>
    <BoxCollider name="turned" position="0 0 10" rotation="0 90 0" size="6 1 1"/>
    <BoxCollider name="around"/>
    <BoxCollider name="beside" position="2 0 5"/>
    <BoxCollider name="flattened" position="0 0 5" scale="0"/>
    <BoxCollider name="hidden" position="0 0 5" active="false"/>
  </Object>)");
  // The direction has a length of 3 on purpose: distances must still come out in metres, not in
  // multiples of it.
  const Ray ray{{0, 0, 0}, {0, 0, 3}};
  const std::vector<RaycastHit> hits = RaycastAll(ray);
  // The long side of the turned box lies along the ray, from z 7 to 13, and the far box scaled by
  // 4 begins at 18. The box around the origin does not count, nor do the one beside the ray, the
  // one without size and the inactive one.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_TRUE(Near(hits[0].Point, {0, 0, 7}));
  EXPECT_NEAR(hits[1].Distance, 18, 0.01);
  EXPECT_EQ(Raycast(ray, LayerMask::Only(18))->Collider->Name(), "far");
  // The nearest hit is 7 m away, so a ray of 6.5 m ends before it.
  EXPECT_FALSE(Raycast(ray, {}, 6.5f));
  EXPECT_EQ(GetSystem<EventSystem>().HitFirst({640, 360}).Target->Name(), "turned");
}

TEST(GravityBody, FollowsItsParabola) {
  test::TestEngine engine;
  SceneObject& body = engine.Build(R"(<GravityBody velocity="2 9.81 0"/>)");
  engine.Seconds(2);
  // After 2 s the rise of 19.62 m and the fall of 9.81 * 2 * 2 / 2 cancel out. The tolerance of 1
  // cm is tight: at 60 frames a second, adding a whole frame of gravity before each move would end
  // about 16 cm off.
  EXPECT_TRUE(Near(body.GetTransform().Position(), {4, 0, 0}));
}

TEST(SmoothingGovernor, IgnoresHitchesGivesWayUnderLoadAndRecovers) {
  SmoothingGovernor governor;
  // Plays 90 frames whose time depends on the governor's current choice, as it would in a game.
  // Each seventh frame takes 0.3 s, 13 in all, and must not sway the choice.
  const auto run = [&](double cheapest) {
    for (int frame = 0; frame < 90; ++frame)
      governor.Record(frame % 7 == 0 ? 0.3 : cheapest * (1 + 0.5 * int(governor.Choice())));
    return governor.Choice();
  };
  EXPECT_EQ(run(0.010), Antialiasing::Multisampling);
  EXPECT_EQ(run(0.017), Antialiasing::Filter);
  EXPECT_EQ(run(0.040), Antialiasing::None);
  // Begins where the run before ended, with no antialiasing, so 90 frames must be enough to climb
  // all the way back.
  EXPECT_EQ(run(0.005), Antialiasing::Multisampling);
}

// Where multisampling costs far more than twice the filter, a filtered frame with room to spare does not make it try
// multisampling again, only to give it up after frames that are too slow; it does once the filter is fast enough.
TEST(SmoothingGovernor, DoesNotSwingBackToAStepThatWasSeenToCostTooMuch) {
  SmoothingGovernor governor;
  const auto run = [&](double filtered, int frames) {
    int changes = 0;
    for (int frame = 0; frame < frames; ++frame) {
      // Read before the frame is recorded, since Record may change the choice, and the frame's
      // cost belongs to the step that drew it.
      const Antialiasing before = governor.Choice();
      governor.Record(before == Antialiasing::Multisampling ? 2.6 * filtered : filtered);
      changes += governor.Choice() != before;
    }
    return changes;
  };
  // Multisampling takes 31.2 ms here and the filter 12 ms. A single change in 180 frames means
  // that the governor stepped down once and did not try again.
  EXPECT_EQ(run(0.012, 180), 1);
  EXPECT_EQ(governor.Choice(), Antialiasing::Filter);
  // At 10 ms filtered, multisampling would take 26 ms. The step up has to come within 18 frames
  // and then hold.
  EXPECT_EQ(run(0.010, 18), 1);
  EXPECT_EQ(governor.Choice(), Antialiasing::Multisampling);
}

}  // namespace
}  // namespace corvane::engine
