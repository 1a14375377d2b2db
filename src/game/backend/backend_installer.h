#pragma once

#include <string>

#include "core/core_fwd.h"

namespace corvane::backend {

/// Binds the backend client, its starter and every request module.
/// They need the `SignalBus` and, as a bound value, the `platform::PlatformServices`.
void InstallBackendClient(Container& container, std::string clientVersion);

}  // namespace corvane::backend
