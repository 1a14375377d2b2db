/*
 * Binds two document types to their field names, each on top of the fields of the common sync
 * base.
 */
#include "game/items/model/group_counter_details.h"

#include "core/fields.h"

namespace corvane::items {

void GroupCounterDetails::Describe(Fields<GroupCounterDetails>& f) {
  f.Base<data::ISyncType>();
  f("groupCounterDetailsID", &GroupCounterDetails::GroupCounterDetailsId);
  f("groupCounterName", &GroupCounterDetails::GroupCounterName);
  f("iconID", &GroupCounterDetails::IconID).OmitEmpty();
  f("passiveGainMaximum", &GroupCounterDetails::PassiveGainMaximum);
  f("passiveGainAmount", &GroupCounterDetails::PassiveGainAmount);
  // The interval is also the switch for passive gain: at 0 or below, HasPassiveGain is false
  // whatever the amount says.
  f("passiveGainIntervalInMinutes", &GroupCounterDetails::PassiveGainIntervalInMinutes);
  f("autowinMaximum", &GroupCounterDetails::AutowinMaximum);
  f("refillCosts", &GroupCounterDetails::RefillCosts);
}

void DropTableResetCost::Describe(Fields<DropTableResetCost>& f) {
  f.Base<data::ISyncType>();
  // IsMaxPerDay compares this text with "maxResetsPerDay" exactly, so case matters.
  f("type", &DropTableResetCost::Type);
  f("resetCount", &DropTableResetCost::ResetCount);
  f("cost", &DropTableResetCost::Cost);
}

}  // namespace corvane::items
