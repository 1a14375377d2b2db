#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/lifecycle.h"
#include "core/object.h"
#include "game/data/storage/encryptor.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"

namespace corvane {
class SignalBus;
}

namespace corvane::data {

/// Holds the collections, and keeps each in "cache_<name>.dat" in the data folder. A service.
///
/// At start each comes from that file or from the default that ships with the game, whichever is newer. A file that
/// cannot be read is reported and deleted, which costs no more than syncing that collection again.
class CollectionService final : public Object, public ISyncedCollectionService, public IInitializable {
 public:
  CollectionService(std::span<const CollectionKind> kinds, PersistentStorage storage, Encryptor encryptor,
                    SignalBus& signalBus);

  void Initialize() override;

  bool IsInitialized() const override { return _isInitialized; }
  const SyncedCollection* GetCollection(std::string_view name) const override;
  std::vector<MetaCollectionVersion> GetVersions() const override;
  const std::vector<std::string>& CachedCollections() const override { return _savedCollectionsNames; }
  void Load(std::string_view name) override;
  bool Update(const SyncStatus& status) override;
  void Delete(std::string_view name) override;
  void ResetCache() override;

 private:
  SyncedCollection* Find(std::string_view name);
  void LoadSavedCollectionsNames();
  void TakeCacheFile(SyncedCollection& collection);
  void TakeShippedDefault(SyncedCollection& collection);
  void Save(const SyncedCollection& collection) const;
  void Report(std::string code, std::string message) const;

  std::vector<SyncedCollection> _collections;
  std::vector<std::string> _savedCollectionsNames;
  PersistentStorage _storage;
  Encryptor _encryptor;
  SignalBus& _signalBus;
  bool _isInitialized = false;
};

}  // namespace corvane::data
