/*
 * Binds an identifier's string to the key "$oid".
 */
#include "game/backend/model/id.h"

#include "core/fields.h"

namespace corvane::backend {

void Id::Describe(Fields<Id>& f) {
  f("$oid", &Id::Value);
}

}  // namespace corvane::backend
