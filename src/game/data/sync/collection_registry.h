#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/codec.h"

namespace corvane::data {

/// What the store knows of a collection without knowing its area.
struct CollectionKind {
  std::string_view Name;
  /// Makes the record of one document. Throws JsonError.
  std::shared_ptr<void> (*ReadDocument)(const Json& json) = nullptr;

  template <class C>
  static CollectionKind Of() {
    return {C::Name, [](const Json& json) -> std::shared_ptr<void> {
              return FromJson<Shared<typename C::Document>>(json).Pointer();
            }};
  }
};

bool RegisterCollection(CollectionKind kind);
/// In the order of binding, whatever the order of linking.
const std::vector<CollectionKind>& RegisteredCollections();

}  // namespace corvane::data

/// Has the game sync and cache a `data::Collection`. In a .cpp file of the area that owns its documents.
#define CORVANE_SYNCED_COLLECTION(Alias)                   \
  [[maybe_unused]] static const bool Alias##IsRegistered = \
      ::corvane::data::RegisterCollection(::corvane::data::CollectionKind::Of<Alias>())
