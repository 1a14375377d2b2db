#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/json.h"
#include "core/ordered_map.h"

namespace corvane::data {

/// Collection name to the version that the backend holds.
using MetaList = OrderedMap<std::string, std::int64_t>;

/// One entry of a SYNC_METAS request.
struct MetaCollectionVersion {
  static void Describe(Fields<MetaCollectionVersion>& f);

  static constexpr std::int64_t NoVersion = -1;

  std::string CollectionName;
  std::int64_t LocalVersion = 0;
  bool ForceSync = false;
};

/// The changes to one collection. The documents stay JSON here: only the collection knows their type.
struct SyncDocs {
  static void Describe(Fields<SyncDocs>& f);

  std::vector<Json> DocsUpdated;
  std::vector<Json> DocsAdded;
  /// The `Oid` of each document to remove.
  std::vector<std::string> DocsDeleted;
};

/// What the backend reports for one collection.
struct SyncStatus {
  static void Describe(Fields<SyncStatus>& f);

  struct Errors {
    static void Describe(Fields<Errors>& f);

    std::vector<std::string> Codes;
  };

  std::string MetaCollection;
  std::optional<std::int64_t> CurrentVersion;
  /// Empty the collection before applying the changes.
  std::optional<bool> ForceSync;
  std::optional<Errors> ErrorLogs;
  std::optional<SyncDocs> Docs;
};

}  // namespace corvane::data
