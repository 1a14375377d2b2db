#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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

  /// A collection without a file is empty, at version 0. The documents are made at each call: those that clients sync
  /// from the text kept of them, the others from their file, since the backend reads those as records.
  [[nodiscard]] Collection Raw(std::string_view name) const;
  /// Without reading the documents.
  [[nodiscard]] int64_t VersionOf(std::string_view name) const;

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

  struct Held {
    int64_t Version = 0;
    /// The file as it was read, for a collection that is sent as it stands; empty for the others. As text it takes a
    /// fraction of the room of its documents.
    std::string Text;
  };

  std::filesystem::path _folder;
  std::map<std::string, Held, std::less<>> _collections;
  mutable std::map<std::pair<std::string, TypeId>, std::shared_ptr<void>> _typed;
};

}  // namespace corvane::server
