/*
 * Sends all given collection versions in one SYNC_METAS event, converted to JSON under "metaList"
 * before the answer is returned.
 */
#include "game/backend/modules/cloud_sync_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {

Answer<SyncMetasResponse> BackendController_CloudSync::SyncMetas(
    const std::vector<data::MetaCollectionVersion>& collections) {
  return _backend.SendRequestAsync<SyncMetasResponse>(
      Request::LogEvent("SYNC_METAS", {{"metaList", ToJson(collections)}}));
}

}  // namespace corvane::backend
