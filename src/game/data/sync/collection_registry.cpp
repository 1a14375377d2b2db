#include "game/data/sync/collection_registry.h"

#include <algorithm>

namespace corvane::data {
namespace {

std::vector<CollectionKind>& Kinds() {
  static std::vector<CollectionKind> kinds;
  return kinds;
}

}  // namespace

bool RegisterCollection(CollectionKind kind) {
  Kinds().insert(std::ranges::upper_bound(Kinds(), kind.Name, {}, &CollectionKind::Name), kind);
  return true;
}

const std::vector<CollectionKind>& RegisteredCollections() {
  return Kinds();
}

}  // namespace corvane::data
