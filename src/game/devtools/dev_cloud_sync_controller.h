#pragma once

#include <map>
#include <string>

#include "core/event.h"
#include "core/object.h"
#include "game/data/sync/i_cloud_sync_controller.h"

namespace corvane::data {
class ISyncedCollectionService;
}

namespace corvane::devtools {

/// The cloud-sync controller of development scenes: it answers from the collections held on the device, and never
/// asks the backend for anything.
class DevCloudSyncController final : public Object, public data::ICloudSyncController {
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
  std::int64_t VersionOf(std::string_view name) const override;
  std::span<const std::shared_ptr<void>> RecordsOf(std::string_view name) const override;
  void OnQueryMissed(std::string_view name) override;
  void Watch(std::string_view name, Callback<void()> onChange) override;
  void Unwatch(std::string_view name, const Callback<void()>& onChange) override;

 private:
  data::ISyncedCollectionService& _store;
  std::map<std::string, Event<>, std::less<>> _watchers;
  std::vector<data::MetaCollectionVersion> _lastRequested;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::devtools
