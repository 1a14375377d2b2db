#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/shared.h"
#include "game/app/i_gs_initialize.h"
#include "game/data/model/collection.h"
#include "game/data/model/sync_status.h"

namespace corvane::data {

/// How features read the synced collections, which each area names in its `*_collections.h`.
///
///     Shared<GridInfo> grid = sync.QueryCache<GridsCache>([&](const GridInfo& info) { return info.Id == id; });
///     sync.AddWatcher<GridsCache>({this, &Formation::OnGridsChanged});
///
/// Documents are shared with every other reader: do not change them. A sync replaces a document, so one that is kept
/// goes stale. A collection that was never synced answers nothing.
class ICloudSyncController : public app::IGSInitialize {
 public:
  template <class C>
  using DocumentOf = Shared<typename C::Document>;

  /// -1 when it has none.
  template <class C>
  std::int64_t GetVersion() const {
    return VersionOf(C::Name);
  }

  /// The first match. A miss makes the client ask the backend for the collection again.
  template <class C, class Predicate>
  DocumentOf<C> QueryCache(Predicate matches) {
    for (const auto& record : RecordsOf(C::Name)) {
      if (auto document = Typed<C>(record); matches(*document)) return document;
    }
    if (GetVersion<C>() != MetaCollectionVersion::NoVersion) OnQueryMissed(C::Name);
    return nullptr;
  }

  /// Every match, in stored order. A miss in a collection that has documents asks the backend again.
  template <class C, class Predicate>
  std::vector<DocumentOf<C>> QueryCacheWhere(Predicate matches) {
    const auto records = RecordsOf(C::Name);
    std::vector<DocumentOf<C>> found;
    for (const auto& record : records) {
      if (auto document = Typed<C>(record); matches(*document)) found.push_back(std::move(document));
    }
    if (found.empty() && !records.empty()) OnQueryMissed(C::Name);
    return found;
  }

  /// Every document. Never asks the backend, so it suits a search that may well find nothing.
  template <class C>
  std::vector<DocumentOf<C>> QueryAll() {
    return QueryCacheWhere<C>([](const auto&) { return true; });
  }

  /// Called after each change of the collection, except those of the account load. Adding twice adds once.
  template <class C>
  void AddWatcher(Callback<void()> onChange) {
    Watch(C::Name, std::move(onChange));
  }
  template <class C>
  void RemoveWatcher(const Callback<void()>& onChange) {
    Unwatch(C::Name, onChange);
  }

  /// Asks the backend for the changes, without waiting.
  virtual void Sync(std::string_view metaCollection) = 0;
  virtual void Sync(std::vector<MetaCollectionVersion> metaCollections) = 0;
  /// Asks for every collection whose version differs from the one that the backend has announced.
  virtual Async<> SyncLogList(MetaList metaList) = 0;

 protected:
  virtual std::int64_t VersionOf(std::string_view name) const = 0;
  virtual std::span<const std::shared_ptr<void>> RecordsOf(std::string_view name) const = 0;
  virtual void OnQueryMissed(std::string_view name) = 0;
  virtual void Watch(std::string_view name, Callback<void()> onChange) = 0;
  virtual void Unwatch(std::string_view name, const Callback<void()>& onChange) = 0;

 private:
  template <class C>
  static DocumentOf<C> Typed(const std::shared_ptr<void>& record) {
    return DocumentOf<C>(std::static_pointer_cast<typename C::Document>(record));
  }
};

/// Fired by the item catalogue when one of the collections that it is built from has changed.
struct CloudSyncGameItemCollectionChanged {};

}  // namespace corvane::data
