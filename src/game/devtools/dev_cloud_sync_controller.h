#pragma once

#include <string>

#include "core/object.h"
#include "game/data/data_fwd.h"
#include "game/data/sync/held_collections_sync.h"

namespace corvane::devtools {

/// The cloud-sync controller of development scenes: it answers from the collections held on the device, and never
/// asks the backend for anything.
class DevCloudSyncController final : public Object, public data::HeldCollectionsSync {
 public:
  explicit DevCloudSyncController(data::ISyncedCollectionService& store);

  int Priority() const override { return std::numeric_limits<int>::min(); }
  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  void Sync(std::string_view metaCollection) override;
  void Sync(std::vector<data::MetaCollectionVersion> metaCollections) override;
  Async<> SyncLogList(data::MetaList metaList) override;

  /// What the version check would ask for, which it does not send.
  const std::vector<data::MetaCollectionVersion>& LastRequested() const { return _lastRequested; }
  /// Runs the watchers of a collection that has changed in the store.
  void OnCollectionChanged(const std::string& name);

 protected:
  /// Copies, so that no caller holds the store's own documents.
  std::span<const std::shared_ptr<void>> RecordsOf(std::string_view name) const override;
  void OnQueryMissed(std::string_view name) override;

 private:
  /// What the query in progress reads.
  mutable std::vector<std::shared_ptr<void>> _copies;
  std::vector<data::MetaCollectionVersion> _lastRequested;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::devtools
