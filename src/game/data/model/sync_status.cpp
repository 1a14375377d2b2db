/*
 * Binds the members of sync requests and answers to their JSON keys. The error codes sit one level
 * deeper than the rest: `errorLogs` is an object, and its `errors` is the list that `Codes` holds.
 */
#include "game/data/model/sync_status.h"

#include "core/fields.h"

namespace corvane::data {

void MetaCollectionVersion::Describe(Fields<MetaCollectionVersion>& f) {
  f("collectionName", &MetaCollectionVersion::CollectionName).OmitEmpty();
  f("localVersion", &MetaCollectionVersion::LocalVersion);
  f("forceSync", &MetaCollectionVersion::ForceSync);
}

void SyncDocs::Describe(Fields<SyncDocs>& f) {
  f("docsUpdated", &SyncDocs::DocsUpdated);
  f("docsAdded", &SyncDocs::DocsAdded);
  f("docsDeleted", &SyncDocs::DocsDeleted);
}

void SyncStatus::Errors::Describe(Fields<Errors>& f) {
  f("errors", &Errors::Codes);
}

void SyncStatus::Describe(Fields<SyncStatus>& f) {
  f("metaCollection", &SyncStatus::MetaCollection);
  f("currentVersion", &SyncStatus::CurrentVersion);
  f("forceSync", &SyncStatus::ForceSync);
  // Here an absent object and an empty list of codes remain two different states.
  f("errorLogs", &SyncStatus::ErrorLogs).ReadOnly();
  f("docs", &SyncStatus::Docs);
}

}  // namespace corvane::data
