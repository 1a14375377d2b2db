#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/app/log/i_log_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

struct ButtonClickedSignal;
struct VersionInformation;

/// The levels of `LogConfig`, as stored.
enum class LogLevel { UNKNOWN, ALL, LOG, ASSERT, WARNING, ERROR, EXCEPTION, NONE };

/// The one switch between the console's preference and the console: the live console listens, the preference calls.
struct DebugConsoleEventManager {
  static void TriggerDebugConsoleStateChanged(bool state);
  static Callback<void(bool)> OnDebugConsoleStateChanged;
};

/// The game's side of the developer console: the preference that shows it, the lines about the build, the account and
/// the synced data that it lists, the log line of every button click, and the notice once the console has exported
/// its log. In every build; made at start-up, so that the console has its hooks from the first frame.
class LogController final : public Object, public ILogController, public IDisposable {
 public:
  static constexpr const char* ShowDebugConsolePersistentKey = "ShowDebugConsole";
  static constexpr int DefaultConsoleState = 0;

  using Lines = std::vector<std::pair<std::string, std::string>>;

  LogController(SignalBus& bus, Shared<platform::PlatformServices> platform, Shared<VersionInformation> version,
                Lazy<backend::ICharacterController> character, Lazy<backend::IAccountManagementController> accounts,
                Lazy<data::ISyncedCollectionService> collections);

  bool ShowDebugConsole() const override;
  void SetShowDebugConsole(bool show) override;
  void ReportButtonClick(const std::string& id, States view, const std::optional<std::string>& context,
                         bool clickable) override;
  void Dispose() override;

  /// What the console lists, in order, gathered afresh.
  Lines GameInfoProvider() const;
  /// The console asks before it opens. Off the development builds it mails its log first.
  bool ConsoleAboutToOpen();
  void EmailCallback(const std::string& where);

  /// Whether opening the console mails its log; true off the development builds.
  bool ExportsOnOpen = true;

 private:
  void OnButtonClicked(const ButtonClickedSignal& click);

  SignalBus& _bus;
  Shared<platform::PlatformServices> _platform;
  Shared<VersionInformation> _version;
  Lazy<backend::ICharacterController> _character;
  Lazy<backend::IAccountManagementController> _accounts;
  Lazy<data::ISyncedCollectionService> _collections;
};

}  // namespace corvane::app
