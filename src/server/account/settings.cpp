/*
 * Keeps one JSON object of settings on the account and hands it back on request; a new object
 * replaces the old one whole, without merging.
 */
#include "server/frame/account.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

constexpr size_t MaxSettingsBytes = 4096;

void SetSettings(Request& request) {
  auto settings = request.Read<JsonObject>("SETTINGS");
  // Measured as written JSON, so key names and punctuation count towards the limit.
  Require(WriteJson(settings).size() <= MaxSettingsBytes, Errors::InvalidData);
  request.GetAccount().Settings = std::move(settings);
  request.Reply("response", "settings-saved");
}

void GetSettings(Request& request) {
  const auto& settings = request.GetAccount().Settings;
  Require(settings.has_value(), "missing-account-settings");
  request.Reply("accountSettings", *settings);
}

}  // namespace

CORVANE_SERVER_AREA("account", area) {
  area.Event("SET_SETTINGS", &SetSettings);
  area.Event("GET_SETTINGS", &GetSettings);
}

}  // namespace corvane::server
