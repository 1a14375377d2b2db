/*
 * Binds a document's identifier to its JSON keys, `$oid` nested in `_id`.
 */
#include "game/data/model/sync_type.h"

#include "core/fields.h"

namespace corvane::data {

void ID::Describe(Fields<ID>& f) {
  f("$oid", &ID::Oid);
}

void ISyncType::Describe(Fields<ISyncType>& f) {
  f("_id", &ISyncType::_id);
}

}  // namespace corvane::data
