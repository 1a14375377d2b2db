/*
 * Keeps the last log messages in static memory and shows them, together with the lines that a hook
 * supplies, in a window over the game. DebugConsoleStateSetter makes the one console, feeds log
 * messages to Keep and listens for changes of the stored preference, which DebugConsoleSwitch
 * passes to the log controller. LogConfig works apart from these: it puts a filter before the
 * log's handler and takes it out again when destroyed. The history, the live reference and the
 * filter flag belong to the process, not to a component.
 */
#include "game/app/log/developer_console.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/ui/controls/ui_switch.h"
#include "platform/files.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

/// The end of the log, kept across restarts, so that the console shows what led to one.
std::deque<LogMessage>& History() {
  static std::deque<LogMessage> history;
  return history;
}

/// Whether a `LogConfig` stands before the log's handler.
bool filterInstalled = false;

Ref<DeveloperConsole>& LiveConsole() {
  static Ref<DeveloperConsole> live;
  return live;
}

std::string_view Prefix(LogType type) {
  switch (type) {
    case LogType::Warning: return "W ";
    case LogType::Error: return "E ";
    case LogType::Exception: return "X ";
    case LogType::Log: break;
  }
  return "  ";
}

}  // namespace

CORVANE_COMPONENT(DeveloperConsole);
CORVANE_COMPONENT(DebugConsoleStateSetter);
CORVANE_COMPONENT(LogConfig);

DeveloperConsole::ConsoleHooks DeveloperConsole::Hooks;

Ref<DeveloperConsole> DeveloperConsole::Live() {
  return LiveConsole();
}

void DeveloperConsole::Describe(Fields<DeveloperConsole>& f) {
  f("openButton", &DeveloperConsole::_openButton).Required();
  f("window", &DeveloperConsole::_window).Required();
  f("info", &DeveloperConsole::_info).Required();
  f("log", &DeveloperConsole::_log).Required();
  f.Operation("Open", &DeveloperConsole::Open);
  f.Operation("Close", &DeveloperConsole::Close);
  f.Operation("Refresh", &DeveloperConsole::Refresh);
}

void DeveloperConsole::Awake() {
  LiveConsole() = Ref<DeveloperConsole>(*this);
  _window->SetActive(false);
}

void DeveloperConsole::Keep(const LogMessage& message) {
  auto& history = History();
  history.push_back(message);
  // The 501st message pushes out the oldest. A hidden window is not redrawn for each message, as
  // Open refreshes it.
  if (history.size() > KeptLines) history.pop_front();
  if (const Ref<DeveloperConsole> console = LiveConsole(); console && console->_window->ActiveInHierarchy()) {
    console->Refresh();
  }
}

void DeveloperConsole::SetVisible(bool visible) {
  if (!visible) Close();
  _openButton->SetActive(visible);
}

void DeveloperConsole::Open() {
  // Without a hook the console opens freely; a hook that answers no leaves the window as it was.
  if (Hooks.AboutToOpen && !Hooks.AboutToOpen()) return;
  _window->SetActive(true);
  Refresh();
}

void DeveloperConsole::Close() {
  _window->SetActive(false);
}

void DeveloperConsole::Refresh() {
  std::string info;
  if (Hooks.InfoProvider) {
    for (const auto& [key, value] : Hooks.InfoProvider()) info += fmt::format("{} {}\n", key, value);
  }
  _info->SetText(info);
  const auto& history = History();
  std::string log;
  // With 500 lines kept this starts at 460, with 12 at 0. The comparison comes first because the
  // unsigned subtraction would wrap on a short log.
  const std::size_t first = history.size() > ShownLines ? history.size() - ShownLines : 0;
  for (std::size_t line = first; line < history.size(); ++line) {
    // Lines are shown without the markup that some of them are written with; the export keeps it.
    log += fmt::format("{}{}\n", Prefix(history[line].Type), engine::RichText::Parse(history[line].Text).PlainText());
  }
  _log->SetText(log);
}

void DeveloperConsole::MailLog(Callback<void(const std::string&)> onDone) {
  std::string text;
  for (const LogMessage& message : History()) text += fmt::format("{}{}\n", Prefix(message.Type), message.Text);
  const std::filesystem::path file = _platform->DataFolder / ExportFile;
  try {
    // Comes before the mail, so that the file is there even when no mail program answers.
    platform::WriteFileAtomically(file, text);
  } catch (const std::exception& error) {
    Log::Error("DeveloperConsole: the log could not be exported: {}", error.what());
    return;
  }
  // A mail can carry only the end of a long log; the whole of it stays in the file.
  if (!_platform->Browser.ComposeMail(MailSubject, text)) {
    Log::Error("DeveloperConsole: no mail program took the log; it lies in {}", file.string());
    return;
  }
  onDone(file.string());
}

