/*
 * Holds the synced collections in memory and keeps a copy of them on disk. `Initialize` fills them
 * from cache files, falls back on the files shipped with the game, and then takes shipped copies
 * whose version is higher. Later changes come in through `Update`, which writes the cache and
 * tells the listeners. Until `Initialize` is done, saves are only queued by name and then written
 * together. A collection file that cannot be parsed is logged and reported, and loading goes on
 * without it.
 */
#include "game/data/sync/collection_service.h"

#include <algorithm>
#include <utility>

#include <boost/json.hpp>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/assets/resources.h"
#include "game/app/analytics/analytics_signals.h"
#include "game/data/sync/type_names.h"

namespace corvane::data {
namespace {

constexpr Logger StoreLog("CollectionService: ");
constexpr std::string_view NamesList = "collections";
constexpr std::string_view ShippedFolder = "defaults/";

bool Contains(const std::vector<std::string>& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

std::string CacheFileOf(std::string_view name) {
  // `GameItems` is cached in `cache_GameItems.dat`. The list of names uses the same scheme, as
  // `cache_collections.dat`, so a collection called `collections` would share its file.
  return fmt::format("cache_{}.dat", name);
}

std::string ShippedFileOf(std::string_view name) {
  return fmt::format("{}{}.dat", ShippedFolder, name);
}

std::string CollectionType(std::string_view name) {
  // A file of `GameItems` has to carry `Collection:GameItems` at its root, `Documents:GameItems`
  // at `_data` and `Document:GameItems` at each document, or reading throws.
  return fmt::format("Collection:{}", name);
}

std::string DocumentsType(std::string_view name) {
  return fmt::format("Documents:{}", name);
}

std::string DocumentType(std::string_view name) {
  return fmt::format("Document:{}", name);
}

const JsonObject& ObjectAt(const Json& value, const std::string& path) {
  if (!value.is_object()) throw JsonError(path, "expected an object");
  return value.get_object();
}

std::string TypeOf(const JsonObject& object, const std::string& path) {
  const Json* type = FindMember(object, "$type");
  if (type == nullptr || !type->is_string()) throw JsonError(path + ".$type", "it names no type");
  return std::string(type->get_string());
}

void RequireType(const JsonObject& object, const std::string& path, const std::string& expected) {
  if (const std::string type = TypeOf(object, path); type != expected)
    throw JsonError(path + ".$type", fmt::format("{} is not {}", type, expected));
}

/// The documents of earlier builds' files, a plain list.
struct EarlierForm {
  std::vector<Json> Documents;
  std::optional<std::int64_t> Version;
  std::string Name;

  static void Describe(Fields<EarlierForm>& f) {
    f("_data", &EarlierForm::Documents).Required();
    f("currentVersion", &EarlierForm::Version);
    f("name", &EarlierForm::Name);
  }
};

}  // namespace

/// A collection as a file holds it.
struct CollectionService::Copy {
  SyncedCollection Collection;
  // Makes `Load` write the file again in the present form.
  bool IsEarlierForm = false;

