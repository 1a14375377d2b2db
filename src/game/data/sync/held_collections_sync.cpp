/*
 * Answers reads from the collection store and keeps change callbacks in a map by collection name.
 * A missed query goes to `Sync`, which a derived class supplies, and that class also calls
 * `NotifyWatchers` to run the callbacks.
 */
#include "game/data/sync/held_collections_sync.h"

#include "core/log.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/data/sync/synced_collection.h"

namespace corvane::data {

std::int64_t HeldCollectionsSync::VersionOf(std::string_view name) const {
  const SyncedCollection* collection = _collectionService.GetCollection(name);
  return collection ? collection->VersionOrNone() : MetaCollectionVersion::NoVersion;
}

std::span<const std::shared_ptr<void>> HeldCollectionsSync::RecordsOf(std::string_view name) const {
  const SyncedCollection* collection = _collectionService.GetCollection(name);
  // Without a version the answer is an empty span. Otherwise the span views the collection's own
  // vector, so it must not be kept across an update.
  if (!collection || !collection->CurrentVersion()) return {};
  return collection->Records();
}

void HeldCollectionsSync::OnQueryMissed(std::string_view name) {
  Log::Info("Couldn't find {}", name);
  Sync(name);
}

void HeldCollectionsSync::Watch(std::string_view name, Callback<void()> onChange) {
  Event<>& watchers = _watchers[std::string(name)];
  if (!watchers.Contains(onChange)) watchers.Add(std::move(onChange));
}

void HeldCollectionsSync::Unwatch(std::string_view name, const Callback<void()>& onChange) {
  if (const auto watchers = _watchers.find(name); watchers != _watchers.end()) watchers->second.Remove(onChange);
}

// Looks up with `find`, so a collection that nobody watches gets no map entry.
void HeldCollectionsSync::NotifyWatchers(std::string_view name) {
  if (const auto watchers = _watchers.find(name); watchers != _watchers.end()) watchers->second();
}

}  // namespace corvane::data
