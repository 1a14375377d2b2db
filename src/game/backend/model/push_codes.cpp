/*
 * Binds the kind, active flag and expiry of a pushed ban to their keys.
 */
#include "game/backend/model/push_codes.h"

#include "core/fields.h"

namespace corvane::backend {

void BanMessageData::Describe(Fields<BanMessageData>& f) {
  f("type", &BanMessageData::Type);
  f("isActive", &BanMessageData::IsActive);
  f("expDate", &BanMessageData::ExpDate);
}

}  // namespace corvane::backend
