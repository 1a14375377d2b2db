/*
 * Counts allocated objects and ends their lives, in `Retire` or at the latest in the destructor.
 */
#include "core/object.h"

#include <fmt/format.h>

namespace corvane {
namespace {
std::size_t allocatedObjects = 0;
}

void detail::ThrowMissing(std::string_view typeName) {
  throw MissingObject(fmt::format("a missing or destroyed {} was used", typeName));
}

Object::Object() {
  ++allocatedObjects;
}

Object::~Object() {
  _life.End();
  --allocatedObjects;
}

void Object::Retire() {
  if (!IsAlive()) return;
  // Marked before the hook, so a nested `Retire` returns at once.
  _life.End();
  OnRetired();
}

std::size_t Object::AllocatedCount() {
  return allocatedObjects;
}

}  // namespace corvane
