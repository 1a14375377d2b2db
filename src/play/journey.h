#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/async.h"
#include "core/clock.h"
#include "core/json.h"
#include "launch/application.h"
#include "platform/folders.h"
#include "play/log_watch.h"
#include "play/script.h"

namespace corvane::play {

struct JourneyOptions {
  launch::LaunchOptions Launch{.Seed = 1, .Headless = true, .AllowOperations = true};
  std::filesystem::path Shots = "build/shots";
  /// Where `save` keeps the data of a launch for `start saved` to begin from.
  std::filesystem::path Saves = "build/saves";
  bool EchoLog = false;
};

/// The game as a script's commands drive it: headless, on a simulated clock unless the backend is remote, and in a
/// fresh data folder unless one is given. Whatever goes wrong is thrown as a JourneyFailure.
class Journey {
 public:
  /// How long a command waits for the screen by default, in seconds of the game's clock.
  static constexpr double Patience = 20;

  explicit Journey(JourneyOptions options);
  ~Journey();

  void Run(Line& line);

  /// The launched program. The game itself starts with the first frame, unless SkipGame was called.
  launch::Application& App();
  void SkipGame() { _startsGame = false; }
  bool HasGameStarted() const { return _gameStarted; }
  bool HasLaunched() const { return _app != nullptr; }
  /// Runs the exit checks, ends the program and makes sure that no object is left. The data folder stays.
  void Exit();

  void Frames(int count = 1);
  void Seconds(double seconds);
  /// Moves the clock without running the frames in between.
  void Jump(double seconds);
  /// Runs frames until `problem` returns nothing; when the time is up, fails with what it last returned.
  void WaitUntilSolved(const std::function<std::string()>& problem, double seconds = Patience);
  void Await(const Async<>& task);

  /// Runs one of the embedded backend's operations for this device's player, and returns its data.
  JsonObject RunOperation(const std::string& name, JsonObject arguments = {});

  /// Saves <shots>/<name>.png and returns that path.
  std::filesystem::path TakePicture(std::string_view name);
  /// Prints what is on the screen and the end of the log, and saves a picture.
  void ReportState(std::string_view pictureName);

  LogWatch& WatchedLog() { return *_log; }
  /// Changes hold for the next launch.
  launch::LaunchOptions& Options() { return _options.Launch; }
  /// Where pictures and recordings are saved.
  const std::filesystem::path& PictureFolder() const { return _options.Shots; }
  const std::filesystem::path& SavesFolder() const { return _options.Saves; }
  /// Game time since the journey began, which a saved launch takes on.
  double Elapsed() const { return _simulatedClock.Seconds(); }

 private:
  void StartGameIfDue();
  void CheckLog() const;

  JourneyOptions _options;
  platform::TemporaryFolder _freshFolder;
  std::shared_ptr<LogWatch> _log;
  std::shared_ptr<LogHandler> _formerLog;
  SimulatedClock _simulatedClock;
  SystemClock _systemClock;
  std::unique_ptr<launch::Application> _app;
  size_t _objectsBeforeLaunch = 0;
  bool _startsGame = true;
  bool _gameStarted = false;
};

}  // namespace corvane::play
