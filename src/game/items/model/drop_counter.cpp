/*
 * Binds the player's counter and the reported counter to their serialized field names; the two
 * share most keys but differ in integer widths.
 */
#include "game/items/model/drop_counter.h"

#include "core/fields.h"

namespace corvane::items {

void DropCounter::Describe(Fields<DropCounter>& f) {
  f("lastUse", &DropCounter::LastUse);
  f("usesLeft", &DropCounter::UsesLeft);
  f("resets", &DropCounter::Resets);
  f("lastReset", &DropCounter::LastReset);
}

void DropTableDetails::Describe(Fields<DropTableDetails>& f) {
  // The same key names the counter in its definition, GroupCounterDetails.
  f("groupCounterName", &DropTableDetails::GroupName);
  f("usesLeft", &DropTableDetails::UsesLeft);
  f("usesPerDay", &DropTableDetails::UsesPerDay);
  f("resets", &DropTableDetails::Resets);
  f("lastReset", &DropTableDetails::LastResets);
  f("lastUse", &DropTableDetails::LastUse);
  f("secondsRemaining", &DropTableDetails::SecondsRemaining);
}

}  // namespace corvane::items
