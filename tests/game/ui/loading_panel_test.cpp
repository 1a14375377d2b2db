/*
 * Checks which tip the loading cover shows, and when it picks another. Launch() builds a panel and
 * hands it its services, Cover() shows or hides it through the signal bus, and the tests then read
 * the header from the scene and the cached tip from the preferences. Those preferences belong to
 * the fixture, so they carry a tip from one launch to the next.
 */
#include "game/ui/loading_panel.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/signal_bus.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/app/host.h"
#include "game/data/localization/localization_controller.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::ui {
namespace {

using testing::Contains;

class LoadingPanelTest : public testing::Test {
 protected:
  LoadingPanelTest() { Localization->Initialize(); }

  /// A launch: the panel wakes at once, and is handed the services before the translations have started.
  Ref<LoadingPanel> Launch() {
    if (Panel) Panel->Node().Destroy();
    Engine.Frames();
    Panel = Engine.Build(R"(<Include template="ui/loading_panel"/>)").GetComponent<LoadingPanel>();
    Panel->Construct(Bus, Localization.GetRef(), Services);
    return Panel;
  }
  std::string Header() const {
    return Panel->Node().FindDescendant("tipHeader")->GetComponent<engine::Label>()->Text();
  }
  bool ShowsTip() const { return Panel->Node().FindDescendant("tipHeader")->ActiveInHierarchy(); }
  void Cover(bool shown) { Bus.Fire(LoadingPanel::Signal{shown}); }
  platform::Preferences& Preferences() { return Services->Preferences; }

  platform::TemporaryFolder Folder;
  test::TestEngine Engine;
  // The order of these members matters: the services are built from the engine's clock and the
  // folder's path, and the host and the localization controller are built from the services in
  // turn.
  Shared<platform::PlatformServices> Services =
      MakeShared<platform::PlatformServices>(Engine.Clock, platform::PlatformOptions{Folder.Path()});
  app::Host Host{*Services, 1, ""};
  SignalBus Bus;
  Owned<data::LocalizationController> Localization = MakeOwned<data::LocalizationController>(Services, nullptr);
  Ref<LoadingPanel> Panel;
};

TEST_F(LoadingPanelTest, TheStartUpCoverShowsTheTipKeptByTheLaunchBefore) {
  test::LogCapture log;
  Launch();
  EXPECT_FALSE(ShowsTip());
  EXPECT_THAT(log.Texts(LogType::Warning), Contains("LoadingPanel: Localization controller is not initialized!"));

  (void)Localization->InitializeAsync();
  // The cover has to go down first, because a signal to show a cover that is already up picks no
  // new tip.
  Cover(false);
  Cover(true);
  ASSERT_TRUE(ShowsTip());
  const int kept = Preferences().GetInt(LoadingPanel::CachedTipIdKey);
  const std::string keptHeader = Preferences().GetString(LoadingPanel::CachedTipHeaderKey);
  EXPECT_EQ(keptHeader, Localization->GetTranslation(fmt::format("Tooltips/Tips/Loadingheader_{}", kept)));
  EXPECT_EQ(Preferences().GetString(LoadingPanel::CachedTipDescriptionKey),
            Localization->GetTranslation(fmt::format("Tooltips/Tips/Loadingdesc_{}", kept)));

  // A second launch: the new controller gets Initialize() but not InitializeAsync(), so the header
  // has to come from what the first launch kept in the preferences.
  Localization = MakeOwned<data::LocalizationController>(Services, nullptr);
  Localization->Initialize();
  Launch();
  EXPECT_TRUE(ShowsTip());
  EXPECT_EQ(Header(), keptHeader);
}

TEST_F(LoadingPanelTest, TheLogoLoadsItselfFromTheCatalogue) {
  Launch();
  Engine.Frames();
  const auto logo = Panel->Node().FindDescendant("logo")->GetComponent<engine::Image>();
  EXPECT_TRUE(logo->OverrideSprite());
}

TEST_F(LoadingPanelTest, ATipStaysWhileTheCoverStaysAndEveryTipComesUp) {
  (void)Localization->InitializeAsync();
  Launch();
  ASSERT_TRUE(ShowsTip());
  // 99 serves as a marker. Had the repeated signal picked a tip, the pick would have written its
  // own id over it.
  Preferences().SetInt(LoadingPanel::CachedTipIdKey, 99);
  Cover(true);
  EXPECT_EQ(Preferences().GetInt(LoadingPanel::CachedTipIdKey), 99);

  // The terms hold eight tips: the entry before the last names the highest.
  std::set<std::string> headers;
  for (int pick = 0; pick < 200; ++pick) {
    Cover(false);
    Cover(true);
    headers.insert(Header());
  }
  // The set keeps distinct headers only. If the picks are even and independent, the chance that a
  // given tip is missed 200 times is (7/8)^200, about 3 in 10^12.
  EXPECT_EQ(headers.size(), 8u);
  EXPECT_FALSE(headers.contains(""));
}

}  // namespace
}  // namespace corvane::ui
