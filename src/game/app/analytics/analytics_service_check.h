#pragma once
#include "platform/platform_fwd.h"

namespace corvane::app {

/// Has the analytics service check what it needs. One that cannot run is only warned of, since the game plays on
/// without it; one that can writes its own log in full.
void CheckAnalyticsService(platform::IAnalyticsSink& service);

}  // namespace corvane::app
