#pragma once

#include <cstdint>
#include <string>

#include "core/async.h"
#include "core/callback.h"
#include "core/ordered_map.h"
#include "game/backend/backend_fwd.h"

namespace corvane::app {

struct UpdateClientData {
  bool LatestVersion = false;
  bool ForceUpdate = false;
  bool RecommendUpdate = false;
  /// The backend's version of each synced collection.
  OrderedMap<std::string, std::int64_t> CloudSyncVersions;
};

/// Judges this client's version by the answer to the sign-in.
class IUpdateClientController {
 public:
  virtual ~IUpdateClientController() = default;

  /// Calls back at once; without a callback it does nothing.
  virtual void CheckClientVersion(Callback<void(UpdateClientData)> onChecked,
                                  const backend::CustomAuthenticationResponse& response) = 0;
  /// Complete at once.
  virtual Async<UpdateClientData> CheckClientVersionAsync(backend::CustomAuthenticationResponse response) = 0;
};

}  // namespace corvane::app
