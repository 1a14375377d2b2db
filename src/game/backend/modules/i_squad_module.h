#pragma once

#include <string>
#include <vector>

#include "game/backend/result.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/guards/model/squad.h"
#include "game/guards/model/squad_responses.h"
#include "game/guards/model/unit.h"
#include "game/items/model/item_responses.h"

namespace corvane::backend {

/// Template squads, battle squads and unit stats. Squads and units travel as JSON inside text.
class IGS_SquadModule {
 public:
  virtual ~IGS_SquadModule() = default;

  virtual void GetSavedSquads(const std::string& key, const std::string& shortcode,
                              OnSuccess<guards::GetSavedSquadsResponse> onSuccess, OnError onError) = 0;
  virtual void GetTemplateSquads(int squadIndex, bool includeLocation,
                                 OnSuccess<guards::GetTemplateSquadsResponse> onSuccess, OnError onError) = 0;
  virtual Answer<guards::GetTemplateSquadsResponse> GetTemplateSquad() = 0;
  virtual void SaveBattleSquad(const guards::Squad& squad, guards::Squad::State squadType, const std::string& shortcode,
                               const std::string& key, OnSuccess<guards::SaveBattleSquadResponse> onSuccess,
                               OnError onError) = 0;
  virtual Answer<guards::SaveBattleSquadResponse> SaveBattleSquad(const guards::Squad& squad,
                                                                  guards::Squad::State squadType,
                                                                  const std::string& shortcode,
                                                                  const std::string& key) = 0;
  /// Both forms answer at once from `GetOpponentBattleSquadResponseCache` when it holds this reservation's squad.
  virtual void GetOpponentBattleSquad(const std::string& reservationId,
                                      OnSuccess<battle::GetOpponentBattleSquadResponse> onSuccess, OnError onError) = 0;
  virtual Answer<battle::GetOpponentBattleSquadResponse> GetOpponentBattleSquad(const std::string& reservationId) = 0;
  virtual void SubmitTemplateSquad(const guards::Squad& templateSquad,
                                   OnSuccess<guards::SubmitTemplateSquadResponse> onSuccess, OnError onError) = 0;
  virtual Answer<guards::SubmitTemplateSquadResponse> SubmitTemplateSquad(const guards::Squad& templateSquad) = 0;
  /// For the fully equipped among the units; without any it answers at once with an empty record.
  virtual void CalculateUnitStats(const std::vector<Shared<guards::Unit>>& units,
                                  OnSuccess<items::GetUnitStatsResponse> onSuccess, OnError onError) = 0;
};

}  // namespace corvane::backend
