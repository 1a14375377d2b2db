/*
 * Puts scene objects through waking, updating, moving and destruction, and checks the order of
 * their hooks. Probes write each hook to the shared trace, as in "a.enable"; a test runs some
 * frames, then takes the trace and compares it. The fixture empties the trace first, so what an
 * earlier test left can't leak in. DestroyNow works at once, while Destroy waits for the frame.
 */
#include <gmock/gmock.h>

#include "core/waits.h"
#include "engine/scene/probes.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "engine/scene/update_lists.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

class SceneObjectTest : public testing::Test, public TestEngine {
 protected:
  SceneObjectTest() { TakeTrace(); }

  /// a, with the children b and c.
  SceneObject& Family() {
    // A frame runs and the trace is dropped, so that tests start after the family's awake, enable
    // and start.
    SceneObject& root = Build("<Probe name='a'><Probe name='b'/><Probe name='c'/></Probe>");
    Frames();
    TakeTrace();
    return root;
  }
};

struct Lingerer : Component {
  Routine Count() {
    for (;; co_await NextFrame()) Trace("step");
  }
  Async<> Linger() {
    co_await OutliveOwner();
    co_await DelayFrames(3);
    // By now three frames have gone by and the test has destroyed the object, yet its name can
    // still be read.
    Trace(Name());
  }
};

TEST_F(SceneObjectTest, HooksComeInOrderAndOnlyOnActiveObjects) {
  SceneObject& root =
      Build("<TickingProbe name='a'><Probe name='b' active='false'/><Probe name='c' enabled='false'/></TickingProbe>");
  // Children wake before their parent. c wakes though it's disabled, but isn't enabled; b sits on
  // an inactive object and does neither.
  EXPECT_EQ(TakeTrace(), "c.awake a.awake a.enable");
  Frames(2);
  EXPECT_EQ(TakeTrace(), "a.start a.update a.late a.update a.late");
  root.SetActive(false);
  Frames();
  root.SetActive(true);
  Frames();
  EXPECT_EQ(TakeTrace(), "a.disable a.enable a.update a.late");
  root.DestroyNow();
  // c was never enabled, so it has no disable, and b never woke, so it has no destroy.
  EXPECT_EQ(TakeTrace(), "a.disable a.destroy c.destroy");
}

TEST_F(SceneObjectTest, OnlyOverriddenStepsStayListed) {
  Build("<Probe><Probe/><TickingProbe/></Probe>");
  Frames(2);
  // Update and LateUpdate of the one ticking probe; the plain probes add nothing.
  EXPECT_EQ(GetSystem<UpdateLists>().ListedCount(), 2u);
}

TEST_F(SceneObjectTest, DeferredDestructionWaitsForTheFrameAndFreesEverything) {
  Frames();
  // A first family comes and goes before the count, so that anything allocated once and kept isn't
  // taken for a leak.
  Family().DestroyNow();
  Frames();
  const size_t allocated = Object::AllocatedCount();
  const Ref<SceneObject> root = Family();
  const Ref<Probe> child = root->Child(0).GetComponent<Probe>();
  root->Destroy();
  root->Destroy();
  EXPECT_TRUE(child);
  Frames();
  EXPECT_FALSE(root || child);
  EXPECT_EQ(Object::AllocatedCount(), allocated);
}

TEST_F(SceneObjectTest, AHookMayDestroyWhatIsAboveIt) {
  for (const std::string_view hook : {"disable", "destroy"}) {
    const Ref<SceneObject> root = Family();
    const Ref<Probe> child = root->Child(0).GetComponent<Probe>();
    child->Hooked += {child, [root, hook](std::string_view name) {
                        if (name == hook) root->DestroyNow();
                      }};
    child->Node().DestroyNow();
    EXPECT_FALSE(root || child);
    const std::string trace = TakeTrace();
    // Only presence is checked, not order, as the hook cuts into b's destruction at two different
    // points.
    for (const char* entry : {"a.destroy", "c.destroy", "b.disable"}) EXPECT_THAT(trace, testing::HasSubstr(entry));
    Frames();
  }
  EXPECT_TRUE(Scenes().AllRoots().empty());
}

TEST_F(SceneObjectTest, AThrowingHookIsLoggedAndSparesTheOthers) {
  const LogCapture log;
  SceneObject& root = Family();
  root.TryGet<Probe>()->Hooked += [](std::string_view name) {
    if (name == "disable") throw std::runtime_error("oops");
  };
  root.SetActive(false);
  EXPECT_EQ(TakeTrace(), "a.disable b.disable c.disable");
  EXPECT_THAT(log.Texts(LogType::Exception), testing::ElementsAre(testing::HasSubstr("oops")));
}

TEST_F(SceneObjectTest, RoutinesEndWithDeactivationButNotWithDisabling) {
  auto& lingerer = SceneObject::Create("x").AddComponent<Lingerer>();
  lingerer.StartRoutine(lingerer.Count());
  lingerer.SetEnabled(false);
  Frames();
  lingerer.SetActive(false);
  lingerer.StartRoutine(lingerer.Count());
  lingerer.SetActive(true);
  Frames();
  EXPECT_EQ(TakeTrace(), "step step");
}

TEST_F(SceneObjectTest, ATaskThatOutlivesItsComponentStillReadsItsObject) {
  auto& lingerer = SceneObject::Create("gone").AddComponent<Lingerer>();
  lingerer.Linger().Forget();
  lingerer.Node().DestroyNow();
  Frames(5);
  EXPECT_EQ(TakeTrace(), "gone");
}

TEST_F(SceneObjectTest, ReparentingKeepsTheChosenPose) {
  SceneObject& root =
      Build("<Object position='1 0 0' rotation='0 90 0' scale='2'><Object id='tip' position='0 0 1'/></Object>");
  Transform& tip = root.Child(0).GetTransform();
  // The tip's 1 along z is doubled to 2, turned onto x by the 90 degrees and moved by the root's
  // 1: 1 + 2 = 3.
  EXPECT_LT(glm::distance(tip.Position(), {3, 0, 0}), 1e-4f);
  tip.Node().SetParent({}, Keep::World);
  EXPECT_LT(glm::distance(tip.LocalPosition(), {3, 0, 0}) + glm::distance(tip.LocalScale(), glm::vec3(2)), 1e-4f);
  tip.Node().SetParent(root);
  root.GetTransform().SetLocalPosition({0, 5, 0});
  // Without Keep::World the local pose stays: 3 along x is doubled to 6, turned onto -z, and
  // raised by 5.
  EXPECT_LT(glm::distance(tip.Position(), {0, 5, -6}), 1e-4f);
  EXPECT_THROW(root.SetParent(tip), std::logic_error);
}

TEST_F(SceneObjectTest, SearchesAndSiblingOrder) {
  SceneObject& root = Family();
  root.Find("c")->SetAsFirstSibling();
  root.Find("c")->SetActive(false);
  EXPECT_EQ(root.Child(0).Path('.'), "a.c");
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(Inactive::Include).size(), 3u);
  EXPECT_TRUE(SceneObject::FindAnywhere("a/b"));
  EXPECT_FALSE(SceneObject::FindAnywhere("c") || SceneObject::FindAnywhere("/b"));
  TakeTrace();
  EXPECT_TRUE(root.Child(1).SendMessageUpwards("Note"));
  // c now comes first, so child 1 is b, and the message climbs from b to a. It carries no text,
  // hence the bare dots.
  EXPECT_EQ(TakeTrace(), "b. a.");
}

}  // namespace
}  // namespace corvane::test
