/*
 * Keeps a set of product ids in memory and writes it as comma-separated text under one preference
 * key.
 */
#include "game/economy/shop/stored_ids.h"

#include <fmt/format.h>

#include "core/text.h"
#include "platform/preferences.h"

namespace corvane::economy {

StoredIds::StoredIds(platform::Preferences& preferences, std::string key)
    : _preferences(preferences), _key(std::move(key)) {
  for (const std::string& text : Split(_preferences.GetString(_key), ',')) {
    if (const auto id = ParseInt(text)) _ids.insert(*id);
  }
}

bool StoredIds::Add(const ProductIds& added, const ProductIds& visible) {
  const ProductIds before = _ids;
  _ids.insert(added.begin(), added.end());
  // Pruning after the insert drops added ids that are not visible too: {3, 7} plus {9}, with {7,
  // 12} visible, leaves {7}.
  std::erase_if(_ids, [&](int id) { return !visible.contains(id); });
  _preferences.SetString(_key, fmt::to_string(fmt::join(_ids, ",")));
  return _ids != before;
}

void StoredIds::Clear() {
  _ids.clear();
  _preferences.DeleteKey(_key);
}

}  // namespace corvane::economy
