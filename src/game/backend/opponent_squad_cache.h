#pragma once

#include <string>

#include "core/shared.h"
#include "game/battle/battle_fwd.h"

namespace corvane::backend {

/// The opponent's squad for the latest reservation. The battle flow fills it, the squad module reads it.
struct GetOpponentBattleSquadResponseCache {
  Shared<battle::ReservationData> LastReservationData;
  Shared<battle::GetOpponentBattleSquadResponse> LastResponse;

  static GetOpponentBattleSquadResponseCache& Get();

  /// Empty unless the squad of this reservation has arrived.
  Shared<battle::GetOpponentBattleSquadResponse> Find(const std::string& reservationId) const;
};

}  // namespace corvane::backend
