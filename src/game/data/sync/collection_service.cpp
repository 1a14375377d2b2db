#include "game/data/sync/collection_service.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/assets/resources.h"
#include "game/app/analytics/analytics_signals.h"

namespace corvane::data {
namespace {

constexpr Logger StoreLog("CollectionService: ");
constexpr std::string_view NamesList = "collections";

std::string CacheFileOf(std::string_view name) {
  return fmt::format("cache_{}.dat", name);
}

/// A whole collection in a file: a cache file, or under the second names a shipped default.
struct StoredCollection {
  std::vector<Json> Documents;
  std::optional<std::int64_t> Version;
  std::string Name;

  static void Describe(Fields<StoredCollection>& f) {
    f("_data", &StoredCollection::Documents).Alias("documents").Required();
    f("currentVersion", &StoredCollection::Version).Alias("version");
    f("name", &StoredCollection::Name);
  }
};

/// Whether the file's copy was put in force. What is held may be newer, as after a failed write, and then stays.
bool TakeIfNewer(SyncedCollection& collection, std::string_view fileText) {
  auto stored = FromJsonText<StoredCollection>(fileText);
  if (!stored.Name.empty() && stored.Name != collection.Name()) throw JsonError("name", "it is another collection");
  if (!stored.Version || *stored.Version <= collection.VersionOrNone()) return false;
  return collection.Update({.MetaCollection = std::string(collection.Name()),
                            .CurrentVersion = stored.Version,
                            .ForceSync = true,
                            .Docs = SyncDocs{.DocsAdded = std::move(stored.Documents)}});
}

}  // namespace

CollectionService::CollectionService(std::span<const CollectionKind> kinds, PersistentStorage storage,
                                     Encryptor encryptor, SignalBus& signalBus)
    : _collections(kinds.begin(), kinds.end()),
      _storage(std::move(storage)),
      _encryptor(std::move(encryptor)),
      _signalBus(signalBus) {}

void CollectionService::Initialize() {
  LoadSavedCollectionsNames();
  for (SyncedCollection& collection : _collections) {
    TakeCacheFile(collection);
    TakeShippedDefault(collection);
  }
  _isInitialized = true;
}

void CollectionService::LoadSavedCollectionsNames() {
  _savedCollectionsNames.clear();
  for (const SyncedCollection& collection : _collections) _savedCollectionsNames.emplace_back(collection.Name());
  try {
    const auto text = _storage.Read(CacheFileOf(NamesList));
    if (!text) return;
    for (const auto& name : FromJsonText<std::vector<std::string>>(_encryptor.DecryptString(*text))) {
      if (!Find(name)) StoreLog.Error("Removing collection that doesn't exist in app CS installer.");
    }
  } catch (const std::runtime_error& error) {
    Report("LSCN", error.what());
  }
}

const SyncedCollection* CollectionService::GetCollection(std::string_view name) const {
  const auto found = std::ranges::find(_collections, name, &SyncedCollection::Name);
  return found == _collections.end() ? nullptr : &*found;
}

SyncedCollection* CollectionService::Find(std::string_view name) {
  return const_cast<SyncedCollection*>(GetCollection(name));
}

std::vector<MetaCollectionVersion> CollectionService::GetVersions() const {
  std::vector<MetaCollectionVersion> versions;
  for (const SyncedCollection& collection : _collections) {
    const std::int64_t version = collection.VersionOrNone();
    versions.push_back({std::string(collection.Name()), version, version == MetaCollectionVersion::NoVersion});
  }
  return versions;
}

void CollectionService::Load(std::string_view name) {
  SyncedCollection* collection = Find(name);
  if (!collection) return;
  const auto before = collection->CurrentVersion();
  TakeCacheFile(*collection);
  if (!collection->CurrentVersion()) TakeShippedDefault(*collection);
  if (_isInitialized && collection->CurrentVersion() != before) OnCollectionChanged(std::string(name));
}

void CollectionService::TakeCacheFile(SyncedCollection& collection) {
  const std::string file = CacheFileOf(collection.Name());
  try {
    if (const auto text = _storage.Read(file)) TakeIfNewer(collection, *text);
  } catch (const std::runtime_error& error) {
    Report("LFPA CSCDSF", fmt::format("{} : {}", collection.Name(), error.what()));
    // The shipped default and the next sync make up for it, so the player is not troubled.
    StoreLog.Warning("{} is damaged ({}); it is deleted and synced anew", _storage.PathOf(file).string(), error.what());
    _storage.Delete(file);
  }
}

void CollectionService::TakeShippedDefault(SyncedCollection& collection) {
  const std::string_view name = collection.Name();
  try {
    if (const auto text = engine::Resources::Read(fmt::format("collections/{}.json", name))) {
      if (TakeIfNewer(collection, *text)) Save(collection);
    } else if (!collection.CurrentVersion()) {
      Report("meta_missing_streaming", fmt::format("{}:no such file", name));
      StoreLog.Error("{} collection is null in streaming", name);
    }
  } catch (const std::runtime_error& error) {
    Report("LFSA", fmt::format("{} : {}", name, error.what()));
    StoreLog.Error("The shipped default of {} cannot be read: {}", name, error.what());
  }
}

void CollectionService::Save(const SyncedCollection& collection) const {
  if (collection.CurrentVersion()) _storage.Write(CacheFileOf(collection.Name()), collection.Serialize());
}

bool CollectionService::Update(const SyncStatus& status) {
  const std::string& name = status.MetaCollection;
  SyncedCollection* collection = Find(name);
  if (!collection) {
    Log::Error("{}", name);
    return true;
  }
  try {
    if (!collection->Update(status)) return true;
  } catch (const JsonError& error) {
    StoreLog.Error("A document of {} cannot be read: {}", name, error.what());
    Report(name, error.what());
    return false;
  }
  Save(*collection);
  if (_isInitialized) OnCollectionChanged(name);
  return true;
}

void CollectionService::Delete(std::string_view name) {
  const std::string file = CacheFileOf(name);
  std::erase_if(_collections, [&](const SyncedCollection& collection) { return collection.Name() == name; });
  // `name` may be a view of the entry that goes here.
  if (std::erase(_savedCollectionsNames, std::string(name)) > 0) {
    _storage.Write(CacheFileOf(NamesList), _encryptor.EncryptString(ToJsonText(_savedCollectionsNames)));
  }
  _storage.Delete(file);
}

void CollectionService::ResetCache() {
  _isInitialized = false;
  while (!_savedCollectionsNames.empty()) Delete(_savedCollectionsNames.back());
}

void CollectionService::Report(std::string code, std::string message) const {
  _signalBus.Fire(app::ReportAnalyticsClientErrorSignal{std::move(code), std::move(message)});
}

}  // namespace corvane::data
