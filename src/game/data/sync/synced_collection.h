#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/model/sync_status.h"
#include "game/data/sync/collection_registry.h"

namespace corvane::data {

/// The documents of one collection and the version that they have reached. A value, held by the store.
///
/// Each document is kept as it was received beside its record, so that the cache loses nothing that a later build of
/// the game may want to read.
class SyncedCollection {
 public:
  explicit SyncedCollection(CollectionKind kind) : _kind(kind) {}

  std::string_view Name() const { return _kind.Name; }
  const CollectionKind& Kind() const { return _kind; }
  /// Absent until it is synced or loaded.
  std::optional<std::int64_t> CurrentVersion() const { return _currentVersion; }
  std::int64_t VersionOrNone() const { return _currentVersion.value_or(MetaCollectionVersion::NoVersion); }
  /// In the order in which they were first added.
  std::span<const std::shared_ptr<void>> Records() const { return _records; }
  /// The records made anew from the documents as they were received, for a reader who may change them.
  std::vector<std::shared_ptr<void>> ReadRecordsAgain() const;

  /// Whether anything changed. A status that is not forced and not newer is dropped. One with a document that cannot
  /// be read throws JsonError and changes nothing.
  bool Update(const SyncStatus& status);

  /// Whether both hold the same documents, each with a partner of the same id whose text differs at most in case.
  bool Compare(const SyncedCollection& other) const;
  /// The content of its cache file.
  std::string Serialize() const;

 private:
  struct Source {
    std::string Oid;
    std::string Text;
  };

  void Upsert(const std::vector<Json>& documents);
  void Remove(const std::vector<std::string>& oids);

  CollectionKind _kind;
  std::optional<std::int64_t> _currentVersion;
  std::vector<Source> _sources;
  /// One for each source.
  std::vector<std::shared_ptr<void>> _records;
};

}  // namespace corvane::data
