#pragma once

#include <string_view>

#include "core/dependency.h"

namespace corvane::data {

/// Names a synced collection and the type of its documents, for the queries of `ICloudSyncController`.
///
/// An area declares its own in its `model/*_collections.h`, and registers each in a .cpp of its own (see
/// collection_registry.h):
///
///     using GridsCache = data::Collection<GridInfo, "Grids">;
///     CORVANE_SYNCED_COLLECTION(GridsCache);
template <class T, Literal CollectionName>
struct Collection {
  using Document = T;
  static constexpr std::string_view Name = CollectionName.View();
};

}  // namespace corvane::data
