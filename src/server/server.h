#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/backend/protocol.h"
#include "platform/backend/transport.h"
#include "server/frame/least_versions.h"

namespace corvane::server {

class Registry;

struct ServerOptions {
  /// Where the database lies.
  std::filesystem::path DataFolder;
  /// Empty for the packaged collections.
  std::filesystem::path ContentFolder;
  /// Programs pass Random::SystemSeed(); tests and journeys keep it fixed.
  uint64_t Seed = 0;
  /// Lets clients send operations as log events, so that a journey's rewards reach the game like any others.
  bool AllowOperations = false;
  LeastVersions Least;
  /// How many players one network address may stand for: its share of the connections (see ListenerLimits) and of
  /// the sign-ins, password checks and new accounts that the server allows it.
  int PlayersPerAddress = 8;
  /// The threads that check and hash passwords. Without any, the work is done on the thread that pumps, which suits
  /// an embedded backend, whose one player waits for their own answer anyway.
  size_t PasswordThreads = 0;
  /// For tests on small content: the areas to load (all when empty), and further handlers.
  std::vector<std::string> Areas;
  void (*Extend)(Registry&) = nullptr;
};

/// The local backend (docs/backend.md). The game embeds it by handing it to the link as its transport;
/// corvane-server puts it behind a WebSocketListener. It does all its work within Pump, on the caller's thread.
///
///   services.ConnectBackendThrough(std::make_shared<Server>(clock, ServerOptions{.DataFolder = services.DataFolder}));
class Server final : public platform::IBackendTransport {
 public:
  /// Throws, with one clear line, when the database or the content cannot be used.
  Server(const Clock& clock, const ServerOptions& options);
  /// Cuts every connection.
  ~Server() override;

  [[nodiscard]] std::shared_ptr<platform::Channel> Open() override;
  void Pump() override;

  /// Runs a named operation at once, as the player `playerId` or, without one, as whoever plays on the device.
  /// Pushes are sent, but no client hears of the answer. A refusal is an answer with errors.
  platform::BackendAnswer RunOperation(const std::string& name, boost::json::object arguments,
                                       const std::string& deviceId, const std::string& playerId = {});

  /// From the next sign-in on.
  void SetLeastVersions(LeastVersions least);
  [[nodiscard]] const LeastVersions& Least() const;

  /// The log events that have a handler.
  [[nodiscard]] std::vector<std::string> EventKeys() const;

 private:
  class Hub;
  std::unique_ptr<Hub> _hub;
};

}  // namespace corvane::server
