/*
 * Maps the record of a dismantling's cost and drop to the field names of its document, on top of
 * what `ISyncType` describes.
 */
#include "game/data/model/dismantle_details.h"

#include "core/fields.h"

namespace corvane::data {

void DismantleDetails::Describe(Fields<DismantleDetails>& f) {
  f.Base<ISyncType>();
  f("dismantleID", &DismantleDetails::DismantleID);
  f("categoryID", &DismantleDetails::CategoryID);
  f("starRating", &DismantleDetails::StarRating);
  f("dropID", &DismantleDetails::DropID);
  f("creditCost", &DismantleDetails::CreditCost);
}

}  // namespace corvane::data
