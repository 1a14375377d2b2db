/*
 * Builds the device's services in one pass: it opens the data folder, finds or makes the device
 * id, loads the settings, and derives the other services from these. With a remote backend address
 * it also works out the pictures address and connects a link; otherwise Link throws until
 * ConnectBackendThrough has been called. Members are initialized in the header's order, so
 * DataFolder, DeviceId and Settings must stay declared ahead of those that use them.
 */
#include "platform/platform_services.h"

#include <fmt/format.h>

#include "platform/backend/backend_link.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

constexpr size_t DeviceIdBytes = 16;

// Accepts exactly 32 lowercase hexadecimal digits, two for each of the 16 bytes.
bool IsDeviceId(const std::optional<std::string>& id) {
  return id && id->size() == 2 * DeviceIdBytes && id->find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Owner-only, because the id signs in to an account that has not been registered. It is kept twice: an account
/// without a login has no other way back, so one damaged file must not cost it.
std::string LoadDeviceId(const std::filesystem::path& file) {
  const std::filesystem::path copy = file.string() + ".copy";
  std::optional<std::string> id = ReadFile(file);
  std::optional<std::string> copied = ReadFile(copy);
  if (id && !IsDeviceId(id)) SetAsideDamagedFile(file, "not a device id");
  if (copied && !IsDeviceId(copied)) SetAsideDamagedFile(copy, "not a device id");
  // The main file wins, then the copy; a new id is made only when neither holds a valid one.
  if (!IsDeviceId(id)) id = IsDeviceId(copied) ? copied : ToHex(SecureRandomBytes(DeviceIdBytes));
  if (!IsDeviceId(ReadFile(file))) WriteFileAtomically(file, *id, FileAccess::OwnerOnly);
  // The copy's text is still as first read, so a missing, damaged or differing copy is written
  // anew.
  if (copied != id) WriteFileAtomically(copy, *id, FileAccess::OwnerOnly);
  return *id;
}

DeploymentSettings LoadSettings(const PlatformOptions& options, const std::filesystem::path& dataFolder) {
  const bool named = !options.SettingsFile.empty();
  const auto file = named ? options.SettingsFile : dataFolder / "settings.json";
  // A file named by the option is passed to Load even when it is absent; only the default one may
  // be skipped for plain settings.
  auto settings = named || std::filesystem::exists(file) ? DeploymentSettings::Load(file) : DeploymentSettings();
  if (!options.ServerUrl.empty()) settings.Backend.Url = options.ServerUrl;
  return settings;
}

}  // namespace

PlatformServices::PlatformServices(const Clock& clock, const PlatformOptions& options)
    : DataFolder(OpenDataFolder(options.DataFolder)),
      DeviceId(LoadDeviceId(DataFolder / "device-id")),
      Settings(LoadSettings(options, DataFolder)),
      Preferences(DataFolder / "preferences.json"),
      // Keyring attributes are not secret, so they get a hash of the id.
      SecureStorage(options.UseDesktop ? OpenDesktopSecureStorage(DataFolder, ToHex(Sha1(DeviceId)))
                                       : OpenSecureFile(DataFolder)),
      Browser(options.UseDesktop ? "xdg-open" : ""),
      Telemetry(MakeLocalTelemetry(clock, DataFolder / "telemetry.jsonl", Settings.RemoteSettings)),
      _clock(clock) {
  if (!HasRemoteBackend()) return;
  const auto& backend = Settings.Backend;
  if (const auto url = Url::Parse(backend.Url)) {
    // An IPv6 host needs brackets to keep its colons apart from the port: "::1" with port 8443
    // gives "[::1]:8443".
    const std::string host = url->Host.contains(':') ? "[" + url->Host + "]" : url->Host;
    PicturesAddress = fmt::format("{}://{}:{}/pictures", url->IsSecure() ? "https" : "http", host, url->Port);
  }
  const WebSocketOptions socket{backend.AllowPlainRemote, backend.AuthorityFile};
  ConnectBackendThrough(MakeWebSocketTransport(backend.Url, socket));
  // This has to follow ConnectBackendThrough, which creates the link.
  if (!backend.PreviewUrl.empty()) _link->SetPreviewTransport(MakeWebSocketTransport(backend.PreviewUrl, socket));
}

PlatformServices::~PlatformServices() = default;

void PlatformServices::ConnectBackendThrough(std::shared_ptr<IBackendTransport> transport) {
  // A second call destroys the former link, so a reference taken from Link must not be kept across
  // it.
  _link = std::make_unique<BackendLink>(_clock, std::move(transport), DeviceId);
  _link->SetPreview(Settings.Backend.PreviewBuild);
}

BackendLink& PlatformServices::Link() {
  if (!_link) throw std::logic_error("No backend has been set");
  return *_link;
}

}  // namespace corvane::platform
