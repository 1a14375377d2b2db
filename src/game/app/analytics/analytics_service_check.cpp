/*
 * Asks the service for the state of its dependencies, then either turns on its debug logging or
 * writes one warning naming the state.
 */
#include "game/app/analytics/analytics_service_check.h"

#include "core/log.h"
#include "platform/telemetry.h"

namespace corvane::app {

void CheckAnalyticsService(platform::IAnalyticsSink& service) {
  const platform::ServiceStatus status = service.CheckDependencies();
  if (status == platform::ServiceStatus::Available) return service.SetDebugLogging();
  Log::Warning("The analytics service cannot run: {}", platform::NameOf(status));
}

}  // namespace corvane::app
