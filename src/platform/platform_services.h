#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/deployment_settings.h"
#include "platform/local_telemetry.h"
#include "platform/preferences.h"
#include "platform/secure_storage.h"

namespace corvane::platform {

class BackendLink;
class IBackendTransport;

struct PlatformOptions {
  /// The --data-dir option; empty for the user's default folder.
  std::filesystem::path DataFolder;
  /// The --settings option; empty for settings.json in the data folder, which need not exist.
  std::filesystem::path SettingsFile;
  /// The --server option, which holds over the settings' backend address.
  std::string ServerUrl;
  /// Lets the program use the desktop's keyring and browser. Off in tests and headless runs.
  bool UseDesktop = false;
};

/// Everything that the game asks of the device. The program makes one, before the game, and it outlives restarts.
/// Main thread only. The constructor throws, with one clear line, on an unusable folder or settings file.
class PlatformServices {
 public:
  PlatformServices(const Clock& clock, const PlatformOptions& options);
  ~PlatformServices();

  /// Whether a backend address is set. If not, the program hands its embedded server to ConnectBackendThrough.
  [[nodiscard]] bool HasRemoteBackend() const { return !Settings.Backend.Url.empty(); }
  /// Makes the link anew over this transport. Call it before the game starts.
  void ConnectBackendThrough(std::shared_ptr<IBackendTransport> transport);
  /// Throws when there is neither a remote backend nor a transport.
  [[nodiscard]] BackendLink& Link();

  const std::filesystem::path DataFolder;
  /// Random, made at the first start and kept in the data folder.
  const std::string DeviceId;
  DeploymentSettings Settings;
  platform::Preferences Preferences;
  std::unique_ptr<ISecureStorage> SecureStorage;
  platform::Browser Browser;
  platform::Telemetry Telemetry;
  /// Where the backend serves its pictures, such as "https://host:port/pictures": beside a remote backend, on its own
  /// address; for the embedded one, wherever the program serves them. Empty when nothing serves them.
  std::string PicturesAddress;

 private:
  const Clock& _clock;
  std::unique_ptr<BackendLink> _link;
};

}  // namespace corvane::platform
