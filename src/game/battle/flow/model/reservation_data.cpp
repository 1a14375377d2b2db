/*
 * Maps the three reservation keys of the wire to their members; no key reaches the challenge
 * details.
 */
#include "game/battle/flow/model/reservation_data.h"

#include "core/fields.h"

namespace corvane::battle {

void ReservationData::Describe(Fields<ReservationData>& f) {
  f("reservationID", &ReservationData::ReservationID);
  f("opponentRankChanged", &ReservationData::OpponentRankChanged);
  f("expireAt", &ReservationData::ExpireAt);
}

}  // namespace corvane::battle
