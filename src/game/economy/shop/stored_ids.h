#pragma once

#include <set>
#include <string>

#include "platform/platform_fwd.h"

namespace corvane::economy {

using ProductIds = std::set<int>;

/// Product ids that are kept under one preference, as "3,7,12". The preferences outlive it.
class StoredIds {
 public:
  StoredIds(platform::Preferences& preferences, std::string key);

  bool Contains(int id) const { return _ids.contains(id); }
  /// Adds some, forgets all that are not visible, and saves. Returns whether the ids have changed.
  bool Add(const ProductIds& added, const ProductIds& visible);
  void Clear();

 private:
  platform::Preferences& _preferences;
  std::string _key;
  ProductIds _ids;
};

}  // namespace corvane::economy
