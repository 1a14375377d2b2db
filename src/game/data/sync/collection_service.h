#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/core_fwd.h"
#include "core/json.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/data/storage/encryptor.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"

namespace corvane::data {

/// Holds the collections, and keeps each in "cache_<name>.dat" in the data folder; the names of those it has kept go,
/// enciphered, into "cache_collections.dat". A service.
///
/// At start each comes from its cache file or else from the default that ships with the game, and a default that is
/// newer than what the device holds ("defaults/versions.dat" says) takes its place. A file that cannot be read is
/// reported and deleted, which costs no more than syncing that collection again.
///
/// A file holds one collection with type names on every object, and every list as type names and values:
/// {"$type":"Collection:Quests","name":...,"currentVersion":...,"_data":{"$type":"Documents:Quests",
/// "$values":[{"$type":"Document:Quests",...}]}}, the documents' own objects and lists named as `TypeNames` says. A
/// cache file of earlier builds, without type names, is read once and written anew; one whose documents lack them
/// is read as it is.
class CollectionService final : public Object, public ISyncedCollectionService, public IInitializable {
 public:
  CollectionService(std::span<const CollectionKind> kinds, PersistentStorage storage, Encryptor encryptor,
                    SignalBus& signalBus);

  void Initialize() override;

  bool IsInitialized() const override { return _isInitialized; }
  const SyncedCollection* GetCollection(std::string_view name) const override;
  std::vector<MetaCollectionVersion> GetVersions() const override;
  const std::vector<std::string>& CachedCollections() const override { return _savedCollectionsNames; }
  void Save(std::string_view name) override;
  void Load(std::string_view name) override;
  bool Update(const SyncStatus& status) override;
  void Delete(std::string_view name) override;
  void ResetCache() override;

  /// Logs a file's error as the reader met it, and reports it. The caller goes on to handle it.
  void OnError(const JsonError& error, std::string_view object) const;

 private:
  struct Copy;

  SyncedCollection* Find(std::string_view name);
  void LoadSavedCollectionsNames();
  std::optional<Copy> LoadFromPersistentAssets(const SyncedCollection& bound);
  std::optional<Copy> LoadFromStreamingAssets(const SyncedCollection& bound);
  std::vector<std::pair<std::string, std::int64_t>> LoadVersionInfoFromStreamingAssets();
  void UpdatePersistentFromStreaming(const std::vector<std::pair<std::string, std::int64_t>>& versions);
  void SaveCollection(const SyncedCollection& collection);
  void SaveCollectionBulk();
  void SaveSavedCollectionsNames() const;
  void Report(std::string code, std::string message) const;

  std::vector<SyncedCollection> _collections;
  std::vector<std::string> _savedCollectionsNames;
  /// What was to be saved before the start ended, last first.
  std::vector<std::string> _stackToSave;
  PersistentStorage _storage;
  Encryptor _encryptor;
  SignalBus& _signalBus;
  bool _isInitialized = false;
};

}  // namespace corvane::data
