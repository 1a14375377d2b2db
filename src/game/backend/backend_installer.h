#pragma once

#include <string>

namespace corvane {
class Container;
}

namespace corvane::backend {

/// Binds the backend client, its starter and every request module.
/// They need the `SignalBus` and, as a bound value, the `platform::PlatformServices`.
void InstallBackendClient(Container& container, std::string clientVersion);

}  // namespace corvane::backend
