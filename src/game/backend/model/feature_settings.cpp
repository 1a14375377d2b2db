/*
 * Binds one feature's level requirement and optional switch to their JSON keys.
 */
#include "game/backend/model/feature_settings.h"

#include "core/fields.h"

namespace corvane::backend {

void FeatureSetting::Describe(Fields<FeatureSetting>& f) {
  f("minLevel", &FeatureSetting::MinimumLevel);
  f("isActive", &FeatureSetting::IsActive);
}

}  // namespace corvane::backend
