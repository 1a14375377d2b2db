/*
 * Assembles one run of the game and drives it from the command line to the end of the frame loop.
 * RunGame fills LaunchOptions from the arguments, builds an Application from them, loads a scene
 * and hands control to the engine. Both ways to start a scene go through ConnectBackend first,
 * which makes an embedded server unless a remote backend is configured. A bad size, language or
 * scene name surfaces as std::invalid_argument and reaches the user through RunGame's catch block.
 */
#include "launch/application.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/log.h"
#include "core/text.h"
#include "engine/render/window.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/localization.h"
#include "platform/backend/picture_server.h"
#include "platform/command_line.h"
#include "platform/folders.h"
#include "server/server.h"

namespace corvane::launch {
namespace {

constexpr std::string_view FirstScene = "Bootstrap";
constexpr int SmallestSide = 240;
constexpr int LargestSide = 8192;

}  // namespace

// Hands the fields over as targets, so this object must stay in place until the line has been
// parsed; RunGame adds flags of its own afterwards.
void LaunchOptions::AddTo(platform::CommandLine& line) {
  line.Option("--size", Size, "The window's size, as WxH");
  line.Option("--language", Language, "A language code, in place of the device's");
  line.Option("--seed", Seed, "The seed of the random numbers");
  line.Option("--data-dir", Platform.DataFolder, "Where to keep saved data");
  line.Option("--settings", Platform.SettingsFile, "The deployment's settings file");
  line.Option("--server", Platform.ServerUrl, "The address of a backend, in place of the embedded one");
}

glm::ivec2 ParseScreenSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  // A side that is no number becomes 0, below SmallestSide, so the single range check also catches
  // malformed text. For "800x100" the clamp yields (800, 240), which differs from the input, and
  // the text is refused.
  const glm::ivec2 size =
      sides.size() == 2 ? glm::ivec2(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)) : glm::ivec2(0);
  if (glm::clamp(size, SmallestSide, LargestSide) != size) {
    throw std::invalid_argument(
        fmt::format("'{}' is no size: write WxH, each from {} to {}", text, SmallestSide, LargestSide));
  }
  return size;
}

Application::Application(const Clock& clock, const LaunchOptions& options)
    : _clock(clock),
      _options(options),
      _platform(clock, options.Platform),
      _host(_platform, options.Seed, options.Language),
      _engine(clock, {.Title = "Corvane",
                      .Size = ParseScreenSize(options.Size),
                      .Fullscreen = options.Fullscreen,
                      .Headless = options.Headless}) {
  if (!options.Language.empty() && !engine::Localization::Get().SetLanguage(options.Language)) {
    throw std::invalid_argument(fmt::format("There is no language '{}'", options.Language));
  }
}

Application::~Application() = default;

server::Server* Application::ConnectBackend() {
  // Repeated calls fall through to the return; with a remote backend _server stays null.
  if (!_server && !_platform.HasRemoteBackend()) {
    _server =
        std::make_shared<server::Server>(_clock, server::ServerOptions{.DataFolder = _platform.DataFolder,
                                                                       .Seed = _options.Seed,
                                                                       .AllowOperations = _options.AllowOperations});
    _platform.ConnectBackendThrough(_server);
    _pictures = std::make_unique<platform::PictureServer>(platform::PackagedDataFolder() / "baked/pictures");
    _platform.PicturesAddress = _pictures->Address();
  }
  return _server.get();
}

void Application::StartGame() {
  ConnectBackend();
  engine::Scenes().LoadNow(FirstScene);
}

void Application::StartScene(std::string_view scene) {
  // Checked ahead of ConnectBackend, so that a mistyped name starts no server.
  if (!engine::Scenes().Exists(scene)) throw std::invalid_argument(fmt::format("There is no scene '{}'", scene));
  ConnectBackend();
  engine::Scenes().LoadNow(scene);
}

int RunGame(int argc, char** argv) {
  // The system seed stands unless --seed replaces it.
  LaunchOptions options{.Platform = {.UseDesktop = true}, .Seed = Random::SystemSeed()};
  platform::CommandLine line("corvane", "Equip your guards, place your squad, and watch it fight.");
  options.AddTo(line);
  line.Flag("--fullscreen", options.Fullscreen, "Cover the screen");
  bool logsEverything = false;
  line.Flag("--log", logsEverything, "Print the whole log, not only warnings and errors");
  std::string scene;
#ifdef CORVANE_DEVELOPMENT
  line.Option("--scene", scene, "Start a development scene in place of the game");
#endif
  if (const std::optional<int> exitCode = line.Parse(argc, argv)) return *exitCode;
  if (logsEverything) Log::SetHandler(Log::MakeConsoleHandler(LogType::Log));

  // Outlives the Application, which keeps a reference to it.
  const SystemClock clock;
  try {
    // Declared inside the try block, so that its destructor has run before the handler shows the
    // message.
    Application application(clock, options);
    if (scene.empty()) {
      application.StartGame();
    } else {
      application.StartScene(scene);
    }
    application.GetEngine().Run();
  } catch (const std::exception& error) {
    // A game started from the desktop has no terminal for the line that RunProgram prints.
    engine::Window::ShowFatalMessage("Corvane", error.what());
    throw;
  }
  return EXIT_SUCCESS;
}

}  // namespace corvane::launch
