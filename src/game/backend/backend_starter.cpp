/*
 * Asks the version gateway, if one is set, whether this client version is listed, switches the
 * link to preview if so, and then connects.
 */
#include "game/backend/backend_starter.h"

#include <algorithm>

#include "core/fields.h"
#include "platform/backend/backend_link.h"
#include "platform/http.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

constexpr std::chrono::seconds GatewayTimeLimit(10);

struct GatewayResponse {
  std::vector<std::vector<std::string>> Versions;

  static void Describe(Fields<GatewayResponse>& f) { f("Versions", &GatewayResponse::Versions); }
};

bool Lists(std::string_view body, const std::string& version) {
  try {
    return std::ranges::any_of(FromJsonText<GatewayResponse>(body).Versions, [&](const auto& versions) {
      return std::ranges::find(versions, version) != versions.end();
    });
  } catch (const JsonError&) {
    // A body that cannot be read counts as not listing the version.
    return false;
  }
}

}  // namespace

KelmarBackendStarter::KelmarBackendStarter(std::string clientVersion, Shared<platform::PlatformServices> platform)
    : _clientVersion(std::move(clientVersion)), _platform(std::move(platform)) {}

void KelmarBackendStarter::Initialize() {
  Start().Forget();
}

Async<> KelmarBackendStarter::Start() {
  if (const std::string& gateway = _platform->Settings.VersionGatewayUrl; !gateway.empty()) {
    const auto response = co_await platform::SendHttp({.Url = gateway, .TimeLimit = GatewayTimeLimit});
    // Must come before Connect. It only ever turns preview on.
    if (response.Status == 200 && Lists(response.Body, _clientVersion)) _platform->Link().SetPreview(true);
  }
  _platform->Link().Connect();
}

}  // namespace corvane::backend
