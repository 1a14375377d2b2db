#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "game/data/assets/local_database.h"

namespace corvane::data {

/// Look-ups in the local database: `database.Lookup<AudioMeta>(12)`, `database.Lookup<StatImageMeta>("speed")`.
class IDatabaseController {
 public:
  virtual ~IDatabaseController() = default;

  /// The first entry with that key.
  template <class T, class Key>
  std::optional<T> Lookup(const Key& id) const {
    for (const T& entry : Database().GetCollection<T>()) {
      if (entry.Id == id) return entry;
    }
    return std::nullopt;
  }

  /// Every entry with one of the keys, in the table's order.
  template <class T>
  std::vector<T> LookupAll(std::span<const int> ids) const {
    std::vector<T> entries = Database().GetCollection<T>();
    std::erase_if(entries, [&](const T& entry) { return std::ranges::find(ids, entry.Id) == ids.end(); });
    return entries;
  }

 protected:
  virtual const LocalDatabase& Database() const = 0;
};

}  // namespace corvane::data
