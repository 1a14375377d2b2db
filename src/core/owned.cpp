#include "core/owned.h"

#include <vector>

namespace corvane::detail {
namespace {

bool releasing = false;

// Never destroyed: statics that own objects discard them while the process exits.
std::vector<Object*>& Discarded() {
  static auto& objects = *new std::vector<Object*>;
  return objects;
}

}  // namespace

void Discard(Object* object) {
  object->Retire();
  // What a released object owned goes with it, while the rest of its owner can still be read.
  if (releasing && !object->GetLife().IsPinned()) {
    delete object;
  } else {
    Discarded().push_back(object);
  }
}

bool ReleaseRetiredObjects() {
  bool released = false;
  releasing = true;
  for (Object* object : std::exchange(Discarded(), {})) {
    released |= !object->GetLife().IsPinned();
    Discard(object);
  }
  releasing = false;
  return released;
}

}  // namespace corvane::detail
