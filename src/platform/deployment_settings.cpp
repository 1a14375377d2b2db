/*
 * Reads a deployment's JSON file into DeploymentSettings. The Describe methods tie each JSON name
 * to a field, FromJson fills the fields through them, and Load then checks the service addresses.
 * Mistakes in the content surface as JsonError, which Load turns into an error that also names the
 * file.
 */
#include "platform/deployment_settings.h"

#include "core/fields.h"
#include "platform/files.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

void CheckServiceAddress(std::string member, const std::string& address) {
  // An empty address means that the service is absent, so it passes.
  if (address.empty()) return;
  const auto url = Url::Parse(address);
  // Plain http is accepted for a loopback address alone. Other schemes fail even there.
  if (!url || !url->IsHttp() || !(url->IsSecure() || url->IsLoopback())) {
    throw JsonError(std::move(member), "expected an https:// address");
  }
}

}  // namespace

// The quoted names are the file's format: renaming one makes existing files fail to load, as
// unknown members are refused.
void DeploymentSettings::BackendSettings::Describe(Fields<BackendSettings>& f) {
  f("url", &BackendSettings::Url);
  f("previewUrl", &BackendSettings::PreviewUrl);
  f("apiKey", &BackendSettings::ApiKey);
  f("previewBuild", &BackendSettings::PreviewBuild);
  f("allowPlainRemote", &BackendSettings::AllowPlainRemote);
  f("authorityFile", &BackendSettings::AuthorityFile);
}

void DeploymentSettings::HelpDeskSettings::Describe(Fields<HelpDeskSettings>& f) {
  f("requestUri", &HelpDeskSettings::RequestUri);
  f("agentEmail", &HelpDeskSettings::AgentEmail);
  f("token", &HelpDeskSettings::Token);
  f("faqUrl", &HelpDeskSettings::FaqUrl);
}

void DeploymentSettings::Describe(Fields<DeploymentSettings>& f) {
  f("applicationId", &DeploymentSettings::ApplicationId);
  f("backend", &DeploymentSettings::Backend);
  f("helpDesk", &DeploymentSettings::HelpDesk);
  f("versionGatewayUrl", &DeploymentSettings::VersionGatewayUrl);
  f("webClockUrl", &DeploymentSettings::WebClockUrl);
  f("assetCatalogueUrl", &DeploymentSettings::AssetCatalogueUrl);
  f("attributionKey", &DeploymentSettings::AttributionKey);
  f("appEventsId", &DeploymentSettings::AppEventsId);
  f("remoteSettings", &DeploymentSettings::RemoteSettings);
  f("links", &DeploymentSettings::Links);
}

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  const auto text = ReadFile(file);
  // ReadFile reports a missing file as an empty optional, but here the file is required.
  if (!text) throw FileError("read", file, ENOENT);
  try {
    ReadContext context;
    // Must be set before FromJson, which reads the context.
    context.Strict = true;
    auto settings = FromJson<DeploymentSettings>(ParseJson(*text), context);
    CheckServiceAddress("helpDesk.requestUri", settings.HelpDesk.RequestUri);
    CheckServiceAddress("versionGatewayUrl", settings.VersionGatewayUrl);
    CheckServiceAddress("webClockUrl", settings.WebClockUrl);
    CheckServiceAddress("assetCatalogueUrl", settings.AssetCatalogueUrl);
    return settings;
  } catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

}  // namespace corvane::platform
