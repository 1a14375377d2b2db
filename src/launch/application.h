#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "game/app/host.h"
#include "platform/platform_services.h"

namespace corvane::platform {
class CommandLine;
class PictureServer;
}  // namespace corvane::platform

namespace corvane::server {
class Server;
}

namespace corvane::launch {

struct LaunchOptions {
  /// Declares the options that every program shares.
  void AddTo(platform::CommandLine& line);

  platform::PlatformOptions Platform;
  /// "WxH"
  std::string Size = "1280x720";
  std::string Language;
  std::uint64_t Seed = 0;
  bool Fullscreen = false;
  bool Headless = false;
  /// Lets the game send the embedded backend's named operations.
  bool AllowOperations = false;
};

/// Reads "1280x720". Throws std::invalid_argument.
glm::ivec2 ParseScreenSize(std::string_view text);

/// One launch of the game: the device's services, the embedded backend unless a remote one is set, and the engine.
class Application {
 public:
  /// Throws, with one clear line, when any of them cannot start.
  Application(const Clock& clock, const LaunchOptions& options);
  ~Application();

  /// Loads the first scene.
  void StartGame();
  /// Loads a development scene in place of the game. Throws for a scene that does not exist.
  void StartScene(std::string_view scene);

  engine::Engine& GetEngine() { return _engine; }
  platform::PlatformServices& Platform() { return _platform; }
  /// Starts the embedded backend, once, and returns it; null when a remote one is set. StartGame does so too.
  server::Server* ConnectBackend();

 private:
  const Clock& _clock;
  const LaunchOptions _options;
  // The engine last: the game's objects, which it destroys, use the rest to their end.
  platform::PlatformServices _platform;
  std::shared_ptr<server::Server> _server;
  /// The embedded backend's pictures, on a loopback port.
  std::unique_ptr<platform::PictureServer> _pictures;
  app::Host _host;
  engine::Engine _engine;
};

/// The body of `corvane`.
int RunGame(int argc, char** argv);

}  // namespace corvane::launch
