#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec.h"
#include "core/type_id.h"

namespace corvane::server {

/// The game's collections, read once from a folder of <Collection>.json files, each {"version": N, "documents": []}.
/// Some are synced to clients and the others are the backend's alone. Owned by the server, and never changed.
///
///   const auto& item = OrRefuse(content.Find("GameItems", &GSItem::ItemID, id), "invalid-itemID");
///   for (const auto& level : content.All<Shared<LevelRequirements>>("LevelRequirements")) ...   // with subtypes
class Content {
 public:
  struct Collection {
    int64_t Version = 0;
    JsonArray Documents;
  };

  /// Throws, naming the file, when one is malformed.
  explicit Content(const std::filesystem::path& folder);

  /// A collection without a file is empty, at version 0. The documents of a collection that no client syncs are let go
  /// once read as records, and read again from their file should they be asked for as they stand.
  [[nodiscard]] const Collection& Raw(std::string_view name) const;

  /// The documents as records, read at the first call. A `Shared` among them is still the content's: copy the record
  /// before changing it.
  template <class T>
  [[nodiscard]] const std::vector<T>& All(std::string_view name) const {
    return *static_cast<const std::vector<T>*>(
        Typed(name, TypeId::Of<T>(), [](const Json& json) -> std::shared_ptr<void> {
          return std::make_shared<std::vector<T>>(FromJson<std::vector<T>>(json));
        }));
  }

  /// A value worked out from the content at the first call, such as a table that would be slow to make each time.
  template <class T>
  [[nodiscard]] const T& Derived(std::string_view name, T (*make)(const Content&)) const {
    std::shared_ptr<void>& slot = _typed[{"derived " + std::string(name), TypeId::Of<T>()}];
    if (!slot) slot = std::make_shared<T>(make(*this));
    return *static_cast<const T*>(slot.get());
  }

  /// The first document that matches, or null.
  template <class T, class Predicate>
  [[nodiscard]] const T* FindIf(std::string_view name, Predicate matches) const {
    const auto& all = All<T>(name);
    const auto found = std::find_if(all.begin(), all.end(), matches);
    return found != all.end() ? &*found : nullptr;
  }

  /// The first document whose member has the value, or null.
  template <class T, class Member, class Value>
  [[nodiscard]] const T* Find(std::string_view name, Member T::* member, const Value& value) const {
    return FindIf<T>(name, [&](const T& document) { return std::invoke(member, document) == value; });
  }

 private:
  const void* Typed(std::string_view name, TypeId type, std::shared_ptr<void> (*read)(const Json&)) const;

  std::filesystem::path _folder;
  mutable std::map<std::string, Collection, std::less<>> _collections;
  /// The collections whose documents went once they were read as records.
  mutable std::set<std::string, std::less<>> _released;
  mutable std::map<std::pair<std::string, TypeId>, std::shared_ptr<void>> _typed;
};

}  // namespace corvane::server
