#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "game/data/model/sync_status.h"

namespace corvane::data {

class SyncedCollection;

/// The device's store of the synced collections. Features read them through `ICloudSyncController` instead.
class ISyncedCollectionService {
 public:
  virtual ~ISyncedCollectionService() = default;

  virtual bool IsInitialized() const = 0;
  /// Null for a name that is not registered. Look it up anew at each use.
  virtual const SyncedCollection* GetCollection(std::string_view name) const = 0;
  /// One entry for each collection; those without a version are forced.
  virtual std::vector<MetaCollectionVersion> GetVersions() const = 0;
  virtual const std::vector<std::string>& CachedCollections() const = 0;
  /// Writes the collection's cache file, once it has a version. A name that is not held does nothing.
  virtual void Save(std::string_view name) = 0;

  /// Takes the collection's cache file, or else its shipped default, when that has a version.
  virtual void Load(std::string_view name) = 0;
  /// Applies and saves a received status. False, with nothing changed, when its documents cannot be read.
  virtual bool Update(const SyncStatus& status) = 0;
  /// Forgets a collection and deletes its file.
  virtual void Delete(std::string_view name) = 0;
  /// Deletes every collection. The store is of no use after that, until the game starts again.
  virtual void ResetCache() = 0;

  /// With the collection's name, after a status has changed it.
  Event<const std::string&> OnCollectionChanged;
};

}  // namespace corvane::data
