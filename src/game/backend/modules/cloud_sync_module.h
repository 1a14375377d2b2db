/*
 * Declares the version exchange over RequestModule, which brings the constructor and the
 * controller; it has an awaitable form only.
 */
#pragma once

#include "game/backend/modules/i_cloud_sync_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_CloudSync final : public RequestModule, public IGS_CloudSyncModule {
 public:
  using RequestModule::RequestModule;

  Answer<SyncMetasResponse> SyncMetas(const std::vector<data::MetaCollectionVersion>& collections) override;
};

}  // namespace corvane::backend