void DebugConsoleStateSetter::Describe(Fields<DebugConsoleStateSetter>& f) {
  f("console", &DebugConsoleStateSetter::_consoleTemplate).Required();
}

void DebugConsoleStateSetter::Awake() {
  // A setter that finds a live console removes its own object. Its _isLive stays false, so its
  // OnDestroy does not undo the callback and subscription of the first.
  if (DeveloperConsole::Live()) {
    Node().Destroy();
    return;
  }
  _isLive = true;
  // Subscribed before the console is made, so that messages logged during its creation are kept;
  // Keep copes with having no console.
  Log::MessageReceived() += {this, [](const LogMessage& message) { DeveloperConsole::Keep(message); }};
  Node().SetName("DebugConsoleStateSetter");
  _console = engine::Instantiate(_consoleTemplate, Node())->GetComponent<DeveloperConsole>();
  DebugConsoleEventManager::OnDebugConsoleStateChanged = {this, &DebugConsoleStateSetter::SetState};
}

void DebugConsoleStateSetter::OnDestroy() {
  if (!_isLive) return;
  DebugConsoleEventManager::OnDebugConsoleStateChanged = {};
  Log::MessageReceived().RemoveAll(*this);
}

void DebugConsoleStateSetter::SetState(bool state) {
  if (!_console) return;
  // SetVisible(false) also closes the window, so switching the console on again does not bring
  // back an open one.
  _console->SetActive(state);
  _console->SetVisible(state);
}

/// Hands on what passes the level of its `LogConfig`.
class LogConfig::Filter final : public LogHandler {
 public:
  Filter(LogLevel level, std::shared_ptr<LogHandler> next) : _level(level), _next(std::move(next)) {}

  void Write(const LogMessage& message) override {
    // Compares by the order of LogLevel: at WARNING, warnings, errors and exceptions pass and
    // plain messages stop. At NONE nothing passes.
    if (_next && ConvertLogTypeToLogLevel(message.Type) >= _level) _next->Write(message);
  }

 private:
  LogLevel _level;
  std::shared_ptr<LogHandler> _next;
};

void LogConfig::Describe(Fields<LogConfig>& f) {
  f("logLevelInDevelop", &LogConfig::_logLevelInDevelop);
  f("logLevelInLive", &LogConfig::_logLevelInLive);
  f("logLevelInTesting", &LogConfig::_logLevelInTesting);
}

LogLevel LogConfig::ConvertLogTypeToLogLevel(LogType type) {
  switch (type) {
    case LogType::Log: return LogLevel::LOG;
    case LogType::Warning: return LogLevel::WARNING;
    case LogType::Error: return LogLevel::ERROR;
    case LogType::Exception: return LogLevel::EXCEPTION;
  }
  throw std::out_of_range("logType");
}

bool LogConfig::IsLoggeable(LogType type) const {
  return ConvertLogTypeToLogLevel(type) >= CurrentLogLevel();
}

void LogConfig::Awake() {
  // One filter at a time: a second one would stand before the first.
  if (filterInstalled) return;
  filterInstalled = _installed = true;
  // SetHandler returns the handler it replaces. It is kept both for the filter to write to and for
  // OnDestroy to put back.
  _defaultHandler = Log::SetHandler(nullptr);
  Log::SetHandler(std::make_shared<Filter>(_logLevelInDevelop, _defaultHandler));
}

void LogConfig::OnDestroy() {
  // Only the instance that installed the filter may remove it; one that Awake turned away has
  // nothing to restore.
  if (!_installed) return;
  Log::SetHandler(_defaultHandler);
  filterInstalled = false;
}

}  // namespace corvane::app

namespace corvane::app {

CORVANE_COMPONENT(DebugConsoleSwitch);

void DebugConsoleSwitch::Awake() {
  _switch = GetComponent<ui::UISwitch>();
  _switch->OnTransitionComplete += {this, [this](bool on) { _logs->SetShowDebugConsole(on); }};
}

void DebugConsoleSwitch::OnEnable() {
  // Reads the stored preference on each enabling, so the switch does not rely on the position it
  // was left in.
  _switch->SetValue(_logs->ShowDebugConsole());
}

}  // namespace corvane::app
