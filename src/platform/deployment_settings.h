#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/fields_fwd.h"

namespace corvane::platform {

/// What differs between deployments: the addresses and secrets of outside services. None is built in; an empty value
/// means that the deployment has no such service. docs/backend.md lists the file's members.
struct DeploymentSettings {
  struct BackendSettings {
    std::string Url;         ///< Empty: the embedded backend.
    std::string PreviewUrl;  ///< Empty: the same backend as the live one.
    std::string ApiKey;      ///< Names the backend in analytics.
    bool PreviewBuild = false;
    bool AllowPlainRemote = false;
    std::string AuthorityFile;  ///< Certificates to trust besides the system's.

    static void Describe(Fields<BackendSettings>& f);
  };

  struct HelpDeskSettings {
    std::string RequestUri;
    std::string AgentEmail;
    std::string Token;
    std::string FaqUrl;

    static void Describe(Fields<HelpDeskSettings>& f);
  };

  std::string ApplicationId = "corvane";
  BackendSettings Backend;
  HelpDeskSettings HelpDesk;
  std::string VersionGatewayUrl;  ///< The whole address, ending in "/default".
  std::string WebClockUrl;        ///< The service's address without a path.
  std::string AssetCatalogueUrl;  ///< Remotely delivered assets, which hold over the packaged ones.
  std::string AttributionKey;
  std::string AppEventsId;
  std::map<std::string, std::string> RemoteSettings;
  /// Addresses of the game's outside links, by name ("ToS", "Discord"), in place of those of the terms; "-" for none.
  std::map<std::string, std::string> Links;

  /// Throws std::runtime_error, with one line that names the file and the mistake. Unknown members are mistakes, and
  /// so is a service's address without HTTPS, unless it is on this machine.
  [[nodiscard]] static DeploymentSettings Load(const std::filesystem::path& file);

  static void Describe(Fields<DeploymentSettings>& f);
};

}  // namespace corvane::platform
