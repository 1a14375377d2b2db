/*
 * Judges whether this build may go on, from the version named in the sign-in answer. The callback
 * and the coroutine forms both end in `Check`, which also stores the answer's collection versions
 * for `LastMetaList`.
 */
#include "game/app/update_client_controller.h"

#include "core/log.h"
#include "game/app/version_information.h"
#include "game/backend/model/client_version.h"

namespace corvane::app {

UpdateClientController::UpdateClientController(Shared<VersionInformation> version) : _version(std::move(version)) {}

void UpdateClientController::CheckClientVersion(Callback<void(UpdateClientData)> onChecked,
                                                const backend::CustomAuthenticationResponse& response) {
  // Without a callback nothing is judged, and the stored collection versions stay as they were.
  if (!onChecked) return;
  onChecked(Check(response));
}

Async<UpdateClientData> UpdateClientController::CheckClientVersionAsync(
    backend::CustomAuthenticationResponse response) {
  co_return Check(response);
}

UpdateClientData UpdateClientController::Check(const backend::CustomAuthenticationResponse& response) {
  _metaList = response.MetaList.value_or(data::MetaList());
  // Every platform plays the same build here, so the one store's version is the oldest that may go on.
  const auto least = backend::ClientVersion::Parse(response.AndroidVersion);
  const auto own = backend::ClientVersion::Parse(_version->ToStringLong());
  if (!response.AndroidVersion.empty() && !least)
    Log::Warning("The backend names no version: {}", response.AndroidVersion);
  const bool latest = !least || !own || *own >= *least;
  return {.LatestVersion = latest, .ForceUpdate = !latest, .RecommendUpdate = false, .CloudSyncVersions = _metaList};
}

}  // namespace corvane::app
