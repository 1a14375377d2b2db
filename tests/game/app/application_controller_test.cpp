#include "game/app/application_controller.h"

#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/signal_bus.h"
#include "engine/assets/resources.h"
#include "engine/render/input_event.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "game/app/asset_version.h"
#include "game/app/restart_settling.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::app {
namespace {

using engine::InputEvent;

// The download cache goes whenever the device holds packages of another asset version, or none that it knows of.
TEST(ApplicationControllerTest, TheDownloadCacheIsClearedForAnotherAssetVersionOnly) {
  for (const auto [stored, cleared] :
       {std::pair<std::optional<int>, bool>{std::nullopt, true}, {1, true}, {2, false}}) {
    const platform::TemporaryFolder folder;
    platform::Preferences preferences(folder / "preferences.json");
    if (stored) preferences.SetInt(ClearedVersionKey, *stored);
    std::filesystem::create_directories(folder / "downloads");
    std::ofstream(folder / "downloads" / "package") << "held";

    ClearOutdatedDownloads(preferences, 2, folder / "downloads");
    EXPECT_EQ(!std::filesystem::exists(folder / "downloads" / "package"), cleared) << stored.value_or(-1);
    EXPECT_EQ(preferences.GetInt(ClearedVersionKey), 2);
  }
}

// A restart leaves no scene behind before the static scene comes back: each one still there costs a frame.
TEST(ApplicationControllerTest, AfterARestartTheStaticSceneWaitsUntilTheOtherScenesAreGone) {
  test::TestEngine engine;
  const test::LogCapture log;
  const platform::TemporaryFolder folder;
  const engine::Resources::Overlay overlay{folder.Path()};
  std::filesystem::create_directories(folder / "scenes");
  for (const char* name : {"Bootstrap", "Left"}) {
    platform::WriteFileAtomically(folder / "scenes" / (std::string(name) + ".xml"), "<Scene><Object/></Scene>");
  }
  engine::Scenes().LoadNow("Bootstrap");
  engine::Scenes().LoadNow("Left", engine::LoadMode::Additive);

  const Async<> settled = WaitForTheRestartToSettle();
  engine.Frames(3);
  EXPECT_FALSE(settled.IsDone());
  engine::Scenes().UnloadNow(*engine::Scenes().Find("Left"));
  engine.Frames(1);
  EXPECT_FALSE(settled.IsDone()) << "the frame after the last scene went is still to come";
  engine.Frames(1);
  EXPECT_TRUE(settled.IsDone());
  EXPECT_THAT(log.Texts(LogType::Log), testing::Contains("multiple scenes"));
}

// The low-memory report counts each kind on a line of its own, in a fixed order; a material is a model renderer's
// own copy, so two renderers of one model make two.
TEST(ApplicationControllerTest, LowMemoryCountsEachKindOnALineOfItsOwn) {
  test::TestEngine engine;
  SignalBus bus;
  const Owned<ApplicationController> controller = MakeOwned<ApplicationController>(bus);
  controller->Initialize();
  engine.Build(R"(<Object><ModelRenderer model="cube"/><Object><ModelRenderer model="cube"/></Object></Object>)");
  engine.Frames();

  const test::LogCapture log;
  engine.Engine.GetWindow().Post(InputEvent{.Type = InputEvent::Kind::LowMemory});
  engine.Frames();
  controller->Dispose();

  std::vector<std::string> kinds;
  for (const std::string& line : log.Texts(LogType::Log)) kinds.push_back(line.substr(0, line.find(' ')));
  EXPECT_THAT(
      kinds, testing::ElementsAre("All", "Textures", "AudioClips", "Meshes", "Materials", "GameObjects", "Components"));
  EXPECT_THAT(log.Texts(LogType::Log), testing::Contains("Materials 2"));
}

}  // namespace
}  // namespace corvane::app
