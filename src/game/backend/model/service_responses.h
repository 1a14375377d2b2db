#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/json.h"
#include "core/ordered_map.h"
#include "game/backend/model/gs_response.h"
#include "game/data/model/sync_status.h"

namespace corvane::backend {

// The answers about synced data, versions and the exchange itself.

struct SyncMetasResponse : GSResponse {
  static void Describe(Fields<SyncMetasResponse>& f);

  /// By collection name.
  std::optional<OrderedMap<std::string, data::SyncStatus>> SyncLogs;
  /// Stands in when there are no logs.
  std::optional<data::SyncStatus> SyncStatus;
};

struct GetSynclogListResponse : GSResponse {
  static void Describe(Fields<GetSynclogListResponse>& f);

  data::MetaList MetaList;
};

struct GetAssetVersionsResponse : GSResponse {
  static void Describe(Fields<GetAssetVersionsResponse>& f);

  /// Carried, not interpreted.
  std::vector<Json> AssetVersions;
};

/// The stored answer of an earlier request that timed out.
struct GetResponseDataResponse : GSResponse {
  static void Describe(Fields<GetResponseDataResponse>& f);

  Json ResponseData;
};

struct GetCurrentVersionResponse : GSResponse {};
struct SubmitLogfileResponse : GSResponse {};
struct GetLastLogfileResponse : GSResponse {};
struct DEBUG_ADD_REWARD_Response : GSResponse {};

}  // namespace corvane::backend
