/*
 * Drives one launch of the game after another for a script. Run looks a command up by name, and
 * the command acts through the other methods, which launch the program when it is first needed.
 * Game time passes in Frames, apart from the leaps that Jump makes, and the log is checked after
 * each frame, each command and each exit, so a logged error surfaces close to its cause. After
 * Exit the next use launches anew with the options as they then stand.
 */
#include "play/journey.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <fmt/format.h>

#include "core/time.h"
#include "engine/automation/screen_reader.h"
#include "engine/render/render_system.h"
#include "game/backend/i_request_watch.h"
#include "platform/backend/backend_link.h"
#include "play/extensions.h"
#include "server/server.h"

namespace corvane::play {
namespace {

constexpr std::chrono::duration<double> FrameTime{1.0 / engine::Engine::DefaultFrameRate};

}  // namespace

Journey::Journey(JourneyOptions options)
    : _options(std::move(options)),
      _log(std::make_shared<LogWatch>(_options.EchoLog)),
      _formerLog(Log::SetHandler(_log)) {
  // The temporary folder belongs to the journey and not to a launch, so a relaunch finds the same
  // folder again.
  if (Options().Platform.DataFolder.empty()) Options().Platform.DataFolder = _freshFolder.Path();
  // A developer switch can fail requests on purpose. What it breaks is reported like a real failure, under a code of
  // its own, and is no fault of the game.
  _log->AllowErrorsWith(std::string(backend::IRequestWatch::DeliberateFailure));
}

Journey::~Journey() {
  // The program goes first, so that whatever it logs while closing still reaches the watch.
  _app.reset();
  Log::SetHandler(_formerLog);
}

void Journey::Run(Line& line) {
  const std::string name = line.Word();
  const std::vector<Command> commands = Registered<Command>();
  const auto command = std::ranges::find(commands, name, &Command::Name);
  if (command == commands.end())
    throw JourneyFailure(fmt::format("There is no command '{}'; --commands lists them", name));
  command->Run(*this, line);
  // Leftover words show up only once the command has run, so its effects have already happened by
  // then.
  if (!line.AtEnd()) throw JourneyFailure(fmt::format("'{}' is left over. Write: {}", line.Rest(), command->Usage));
  CheckLog();
}

launch::Application& Journey::App() {
  if (!_app) {
    const Clock& clock = Options().Platform.ServerUrl.empty() ? static_cast<Clock&>(_simulatedClock) : _systemClock;
    // Counted before the program is built, so that Exit compares against a state without any of
    // its objects.
    _objectsBeforeLaunch = Object::AllocatedCount();
    _app = std::make_unique<launch::Application>(clock, Options());
  }
  return *_app;
}

void Journey::StartGameIfDue() {
  App();
  // The flag is set before StartGame is called, so a nested call cannot start the game twice.
  // After SkipGame the exchange is not reached and the flag stays false.
  if (_startsGame && !std::exchange(_gameStarted, true)) _app->StartGame();
}

void Journey::Exit() {
  if (!_app) return;
  if (_gameStarted) {
    // The checks need the running game and may run frames themselves, so they come before the
    // program is ended.
    for (const ExitCheck& check : Registered<ExitCheck>()) check.Run(*this);
  }
  _app.reset();
  _gameStarted = false;
  // The same seed again would repeat the ids and the luck of the launch before.
  ++Options().Seed;
  // Catches what the exit checks and the shutdown logged, ahead of the count of leftover objects.
  CheckLog();
  if (Object::AllocatedCount() > _objectsBeforeLaunch) {
    throw JourneyFailure(
        fmt::format("{} objects are left over at exit", Object::AllocatedCount() - _objectsBeforeLaunch));
  }
}

void Journey::Frames(int count) {
  StartGameIfDue();
  for (int frame = 0; frame < count; ++frame) {
    if (Time::GetClock().IsSimulated()) {
      // The clock moves before the frame runs, so the frame already sees its new time.
      _simulatedClock.Advance(FrameTime);
    } else {
      std::this_thread::sleep_for(FrameTime);
    }
    _app->GetEngine().RunFrame();
    CheckLog();
  }
}

void Journey::Seconds(double seconds) {
  // Rounds to whole frames: a time worth 2.6 frames runs 3, and one worth 0.4 runs none.
  Frames(static_cast<int>(std::lround(seconds / FrameTime.count())));
}

void Journey::Jump(double seconds) {
  if (!Options().Platform.ServerUrl.empty()) throw JourneyFailure("Time cannot jump against a separate server");
  _simulatedClock.Advance(seconds);
  // One frame lets a started game notice the new time, and adds its own length to the jump. Before
  // the start only the clock moves.
  if (_gameStarted) Frames();
}

void Journey::WaitUntilSolved(const std::function<std::string()>& problem, double seconds) {
  StartGameIfDue();
  const double end = Time::GetClock().Seconds() + seconds;
  // The problem is asked about before the time is checked, so a solved one costs no frame, and
  // with 0 seconds it is still asked once.
  for (std::string left = problem(); !left.empty(); left = problem()) {
    if (Time::GetClock().Seconds() >= end) throw JourneyFailure(fmt::format("After {} s: {}", seconds, left));
    Frames();
  }
}

void Journey::Await(const Async<>& task) {
  while (!task.IsDone()) Frames();
  try {
    // Rethrows what the task failed with; anything but a cancellation goes on to the caller.
    task.Result();
  } catch (const Cancelled&) {
    // A restart cancels every task, also the gesture that set it off.
  }
}

JsonObject Journey::RunOperation(const std::string& name, JsonObject arguments) {
  server::Server* server = App().ConnectBackend();
  if (!server) throw JourneyFailure("Operations need the embedded backend");
  // A registered account no longer belongs to the device.
  const platform::BackendAnswer answer =
      server->RunOperation(name, std::move(arguments), _app->Platform().DeviceId, _app->Platform().Link().UserId());
  if (answer.Errors) throw JourneyFailure(fmt::format("The backend refused {}: {}", name, WriteJson(*answer.Errors)));
  return answer.ScriptData.value_or(JsonObject());
}

std::filesystem::path Journey::TakePicture(std::string_view name) {
  StartGameIfDue();
  const std::filesystem::path file = _options.Shots / fmt::format("{}.png", name);
  if (const auto saved = engine::GetSystem<engine::RenderSystem>().TakePicture().SavePng(file); !saved)
    throw JourneyFailure(saved.error());
  return file;
}

void Journey::ReportState(std::string_view pictureName) {
  fmt::print(stderr, "The log ends with:\n{}", _log->Tail());
  if (!_app) return;
  // TakePicture starts the game if that is due, and a report must not change what it reports on.
  _startsGame = false;
  fmt::print(stderr, "On the screen:\n{}", engine::ScreenReader().Describe());
  fmt::print(stderr, "Picture: {}\n", TakePicture(pictureName).string());
}

void Journey::CheckLog() const {
  // The watch never forgets its first unexpected message, so every later check throws it again.
  if (const std::optional<std::string> message = _log->Unexpected())
    throw JourneyFailure("The game logged: " + *message);
}

}  // namespace corvane::play
