#include "engine/scene/transform.h"

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

/// A transform of a kind of its own, which takes the place of an object's first one.
struct Lifted final : Transform {};

/// The world worked out afresh from the root down, with the same products in the same order.
glm::mat4 Expected(const SceneObject& object) {
  const glm::mat4 local = object.GetTransform().LocalMatrix();
  return object.GetParent() ? Expected(*object.GetParent()) * local : local;
}

bool SameBits(const glm::mat4& a, const glm::mat4& b) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      if (std::bit_cast<std::uint32_t>(a[column][row]) != std::bit_cast<std::uint32_t>(b[column][row])) return false;
    }
  }
  return true;
}

class TransformTest : public testing::Test, public TestEngine {};

TEST_F(TransformTest, EveryWorldIsWorkedOutFromTheParentsAsTheyAreWhateverChangedAndWhateverWasRead) {
  // Two trees of depth four, and an object that changes trees; worlds are read here and there, so that some are
  // read after every change and others only after many.
  std::vector<SceneObject*> objects;
  SceneObject& first = SceneObject::Create("a");
  SceneObject& second = SceneObject::Create("b");
  objects = {&first, &second};
  for (int i = 0; i < 10; ++i) objects.push_back(&SceneObject::Create("n", *objects[size_t(i) * 7 % objects.size()]));
  struct Reading {
    glm::mat4 World{0};
    std::uint32_t Version = 0;
    bool Read = false;
  };
  std::vector<Reading> readings(objects.size());
  const auto read = [&](size_t i, int step) {
    const Transform& transform = objects[i]->GetTransform();
    const glm::mat4 world = transform.WorldMatrix();
    ASSERT_TRUE(SameBits(world, Expected(*objects[i]))) << "object " << i << " at step " << step;
    Reading& before = readings[i];
    if (before.Read && !SameBits(before.World, world))
      ASSERT_NE(before.Version, transform.WorldVersion()) << "object " << i << " at step " << step;
    before = {world, transform.WorldVersion(), true};
  };

  std::mt19937 random(7);
  const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
  const auto amount = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  bool replaced = false;
  for (int step = 0; step < 600; ++step) {
    SceneObject& object = *objects[pick(objects.size())];
    Transform& transform = object.GetTransform();
    switch (pick(9)) {
      case 0:
      case 1: transform.SetLocalPosition({amount(-3, 3), amount(-3, 3), amount(-3, 3)}); break;
      case 2: transform.SetLocalEulerAngles({amount(-180, 180), amount(-180, 180), amount(-180, 180)}); break;
      case 3: transform.SetLocalScale({amount(0.5f, 2), amount(0.5f, 2), amount(0.5f, 2)}); break;
      case 4:
        // The same pose again is no change.
        transform.SetLocalPosition(transform.LocalPosition());
        break;
      case 5: {
        SceneObject* target = objects[pick(objects.size())];
        if (target->IsWithin(object) || pick(4) == 0) target = nullptr;
        object.SetParent(target, pick(2) ? Keep::World : Keep::Local);
        break;
      }
      case 6: object.SetActive(!object.ActiveSelf()); break;
      case 7:
        if (!replaced && step > 300 && object.ChildCount() > 0) {
          object.AddComponent<Lifted>();
          replaced = true;
        }
        break;
      default: break;
    }
    for (size_t i = 0; i < objects.size(); ++i) {
      if (pick(3) == 0) read(i, step);
    }
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(replaced);
  for (size_t i = 0; i < objects.size(); ++i) read(i, -1);
}

TEST_F(TransformTest, AWorldFollowsWhatHappensAboveItAndKeepsItsVersionWhileNothingDoes) {
  SceneObject& root = SceneObject::Create("root");
  SceneObject& middle = SceneObject::Create("middle", root);
  SceneObject& tip = SceneObject::Create("tip", middle);
  SceneObject& sibling = SceneObject::Create("sibling", middle);
  SceneObject& below = SceneObject::Create("below", tip);
  tip.GetTransform().SetLocalPosition({1, 0, 0});
  const auto check = [&](const char* what) {
    EXPECT_TRUE(SameBits(tip.GetTransform().WorldMatrix(), Expected(tip))) << what;
  };

  // The replacement's versions count from the start again, as the former's did: the tip's world must not be taken
  // for current because the numbers meet.
  check("at first");
  middle.AddComponent<Lifted>();
  middle.GetTransform().SetLocalPosition({0, 2, 0});
  check("under a replaced transform that moved");
  EXPECT_EQ(tip.GetTransform().Position(), glm::vec3(1, 2, 0));

  const std::uint32_t version = tip.GetTransform().WorldVersion();
  sibling.GetTransform().SetLocalPosition({5, 5, 5});
  below.GetTransform().SetLocalScale(glm::vec3(3));
  middle.SetActive(false);
  middle.SetActive(true);
  root.GetTransform().SetLocalPosition(root.GetTransform().LocalPosition());
  EXPECT_EQ(tip.GetTransform().WorldVersion(), version) << "nothing above the tip changed";
  root.GetTransform().SetLocalScale(glm::vec3(2));
  EXPECT_NE(tip.GetTransform().WorldVersion(), version);
  check("after the root grew");

  // Until the frame ends, an object to be destroyed works as before.
  middle.Destroy();
  root.GetTransform().SetLocalPosition({0, 0, 4});
  check("under an object to be destroyed");
  EXPECT_EQ(below.GetTransform().Position(), glm::vec3(2, 4, 4));

  // A world read just before its object went keeps its last value for what still runs in that frame, whatever moves
  // where it was.
  SceneObject& other = SceneObject::Create("other", root);
  SceneObject& held = SceneObject::Create("held", other);
  held.GetTransform().SetLocalPosition({0, 1, 0});
  held.GetTransform().WorldMatrix();
  other.GetTransform().SetLocalPosition({3, 0, 0});
  const glm::mat4 last = held.GetTransform().WorldMatrix();
  other.DestroyNow();
  root.GetTransform().SetLocalPosition({0, 0, 5});
  EXPECT_TRUE(SameBits(held.GetTransform().WorldMatrix(), last));
}

}  // namespace
}  // namespace corvane::test
