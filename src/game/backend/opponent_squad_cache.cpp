/*
 * Keeps one shared entry, the latest squad with its reservation, and hands it out by reservation
 * id.
 */
#include "game/backend/opponent_squad_cache.h"

#include "core/statics.h"
#include "game/battle/flow/model/reservation_data.h"

namespace corvane::backend {
namespace {
Static<GetOpponentBattleSquadResponseCache> cache;
}

GetOpponentBattleSquadResponseCache& GetOpponentBattleSquadResponseCache::Get() {
  return *cache;
}

Shared<battle::GetOpponentBattleSquadResponse> GetOpponentBattleSquadResponseCache::Find(
    const std::string& reservationId) const {
  // A matching id can still give null, when the reservation is set before its response.
  return LastReservationData && LastReservationData->ReservationID == reservationId ? LastResponse : nullptr;
}

}  // namespace corvane::backend
