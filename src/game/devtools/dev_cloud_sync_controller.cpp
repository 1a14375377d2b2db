/*
 * Answers queries from the collections in the device's store and notes what a version check would
 * ask for, without sending it. SyncLogList compares the listed versions with the held ones and
 * passes the difference to Sync, which overwrites the last request; a missed query takes the same
 * path for a single collection. Changes in the store reach the watchers through the handler that
 * the constructor attaches.
 */
#include "game/devtools/dev_cloud_sync_controller.h"

#include "core/log.h"
#include "core/text.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"

namespace corvane::devtools {

DevCloudSyncController::DevCloudSyncController(data::ISyncedCollectionService& store) : HeldCollectionsSync(store) {
  _collectionService.OnCollectionChanged += {this, &DevCloudSyncController::OnCollectionChanged};
}

Async<bool> DevCloudSyncController::InitializeAsync() {
  // Starting up does not make the controller ready: _isInitialized is set by SyncLogList.
  if (!_isInitialized && !_isInitializing) _isInitializing = true;
  co_return true;
}

void DevCloudSyncController::Sync(std::string_view metaCollection) {
  if (IsBlank(metaCollection) || !_collectionService.GetCollection(metaCollection)) return;
  Sync({{std::string(metaCollection), VersionOf(metaCollection), false}});
}

void DevCloudSyncController::Sync(std::vector<data::MetaCollectionVersion> metaCollections) {
  _lastRequested = std::move(metaCollections);
}

Async<> DevCloudSyncController::SyncLogList(data::MetaList metaList) {
  // Loops over a copy of the names, so that Delete can change the cached list meanwhile.
  for (const std::string& cached : std::vector(_collectionService.CachedCollections())) {
    if (!metaList.contains(cached)) _collectionService.Delete(cached);
  }
  std::vector<data::MetaCollectionVersion> wanted;
  for (const auto& [name, version] : metaList) {
    const std::int64_t held = VersionOf(name);
    // Held 3 and listed 3 is skipped; held 3 and listed 4 is wanted from 3.
    if (held != data::MetaCollectionVersion::NoVersion && held == version) continue;
    wanted.push_back({name, held, held == data::MetaCollectionVersion::NoVersion});
  }
  Sync(std::move(wanted));
  _isInitialized = true;
  co_return;
}

std::span<const std::shared_ptr<void>> DevCloudSyncController::RecordsOf(std::string_view name) const {
  const data::SyncedCollection* collection = _collectionService.GetCollection(name);
  // Refills the one shared buffer, so a span from an earlier call is no longer valid.
  _copies = collection && collection->CurrentVersion() ? collection->ReadRecordsAgain()
                                                       : std::vector<std::shared_ptr<void>>();
  return _copies;
}

void DevCloudSyncController::OnQueryMissed(std::string_view name) {
  Log::Info("Couldn't find{}", name);
  Sync(name);
}

void DevCloudSyncController::OnCollectionChanged(const std::string& name) {
  NotifyWatchers(name);
}

}  // namespace corvane::devtools
