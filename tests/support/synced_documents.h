#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec.h"
#include "core/event.h"
#include "core/object.h"
#include "game/data/sync/i_cloud_sync_controller.h"

namespace corvane::test {

/// Collections that hold what a test puts there, at version 1, and never ask the backend for anything.
class SyncedDocuments : public Object, public data::ICloudSyncController {
 public:
  /// Replaces the collection's documents with those of the JSON array, and tells its watchers.
  template <class C>
  void Put(std::string_view documents) {
    auto& records = _documents[std::string(C::Name)];
    records.clear();
    for (const auto& document : FromJsonText<std::vector<DocumentOf<C>>>(documents))
      records.push_back(document.Pointer());
    _watchers[std::string(C::Name)]();
  }

  /// Adds a document after the collection's others, quietly.
  void AddDocument(const std::string& collection, std::shared_ptr<void> document) {
    _documents[collection].push_back(std::move(document));
  }

  bool Initialized = true;
  bool IsInitialized() const override { return Initialized; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override { return Async<bool>::Completed(true); }
  void Sync(std::string_view) override {}
  void Sync(std::vector<data::MetaCollectionVersion>) override {}
  Async<> SyncLogList(data::MetaList) override { return {}; }

 private:
  std::int64_t VersionOf(std::string_view) const override { return 1; }
  std::span<const std::shared_ptr<void>> RecordsOf(std::string_view name) const override {
    const auto found = _documents.find(name);
    return found == _documents.end() ? std::span<const std::shared_ptr<void>>() : found->second;
  }
  void OnQueryMissed(std::string_view) override {}
  void Watch(std::string_view name, Callback<void()> onChange) override { _watchers[std::string(name)] += onChange; }
  void Unwatch(std::string_view name, const Callback<void()>& onChange) override {
    _watchers[std::string(name)] -= onChange;
  }

  std::map<std::string, std::vector<std::shared_ptr<void>>, std::less<>> _documents;
  std::map<std::string, Event<>> _watchers;
};

}  // namespace corvane::test
