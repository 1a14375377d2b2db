/*
 * Abstract contract for the battle calls, from the reservation to the stored records. Cancelling
 * and confirming name a reservation by its id, while reading a battle takes the id of the battle
 * itself. Confirming and the two reads come as pairs: one form with callbacks, one that returns an
 * awaitable answer.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/result.h"
#include "game/battle/flow/model/battle_responses.h"

namespace corvane::backend {

/// Reserving and starting battles, and their records.
class IGS_BattleModule {
 public:
  virtual ~IGS_BattleModule() = default;

  virtual void RequestBattle(const std::string& playerId, std::int64_t opponentRank,
                             OnSuccess<battle::RequestBattleResponse> onSuccess, OnError onError) = 0;
  // Takes the reservation id, not a battle id; both are plain strings, so the compiler won't catch
  // a mix-up.
  virtual void CancelBattleReservation(const std::string& reservationId,
                                       OnSuccess<battle::CancelBattleReservationResponse> onSuccess,
                                       OnError onError) = 0;
  virtual void ConfirmBattleStart(const std::string& reservationId,
                                  OnSuccess<battle::ConfirmBattleStartResponse> onSuccess, OnError onError) = 0;
  virtual Answer<battle::ConfirmBattleStartResponse> ConfirmBattleStart(const std::string& reservationId) = 0;
  virtual void GetBattle(const std::string& battleId, int options, OnSuccess<battle::GetBattleResponse> onSuccess,
                         OnError onError) = 0;
  virtual Answer<battle::GetBattleResponse> GetBattle(const std::string& battleId, int options) = 0;
  virtual void GetBattleSummaryList(OnSuccess<battle::GetBattleSummaryListResponse> onSuccess, OnError onError) = 0;
  virtual Answer<battle::GetBattleSummaryListResponse> GetBattleSummaryList() = 0;
};

}  // namespace corvane::backend
