/*
 * Binds the payloads of four answers to their keys. Each one describes GSResponse as its base
 * first, so the common response fields are mapped along with its own.
 */
#include "game/backend/model/service_responses.h"

#include "core/fields.h"

namespace corvane::backend {

void SyncMetasResponse::Describe(Fields<SyncMetasResponse>& f) {
  f.Base<GSResponse>();
  f("syncLogs", &SyncMetasResponse::SyncLogs);
  f("syncStatus", &SyncMetasResponse::SyncStatus);
}

void GetSynclogListResponse::Describe(Fields<GetSynclogListResponse>& f) {
  f.Base<GSResponse>();
  f("metaList", &GetSynclogListResponse::MetaList);
}

void GetAssetVersionsResponse::Describe(Fields<GetAssetVersionsResponse>& f) {
  f.Base<GSResponse>();
  f("assetVersions", &GetAssetVersionsResponse::AssetVersions);
}

void GetResponseDataResponse::Describe(Fields<GetResponseDataResponse>& f) {
  f.Base<GSResponse>();
  // The payload stays raw Json because its shape depends on the earlier request.
  f("responseData", &GetResponseDataResponse::ResponseData);
}

}  // namespace corvane::backend
