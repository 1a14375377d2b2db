/*
 * Puts a cache of live documents between one request and the database. The first use of an id
 * reads its text, and Find turns that into an object which later calls share. Changes and erasures
 * stay in memory until Commit compares, writes and deletes.
 */
#include "server/frame/documents.h"

#include <set>
#include <stdexcept>

namespace corvane::server {

Transaction::Transaction(Database& database) : _database(database) {
  _database.Begin();
}

Transaction::~Transaction() {
  _database.Rollback();
}

Transaction::Entry& Transaction::Load(const DocumentId& id) {
  const auto known = _entries.find(id);
  // A missing document is remembered as well, as an entry without Stored, so the database is asked
  // once for each id.
  return known != _entries.end() ? known->second : _entries[id] = {.Stored = _database.Read(id)};
}

void* Transaction::Find(const DocumentId& id, const Format& format, bool create) {
  Entry& entry = Load(id);
  if (entry.Value) {
    if (entry.Write != format.Write) throw std::logic_error("Two document types are named " + id.Kind);
    return entry.Value.get();
  }
  // After an erasure the old text no longer counts: Find gives null, or with `create` a fresh
  // document with default values.
  const bool stored = entry.Stored && !entry.Erased;
  if (!stored && !create) return nullptr;
  entry.Value = format.Read(stored ? ParseJson(*entry.Stored) : Json());
  entry.Write = format.Write;
  return entry.Value.get();
}

void Transaction::Erase(const DocumentId& id) {
  Entry& entry = Load(id);
  _erased.push_back(std::move(entry.Value));
  entry.Erased = true;
}

std::vector<std::string> Transaction::Keys(const std::string& kind, const std::string& scope) {
  const std::vector<std::string> stored = _database.Keys(kind, scope);
  std::set<std::string> keys(stored.begin(), stored.end());
  for (const auto& [id, entry] : _entries) {
    if (id.Kind != kind || id.Scope != scope) continue;
    // Value is tested before Erased, because a document erased and made again has both and does
    // exist.
    if (entry.Value) {
      keys.insert(id.Key);
    } else if (entry.Erased) {
      keys.erase(id.Key);
    }
  }
  return {keys.begin(), keys.end()};
}

std::vector<std::string> Transaction::FirstKeys(const std::string& kind, const std::string& scope, int count) {
  std::vector<std::string> keys = _database.FirstKeys(kind, scope, count);
  // Erased keys are not made up for, so fewer than `count` may come back even when more are
  // stored.
  std::erase_if(keys, [&](const std::string& key) {
    const auto entry = _entries.find({kind, scope, key});
    return entry != _entries.end() && entry->second.Erased;
  });
  return keys;
}

void Transaction::Commit() {
  for (const auto& [id, entry] : _entries) {
    if (entry.Value) {
      // Without a Stored text the comparison always differs, so a document that was merely made by
      // Get is saved too. One erased and remade with its old text needs no write, since its row
      // was never deleted.
      if (const std::string body = WriteJson(entry.Write(entry.Value.get())); body != entry.Stored)
        _database.Write(id, body);
    } else if (entry.Erased) {
      _database.Erase(id);
    }
  }
  _database.Commit();
}

}  // namespace corvane::server
