/*
 * Declares the battle requests behind the IGS_BattleModule interface. Overloads with callbacks
 * return void, while those without them return an Answer that the caller has to take up.
 */
#pragma once

#include "game/backend/modules/i_battle_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Battle final : public RequestModule, public IGS_BattleModule {
 public:
  using RequestModule::RequestModule;

  // The rank is 64 bits wide here, although the stored Reservation keeps ranks as int.
  void RequestBattle(const std::string& playerId, std::int64_t opponentRank,
                     OnSuccess<battle::RequestBattleResponse> onSuccess, OnError onError) override;
  void CancelBattleReservation(const std::string& reservationId,
                               OnSuccess<battle::CancelBattleReservationResponse> onSuccess, OnError onError) override;
  void ConfirmBattleStart(const std::string& reservationId, OnSuccess<battle::ConfirmBattleStartResponse> onSuccess,
                          OnError onError) override;
  // Overload choice rests on the callbacks alone: passing just the reservation id selects this
  // form.
  Answer<battle::ConfirmBattleStartResponse> ConfirmBattleStart(const std::string& reservationId) override;
  void GetBattle(const std::string& battleId, int options, OnSuccess<battle::GetBattleResponse> onSuccess,
                 OnError onError) override;
  // Battle id and options mean the same as in the callback form.
  Answer<battle::GetBattleResponse> GetBattle(const std::string& battleId, int options) override;
  void GetBattleSummaryList(OnSuccess<battle::GetBattleSummaryListResponse> onSuccess, OnError onError) override;
  Answer<battle::GetBattleSummaryListResponse> GetBattleSummaryList() override;
};

}  // namespace corvane::backend
