#pragma once

#include <map>
#include <string>

#include "core/event.h"
#include "game/data/sync/i_cloud_sync_controller.h"

namespace corvane::data {

class ISyncedCollectionService;

/// What every cloud-sync controller shares: queries are answered from the collections held on the device, a miss asks
/// for its collection again, and watchers are kept by collection.
class HeldCollectionsSync : public ICloudSyncController {
 protected:
  explicit HeldCollectionsSync(ISyncedCollectionService& collectionService) : _collectionService(collectionService) {}

  std::int64_t VersionOf(std::string_view name) const override;
  std::span<const std::shared_ptr<void>> RecordsOf(std::string_view name) const override;
  void OnQueryMissed(std::string_view name) override;
  void Watch(std::string_view name, Callback<void()> onChange) override;
  void Unwatch(std::string_view name, const Callback<void()>& onChange) override;
  /// Runs the watchers of a collection that has changed.
  void NotifyWatchers(std::string_view name);

  ISyncedCollectionService& _collectionService;

 private:
  std::map<std::string, Event<>, std::less<>> _watchers;
};

}  // namespace corvane::data
