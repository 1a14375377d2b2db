#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/callback.h"
#include "core/log.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/log/log_controller.h"
#include "game/ui/ui_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// The in-game developer console: the game's information lines and the end of the log, over every screen. It asks
/// its hooks for the lines and whether to open, and mails its log on request.
class DeveloperConsole final : public engine::Component {
 public:
  struct ConsoleHooks {
    Callback<LogController::Lines()> InfoProvider;
    Callback<bool()> AboutToOpen;
  };
  static constexpr const char* ExportFile = "console_log.txt";
  static constexpr const char* MailSubject = "Corvane console log";
  static constexpr std::size_t KeptLines = 500;
  static constexpr std::size_t ShownLines = 40;

  /// Set by the log controller; the last to set them wins.
  static ConsoleHooks Hooks;
  /// The console that is alive, or none.
  static Ref<DeveloperConsole> Live();

  static void Describe(Fields<DeveloperConsole>& f);

  /// Shows or hides the console's button; hiding closes it.
  void SetVisible(bool visible);
  void Open();
  void Close();
  /// Writes the log to the data folder and opens a mail of it in the player's mail program, then tells `onDone`
  /// where the file lies. When either fails, `onDone` is not called.
  void MailLog(Callback<void(const std::string&)> onDone);
  /// Adds a message to the log that the console shows, which outlasts a restart.
  static void Keep(const LogMessage& message);

 private:
  void Awake() override;
  void Refresh();

  Shared<platform::PlatformServices> _platform;
  Ref<engine::SceneObject> _openButton;
  Ref<engine::SceneObject> _window;
  Ref<engine::Label> _info;
  Ref<engine::Label> _log;

 public:
  using Services = engine::Injected<&DeveloperConsole::_platform>;
};

/// Keeps the one console of the process, made from its template, and switches it with the console's preference.
class DebugConsoleStateSetter final : public engine::Component {
 public:
  static void Describe(Fields<DebugConsoleStateSetter>& f);

  void SetState(bool state);

 private:
  void Awake() override;
  void OnDestroy() override;

  engine::Template _consoleTemplate;
  Ref<DeveloperConsole> _console;
  bool _isLive = false;
};

/// Stands before the log's handler and drops the messages below its level.
class LogConfig final : public engine::Component {
 public:
  static void Describe(Fields<LogConfig>& f);

  static LogLevel ConvertLogTypeToLogLevel(LogType type);
  LogLevel CurrentLogLevel() const { return _logLevelInDevelop; }
  bool IsLoggeable(LogType type) const;

 private:
  class Filter;

  void Awake() override;
  void OnDestroy() override;

  LogLevel _logLevelInDevelop = LogLevel::ALL;
  LogLevel _logLevelInLive = LogLevel::ERROR;
  LogLevel _logLevelInTesting = LogLevel::ALL;
  std::shared_ptr<LogHandler> _defaultHandler;
  bool _installed = false;
};

}  // namespace corvane::app

namespace corvane::app {

/// The settings' switch of the developer console: `<SlideSwitch with="DebugConsoleSwitch"/>`.
class DebugConsoleSwitch final : public engine::Component {
 public:
  static void Describe(Fields<DebugConsoleSwitch>&) {}

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<ILogController> _logs;
  Ref<ui::UISwitch> _switch;

 public:
  using Services = engine::Injected<&DebugConsoleSwitch::_logs>;
};

}  // namespace corvane::app
