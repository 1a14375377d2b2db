#pragma once

#include <string>

#include "core/async.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "core/shared.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

/// Opens the connection, once the version gateway has said whether this build belongs to the preview environment.
/// A service of the process-wide container. Without a gateway, or without its answer, the deployment's choice stands.
class KelmarBackendStarter final : public Object, public IInitializable {
 public:
  /// `clientVersion` has four numbers: "1.0.0.0".
  KelmarBackendStarter(std::string clientVersion, Shared<platform::PlatformServices> platform);

  void Initialize() override;

 private:
  Async<> Start();

  std::string _clientVersion;
  Shared<platform::PlatformServices> _platform;
};

}  // namespace corvane::backend
