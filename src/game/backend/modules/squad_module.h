/*
 * Declares the squad calls as the concrete IGS_SquadModule on top of RequestModule. Saving,
 * submitting and fetching an opponent's squad come by callback or as an Answer; saved squads and
 * unit stats come by callback only.
 */
#pragma once

#include "game/backend/modules/i_squad_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Squad final : public RequestModule, public IGS_SquadModule {
 public:
  using RequestModule::RequestModule;

  // The order here is key, then shortcode; both SaveBattleSquad forms reverse it.
  void GetSavedSquads(const std::string& key, const std::string& shortcode,
                      OnSuccess<guards::GetSavedSquadsResponse> onSuccess, OnError onError) override;
  void GetTemplateSquads(int squadIndex, bool includeLocation, OnSuccess<guards::GetTemplateSquadsResponse> onSuccess,
                         OnError onError) override;
  // The Answer counterpart of GetTemplateSquads, with a singular name and no choice of index or
  // location.
  Answer<guards::GetTemplateSquadsResponse> GetTemplateSquad() override;
  void SaveBattleSquad(const guards::Squad& squad, guards::Squad::State squadType, const std::string& shortcode,
                       const std::string& key, OnSuccess<guards::SaveBattleSquadResponse> onSuccess,
                       OnError onError) override;
  Answer<guards::SaveBattleSquadResponse> SaveBattleSquad(const guards::Squad& squad, guards::Squad::State squadType,
                                                          const std::string& shortcode,
                                                          const std::string& key) override;
  // Either form may be served from a cache keyed by the reservation id, in which case the result
  // is there before the call returns.
  void GetOpponentBattleSquad(const std::string& reservationId,
                              OnSuccess<battle::GetOpponentBattleSquadResponse> onSuccess, OnError onError) override;
  Answer<battle::GetOpponentBattleSquadResponse> GetOpponentBattleSquad(const std::string& reservationId) override;
  void SubmitTemplateSquad(const guards::Squad& templateSquad, OnSuccess<guards::SubmitTemplateSquadResponse> onSuccess,
                           OnError onError) override;
  Answer<guards::SubmitTemplateSquadResponse> SubmitTemplateSquad(const guards::Squad& templateSquad) override;
  // The units are cloned before they are changed, so the caller's objects keep their equipment
  // ids.
  void CalculateUnitStats(const std::vector<Shared<guards::Unit>>& units,
                          OnSuccess<items::GetUnitStatsResponse> onSuccess, OnError onError) override;
};

}  // namespace corvane::backend
