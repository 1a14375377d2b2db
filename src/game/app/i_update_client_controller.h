#pragma once

#include <cstdint>
#include <string>

#include "core/ordered_map.h"

namespace corvane::backend {
struct CustomAuthenticationResponse;
}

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

  virtual UpdateClientData CheckClientVersion(const backend::CustomAuthenticationResponse& response) = 0;
};

}  // namespace corvane::app
