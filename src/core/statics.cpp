/*
 * Lists each `Static` from construction to destruction, so that `ResetStatics` can empty those
 * whose lifespan has ended.
 */
#include "core/statics.h"

#include <vector>

namespace corvane {
namespace {

struct Entry {
  detail::StaticBase* Variable;
  Lifespan Span;
};

// The list is created at its first use, so statics of other source files can register during
// start-up in whatever order.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

detail::StaticBase::StaticBase(Lifespan lifespan) {
  Entries().push_back({this, lifespan});
}

detail::StaticBase::~StaticBase() {
  std::erase_if(Entries(), [this](const Entry& entry) { return entry.Variable == this; });
}

void ResetStatics(Lifespan ended) {
  for (const Entry& entry : std::vector(Entries())) {
    if (entry.Span <= ended) entry.Variable->Reset();
  }
}

}  // namespace corvane
