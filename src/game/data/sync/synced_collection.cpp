/*
 * Applies sync statuses to a collection and writes it out as cache text. Two parallel vectors hold
 * the state: `_sources` has each document's id and text, `_records` the object read from it, and
 * the same index must mean the same document in both. `Update` does its work on a copy and moves
 * it into place at the end.
 */
#include "game/data/sync/synced_collection.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "core/log.h"
#include "core/text.h"
#include "game/data/model/sync_type.h"
#include "game/data/sync/type_names.h"

namespace corvane::data {
namespace {

constexpr Logger CollectionLog("SyncedCollection: ");

// The id is what pairs a received document with a held one, so a missing or empty id throws
// instead of being stored.
std::string OidOf(const Json& document) {
  const auto id = FromJson<ISyncType>(document)._id;
  if (!id || id->Oid.empty()) throw JsonError("_id", "a document has no id");
  return id->Oid;
}

}  // namespace

bool SyncedCollection::Update(const SyncStatus& status) {
  if (status.MetaCollection != Name()) return false;
  const bool isForced = status.ForceSync.value_or(false);
  // With version 5 held, a status at 5 is dropped and one at 6 goes on. Force skips this test, so
  // even version 3 would be taken.
  if (!isForced && status.CurrentVersion && *status.CurrentVersion <= VersionOrNone()) return false;

  if (isForced) CollectionLog.Info("Update force sync clear");
  // A forced status starts from an empty collection, so documents that it doesn't bring are gone.
  // Any JsonError below leaves `*this` untouched, because only `next` has been altered.
  SyncedCollection next = isForced ? SyncedCollection(_kind) : *this;
  // A newer version counts as a change even when it brings no documents.
  bool changed = status.CurrentVersion != _currentVersion || isForced;
  if (const auto& docs = status.Docs) {
    next.Upsert(docs->DocsAdded);
    next.Upsert(docs->DocsUpdated);
    next.Remove(docs->DocsDeleted);
    changed = changed || !docs->DocsAdded.empty() || !docs->DocsUpdated.empty() || !docs->DocsDeleted.empty();
  }
  next._currentVersion = status.CurrentVersion;
  *this = std::move(next);
  return changed;
}

void SyncedCollection::Upsert(const std::vector<Json>& documents) {
  std::unordered_map<std::string, std::size_t> places;
  // Maps each id to its index; the map's size before each insertion is that index, as ids are
  // unique here.
  for (const Source& source : _sources) places.emplace(source.Oid, places.size());

  for (const Json& document : documents) {
    // A known id keeps its place and is overwritten there. A new one gets the next index: with
    // three held, it goes to 3. An id repeated within the batch ends with its last document.
    const auto [place, isNew] = places.emplace(OidOf(document), _sources.size());
    if (isNew) {
      _sources.emplace_back();
      _records.emplace_back();
    }
    _sources[place->second] = {place->first, WriteJson(document)};
    _records[place->second] = _kind.ReadDocument(document);
  }
}

std::vector<std::shared_ptr<void>> SyncedCollection::ReadRecordsAgain() const {
  std::vector<std::shared_ptr<void>> records;
  records.reserve(_sources.size());
  for (const Source& source : _sources) records.push_back(_kind.ReadDocument(ParseJson(source.Text)));
  return records;
}

void SyncedCollection::Remove(const std::vector<std::string>& oids) {
  for (const std::string& oid : oids) {
    const auto source = std::ranges::find(_sources, oid, &Source::Oid);
    if (source == _sources.end()) continue;
    // The record goes first, since its index is worked out from `source`, which the erase below
    // invalidates.
    _records.erase(_records.begin() + (source - _sources.begin()));
    _sources.erase(source);
  }
}

bool SyncedCollection::Compare(const SyncedCollection& other) const {
  if (other._sources.size() != _sources.size()) return false;
  // Equal sizes and unique ids make this one-way search enough. Order doesn't matter.
  return std::ranges::all_of(_sources, [&](const Source& source) {
    const auto partner = std::ranges::find(other._sources, source.Oid, &Source::Oid);
    return partner != other._sources.end() && EqualsIgnoreCase(partner->Text, source.Text);
  });
}

std::string SyncedCollection::Serialize() const {
  const std::string name(Name());
  const std::string documentType = fmt::format("Document:{}", name);
  std::string documents;
  for (const Source& source : _sources) {
    if (!documents.empty()) documents += ',';
    documents += WriteJson(TypeNames::Typed(ParseJson(source.Text), documentType));
  }
  std::string text =
      fmt::format(R"({{"$type":{},"name":{})", ToJsonText(fmt::format("Collection:{}", name)), ToJsonText(name));
  // A member without a value is left out.
  if (_currentVersion) text += fmt::format(R"(,"currentVersion":{})", *_currentVersion);
  return text + fmt::format(R"(,"_data":{{"$type":{},"$values":[{}]}}}})",
                            ToJsonText(fmt::format("Documents:{}", name)), documents);
}

}  // namespace corvane::data
