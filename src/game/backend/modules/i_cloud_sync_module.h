/*
 * Abstract contract for sending collection versions and awaiting the reply; one call takes the
 * whole list, not one collection.
 */
#pragma once

#include <vector>

#include "game/backend/model/service_responses.h"
#include "game/backend/result.h"
#include "game/data/model/sync_status.h"

namespace corvane::backend {

/// The exchange of collection versions.
class IGS_CloudSyncModule {
 public:
  virtual ~IGS_CloudSyncModule() = default;

  virtual Answer<SyncMetasResponse> SyncMetas(const std::vector<data::MetaCollectionVersion>& collections) = 0;
};

}  // namespace corvane::backend