  /// Throws JsonError.
  static Copy Read(const CollectionKind& kind, std::string_view text) {
    const Json value = ParseJson(text);
    const std::string name(kind.Name);
    std::vector<Json> documents;
    std::optional<std::int64_t> version;
    std::string ownName;
    const JsonObject& object = ObjectAt(value, "");
    // The missing `$type` at the root is all that tells the earlier form from the present one.
    const bool isEarlierForm = FindMember(object, "$type") == nullptr;
    if (isEarlierForm) {
      auto earlier = FromJson<EarlierForm>(value);
      documents = std::move(earlier.Documents);
      version = earlier.Version;
      ownName = std::move(earlier.Name);
    } else {
      RequireType(object, "", CollectionType(name));
      const Json* data = FindMember(object, "_data");
      if (data == nullptr) throw JsonError("_data", "it is missing");
      const JsonObject& list = ObjectAt(*data, "_data");
      RequireType(list, "_data", DocumentsType(name));
      const Json* values = FindMember(list, "$values");
      if (values == nullptr || !values->is_array()) throw JsonError("_data.$values", "expected a list");
      for (std::size_t index = 0; index < values->get_array().size(); ++index) {
        const std::string path = fmt::format("_data.$values[{}]", index);
        const JsonObject& document = ObjectAt(values->get_array()[index], path);
        RequireType(document, path, DocumentType(name));
        documents.push_back(TypeNames::Untyped(document));
      }
      // A null version reads as none, and `Load` turns such a copy down.
      if (const Json* current = FindMember(object, "currentVersion"); current != nullptr && !current->is_null())
        version = FromJson<std::int64_t>(*current);
      if (const Json* own = FindMember(object, "name")) ownName = FromJson<std::string>(*own);
    }
    // A file without a name is accepted; a different name means that the content belongs to
    // another collection.
    if (!ownName.empty() && ownName != name) throw JsonError("name", "it is another collection");

    SyncedCollection collection(kind);
    // A file is loaded as if it were a forced sync in which all documents are added, so its
    // documents go through the same `Update` as those from the backend.
    collection.Update({.MetaCollection = name,
                       .CurrentVersion = version,
                       .ForceSync = true,
                       .Docs = SyncDocs{.DocsAdded = std::move(documents)}});
    return {std::move(collection), isEarlierForm};
  }
};

CollectionService::CollectionService(std::span<const CollectionKind> kinds, PersistentStorage storage,
                                     Encryptor encryptor, SignalBus& signalBus)
    : _collections(kinds.begin(), kinds.end()),
      _storage(std::move(storage)),
      _encryptor(std::move(encryptor)),
      _signalBus(signalBus) {}

void CollectionService::Initialize() {
  // Cleared first, so that the saves made by `Load` and by the comparison with the shipped
  // versions go to the queue.
  _isInitialized = false;
  LoadSavedCollectionsNames();
  // Walks a copy, because the loop erases from the list itself.
  for (const std::string& name : std::vector(_savedCollectionsNames)) {
    if (!Find(name)) {
      std::erase(_savedCollectionsNames, name);
      StoreLog.Error("Removing collection that doesn't exist in app CS installer.");
      continue;
    }
    Load(name);
  }
  // Runs after the caches are loaded, since it compares their versions with the shipped ones.
  UpdatePersistentFromStreaming(LoadVersionInfoFromStreamingAssets());
  _isInitialized = true;
  if (!_stackToSave.empty()) SaveCollectionBulk();
}

void CollectionService::LoadSavedCollectionsNames() {
  std::vector<std::string> names;
  // Every bound collection goes in, whether or not the saved list has it, so that a first run or
  // an unreadable list still loads them all.
  for (const SyncedCollection& collection : _collections) names.emplace_back(collection.Name());
  try {
    if (const auto text = _storage.Read(CacheFileOf(NamesList))) {
      // Earlier builds wrote a plain list.
      const Json list = TypeNames::Untyped(ParseJson(_encryptor.DecryptString(*text)));
      std::ranges::move(FromJson<std::vector<std::string>>(list), std::back_inserter(names));
    }
  } catch (const std::runtime_error& error) {
    Report("LSCN", error.what());
  }
  _savedCollectionsNames.clear();
  for (std::string& name : names) {
    if (!Contains(_savedCollectionsNames, name)) _savedCollectionsNames.push_back(std::move(name));
  }
}

const SyncedCollection* CollectionService::GetCollection(std::string_view name) const {
  // The pointer looks into `_collections`: it must not be kept across a `Delete`, and a `Load`
  // replaces what it points at.
  const auto found = std::ranges::find(_collections, name, &SyncedCollection::Name);
  return found == _collections.end() ? nullptr : &*found;
}

SyncedCollection* CollectionService::Find(std::string_view name) {
  // One search serves both kinds of access; the cast gives back what this non-const method has
  // anyway.
  return const_cast<SyncedCollection*>(GetCollection(name));
}

std::vector<MetaCollectionVersion> CollectionService::GetVersions() const {
  std::vector<MetaCollectionVersion> versions;
  for (const SyncedCollection& collection : _collections) {
    const std::int64_t version = collection.VersionOrNone();
    // A collection at version 12 gives 12 and no force; one without a version gives -1 and is
    // forced.
    versions.push_back({std::string(collection.Name()), version, version == MetaCollectionVersion::NoVersion});
  }
  return versions;
}

void CollectionService::Load(std::string_view name) {
  SyncedCollection* bound = name.empty() ? nullptr : Find(name);
  if (!bound) return;
  std::optional<Copy> copy = LoadFromPersistentAssets(*bound);
  // True when the cache gave nothing, even if no shipped copy turns up either; the check below
  // covers that case.
  const bool isShipped = !copy;
  if (isShipped) copy = LoadFromStreamingAssets(*bound);
  // A copy without a version is no better than nothing.
  if (!copy || !copy->Collection.CurrentVersion()) return;
  *bound = std::move(copy->Collection);
  // A shipped copy is saved to give the next run a cache, an earlier form to replace the old file.
  // A normal cached copy is not written back.
  if (isShipped || copy->IsEarlierForm) SaveCollection(*bound);
}

std::optional<CollectionService::Copy> CollectionService::LoadFromPersistentAssets(const SyncedCollection& bound) {
  const std::string file = CacheFileOf(bound.Name());
  if (!_storage.Exists(file)) {
    Log::Info("{} collection is null in persistent", bound.Name());
    return std::nullopt;
  }
  try {
    const auto text = _storage.Read(file);
    // The file can vanish between the check and the read.
    if (!text) return std::nullopt;
    try {
      return Copy::Read(bound.Kind(), *text);
    } catch (const JsonError& error) {
      // Logs the path inside the JSON, which the outer handler cannot see from a `runtime_error`.
      // The rethrow then takes the error there, where the file is deleted.
      OnError(error, bound.Name());
      throw;
    }
  } catch (const std::runtime_error& error) {
    // Also a file that cannot be read at all: the shipped default and the next sync make up for it.
    Report("LFPA CSCDSF", fmt::format("{} : {}", bound.Name(), error.what()));
    StoreLog.Error("deleting {}", _storage.PathOf(file).string());
    // Without this, each later load would fail on the same file before it reached the shipped one.
    _storage.Delete(file);
    return std::nullopt;
  }
}

std::optional<CollectionService::Copy> CollectionService::LoadFromStreamingAssets(const SyncedCollection& bound) {
  const std::string_view name = bound.Name();
  const std::string file = ShippedFileOf(name);
  const auto text = engine::Resources::Read(file);
  if (!text) {
    Report("meta_missing_streaming", fmt::format("{}:no such file", name));
    StoreLog.Error("{} collection is null in streaming", name);
    return std::nullopt;
  }
  try {
    return Copy::Read(bound.Kind(), *text);
  } catch (const JsonError& error) {
    OnError(error, name);
    // The game's own files are not the store's to delete: a damaged one stays, and the sync fills the collection.
    Report("LFSA", fmt::format("{} : {}", name, error.what()));
    return std::nullopt;
  }
}

std::vector<std::pair<std::string, std::int64_t>> CollectionService::LoadVersionInfoFromStreamingAssets() {
  const auto text = engine::Resources::Read(fmt::format("{}versions.dat", ShippedFolder));
  if (!text) {
    Log::Info("File missing : versions.dat");
    // An empty list leaves the loaded collections as they are, since the comparison walks its
    // entries.
    return {};
  }
  try {
    std::vector<std::pair<std::string, std::int64_t>> versions;
    for (const auto& [name, version] : ObjectAt(ParseJson(*text), "")) {
      versions.emplace_back(name, FromJson<std::int64_t>(version));
    }
    return versions;
  } catch (const JsonError& error) {
    OnError(error, "versions.dat");
    Report("LVIFSA", error.what());
    return {};
  }
}

void CollectionService::UpdatePersistentFromStreaming(
    const std::vector<std::pair<std::string, std::int64_t>>& versions) {
  for (const auto& [name, shipped] : versions) {
    SyncedCollection* bound = Find(name);
    if (!bound) {
      StoreLog.Error("Couldn't find {} in _collections.", name);
      continue;
    }
    // With 12 shipped, a held 12 or 13 stays and 11 is replaced. A collection without a version
    // counts as -1, so a shipped 0 is enough to replace it.
    if (bound->VersionOrNone() >= shipped) continue;
    if (std::optional<Copy> copy = LoadFromStreamingAssets(*bound)) {
      *bound = std::move(copy->Collection);
      SaveCollection(*bound);
    }
  }
}

void CollectionService::Save(std::string_view name) {
  if (const SyncedCollection* collection = GetCollection(name)) SaveCollection(*collection);
}

void CollectionService::SaveCollection(const SyncedCollection& collection) {
  // `Load` would refuse a copy without a version, so none is written.
  if (!collection.CurrentVersion()) return;
  if (!_isInitialized) {
    // Queues the name, not the content. If a cache in the earlier form at version 3 is queued by
    // `Load` and then replaced by a shipped version 5, the name is queued twice and both writes
    // hold version 5.
    _stackToSave.emplace_back(collection.Name());
    return;
  }
  _storage.Write(CacheFileOf(collection.Name()), collection.Serialize());
  if (Contains(_savedCollectionsNames, collection.Name())) return;
  _savedCollectionsNames.emplace_back(collection.Name());
  SaveSavedCollectionsNames();
}

void CollectionService::SaveCollectionBulk() {
  bool addedAName = false;
  while (!_stackToSave.empty()) {
    const std::string name = std::move(_stackToSave.back());
    _stackToSave.pop_back();
    const SyncedCollection* collection = GetCollection(name);
    // Looked up again, as the collection may have been deleted since it was queued.
    if (!collection || !collection->CurrentVersion()) continue;
    _storage.Write(CacheFileOf(name), collection->Serialize());
    if (Contains(_savedCollectionsNames, name)) continue;
    _savedCollectionsNames.push_back(name);
    addedAName = true;
  }
  // The list of names is written once for the whole batch, not once for each new name.
  if (addedAName) SaveSavedCollectionsNames();
}

void CollectionService::SaveSavedCollectionsNames() const {
  std::vector<std::string> distinct;
  for (const std::string& name : _savedCollectionsNames) {
    if (!Contains(distinct, name)) distinct.push_back(name);
  }
  _storage.Write(CacheFileOf(NamesList),
                 _encryptor.EncryptString(WriteJson(TypeNames::Typed(ToJson(distinct), "Names"))));
}

bool CollectionService::Update(const SyncStatus& status) {
  const std::string& name = status.MetaCollection;
  SyncedCollection* collection = Find(name);
  if (!collection) {
    Log::Error("{}", name);
    // An unknown name counts as handled: `false` would make the caller ask for it again, with the
    // same result.
    return true;
  }
  try {
    // `false` here is no failure: the status calls for neither a save nor an event.
    if (!collection->Update(status)) return true;
  } catch (const JsonError& error) {
    OnError(error, name);
    // Tells the caller that the documents could not be read, which leads to a forced retry.
    return false;
  }
  Save(name);
  if (_isInitialized) {
    OnCollectionChanged(name);
  } else if (OnCollectionChanged.HasListeners()) {
    Log::Info("{} was updated but no changed event invoked.", name);
  }
  return true;
}

void CollectionService::Delete(std::string_view name) {
  // Copied first, because `name` may be a view into the very collection or list entry that is
  // erased below.
  const std::string owned(name);
  // The collection leaves memory too, so later calls with this name no longer find it.
  std::erase_if(_collections, [&](const SyncedCollection& collection) { return collection.Name() == owned; });
  if (std::erase(_savedCollectionsNames, owned) > 0) SaveSavedCollectionsNames();
  if (_storage.Exists(CacheFileOf(owned))) _storage.Delete(CacheFileOf(owned));
}

void CollectionService::ResetCache() {
  // From here on saves are queued again, until the next `Initialize`. The loop needs a copy of the
  // names, as `Delete` erases from the list.
  _isInitialized = false;
  for (const std::string& name : std::vector(_savedCollectionsNames)) Delete(name);
}

void CollectionService::OnError(const JsonError& error, std::string_view object) const {
  StoreLog.Error("Context Error: {}", error.what());
  StoreLog.Error("Context Path: {}", error.Path());
  StoreLog.Error("Context Handled? False");
  StoreLog.Error("Context Object: {}", object);
  // Sends an analytics event of its own, so a damaged cache file gives two: this one under the
  // collection's name, and one from the handler that deletes the file.
  Report(std::string(object), error.what());
}

void CollectionService::Report(std::string code, std::string message) const {
  _signalBus.Fire(app::ReportAnalyticsClientErrorSignal{std::move(code), std::move(message)});
}

}  // namespace corvane::data
