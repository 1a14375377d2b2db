#include "game/devtools/dev_cloud_sync_controller.h"

#include "core/log.h"
#include "core/text.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"

namespace corvane::devtools {

DevCloudSyncController::DevCloudSyncController(data::ISyncedCollectionService& store) : _store(store) {
  _store.OnCollectionChanged += {this, &DevCloudSyncController::OnCollectionChanged};
}

Async<bool> DevCloudSyncController::InitializeAsync() {
  if (!_isInitialized && !_isInitializing) _isInitializing = true;
  co_return true;
}

void DevCloudSyncController::Sync(std::string_view metaCollection) {
  if (IsBlank(metaCollection) || !_store.GetCollection(metaCollection)) return;
  Sync({{std::string(metaCollection), VersionOf(metaCollection), false}});
}

void DevCloudSyncController::Sync(std::vector<data::MetaCollectionVersion> metaCollections) {
  _lastRequested = std::move(metaCollections);
}

Async<> DevCloudSyncController::SyncLogList(data::MetaList metaList) {
  for (const std::string& cached : std::vector(_store.CachedCollections())) {
    if (!metaList.contains(cached)) _store.Delete(cached);
  }
  std::vector<data::MetaCollectionVersion> wanted;
  for (const auto& [name, version] : metaList) {
    const std::int64_t held = VersionOf(name);
    if (held != data::MetaCollectionVersion::NoVersion && held == version) continue;
    wanted.push_back({name, held, held == data::MetaCollectionVersion::NoVersion});
  }
  Sync(std::move(wanted));
  _isInitialized = true;
  co_return;
}

std::int64_t DevCloudSyncController::VersionOf(std::string_view name) const {
  const data::SyncedCollection* collection = _store.GetCollection(name);
  return collection ? collection->VersionOrNone() : data::MetaCollectionVersion::NoVersion;
}

std::span<const std::shared_ptr<void>> DevCloudSyncController::RecordsOf(std::string_view name) const {
  const data::SyncedCollection* collection = _store.GetCollection(name);
  if (!collection || !collection->CurrentVersion()) return {};
  return collection->Records();
}

void DevCloudSyncController::OnQueryMissed(std::string_view name) {
  Log::Info("Couldn't find{}", name);
  Sync(name);
}

void DevCloudSyncController::Watch(std::string_view name, Callback<void()> onChange) {
  Event<>& watchers = _watchers[std::string(name)];
  if (!watchers.Contains(onChange)) watchers.Add(std::move(onChange));
}

void DevCloudSyncController::Unwatch(std::string_view name, const Callback<void()>& onChange) {
  if (const auto watchers = _watchers.find(name); watchers != _watchers.end()) watchers->second.Remove(onChange);
}

void DevCloudSyncController::OnCollectionChanged(const std::string& name) {
  if (const auto watchers = _watchers.find(name); watchers != _watchers.end()) watchers->second();
}

}  // namespace corvane::devtools
