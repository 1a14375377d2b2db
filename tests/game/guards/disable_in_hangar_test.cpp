/*
 * Checks that an object carrying DisableInHangar goes away once the Hangar scene is loaded,
 * whichever scene comes first, while its neighbour in the same scene stays. The fixture writes
 * both scenes as XML into a temporary folder laid over the engine's resources and loads them
 * additively. FrameProbe sits on the same object as the guard, so its count tells whether that
 * object took part in a frame.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using engine::LoadMode;
using engine::Scenes;

/// Counts the frames that objects carrying it took part in.
struct FrameProbe final : engine::Component {
  void Update() override { ++Frames; }
  static inline int Frames = 0;
};
CORVANE_COMPONENT(FrameProbe);

class DisableInHangarTest : public testing::Test, public TestEngine {
 protected:
  DisableInHangarTest() {
    // The counter is static and outlives each test, so frames left over from one test would spoil
    // the zero that another expects.
    FrameProbe::Frames = 0;
    Write("Hangar", R"(<Scene index="6"><Object name="Pedestal"/></Scene>)");
    Write("Lobby", R"(<Scene><Object name="StandIn" with="DisableInHangar FrameProbe"/><Object name="Kept"/></Scene>)");
  }

  void Write(const std::string& name, std::string_view xml) {
    const std::filesystem::path file = _folder.Path() / "scenes" / (name + ".xml");
    std::filesystem::create_directories(file.parent_path());
    platform::WriteFileAtomically(file, xml);
  }

  /// As the screen flow loads a scene beside the others.
  engine::Scene& Load(const std::string& name) {
    Await(Scenes().Load(name, LoadMode::Additive));
    return *Scenes().Find(name);
  }

  static Ref<engine::SceneObject> Named(engine::Scene& scene, std::string_view name) {
    for (const Ref<engine::SceneObject>& root : scene.RootObjects()) {
      if (root->Name() == name) return root;
    }
    return {};
  }

 private:
  platform::TemporaryFolder _folder;
  // Built from the folder's path, so it must be declared after the folder; destruction then runs
  // in reverse and drops the overlay while the folder still exists.
  engine::Resources::Overlay _overlay{_folder.Path()};
};

TEST_F(DisableInHangarTest, LoadedBesideTheHangarItIsGoneBeforeItsFirstFrame) {
  Load("Hangar");
  engine::Scene& lobby = Load("Lobby");
  Frames(3);

  EXPECT_FALSE(Named(lobby, "StandIn"));
  EXPECT_EQ(FrameProbe::Frames, 0);
  EXPECT_TRUE(Named(lobby, "Kept"));
}

TEST_F(DisableInHangarTest, ItGoesWhenTheHangarLoadsLaterAndNotBefore) {
  engine::Scene& lobby = Load("Lobby");
  const Ref<engine::SceneObject> standIn = Named(lobby, "StandIn");
  Frames(3);
  ASSERT_TRUE(standIn);
  // Shows that the probe does count without the Hangar, which gives the zero in the test above its
  // meaning.
  EXPECT_GT(FrameProbe::Frames, 0);

  Load("Hangar");
  Frames(1);
  EXPECT_FALSE(standIn);
  EXPECT_TRUE(Named(lobby, "Kept"));
}

TEST_F(DisableInHangarTest, OnceDestroyedItNoLongerListensForTheHangar) {
  engine::Scene& lobby = Load("Lobby");
  Frames(1);
  ASSERT_TRUE(Scenes().Loaded.HasListeners());

  Named(lobby, "StandIn")->Destroy();
  Frames(1);
  EXPECT_FALSE(Scenes().Loaded.HasListeners());
  Load("Hangar");
  Frames(1);
  EXPECT_TRUE(Named(lobby, "Kept"));
}

}  // namespace
}  // namespace corvane::test
