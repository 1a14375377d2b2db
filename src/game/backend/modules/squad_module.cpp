/*
 * Loads, saves and submits squads through the backend and asks for unit stats. Most calls just
 * build an event and send it, but two can finish without a request: an opponent's squad may come
 * from GetOpponentBattleSquadResponseCache, and a stats query with no usable unit succeeds at
 * once. Squads and units are sent as JSON text inside the event, not as nested objects. Several
 * calls exist in a callback and an Answer form that must send the same event.
 */
#include "game/backend/modules/squad_module.h"

#include "core/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/opponent_squad_cache.h"

namespace corvane::backend {
namespace {

using Request = platform::BackendRequest;

// Shared by both forms of GetOpponentBattleSquad, so they send the same event after a cache miss.
Request OpponentSquad(const std::string& reservationId) {
  return Request::LogEvent("GET_OPPONENT_BATTLE_SQUAD", {{"BATTLE_RESERVATION_ID", reservationId}});
}

// Returns copies of the fully equipped units only, in their old order. The result can be shorter
// than the input: of three units with the second not fully equipped, the first and third remain,
// so positions no longer match the caller's list.
std::vector<Shared<guards::Unit>> UnitsForStats(const std::vector<Shared<guards::Unit>>& units) {
  std::vector<Shared<guards::Unit>> prepared;
  for (const auto& unit : units) {
    // The equipment ids are cleared on the clone, which leaves the caller's unit as it was.
    if (unit->IsFullyEquipped()) prepared.emplace_back(unit->Clone())->ClearEquipmentIds();
  }
  return prepared;
}

}  // namespace

// Takes the key before the shortcode, while SaveBattleSquad takes the shortcode first. Both are
// strings, so swapped arguments still compile.
void BackendController_Squad::GetSavedSquads(const std::string& key, const std::string& shortcode,
                                             OnSuccess<guards::GetSavedSquadsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_SAVED_SQUADS", {{"BATTLE_KEY", key}, {"BATTLE_SHORTCODE", shortcode}}));
}

void BackendController_Squad::GetTemplateSquads(int squadIndex, bool includeLocation,
                                                OnSuccess<guards::GetTemplateSquadsResponse> onSuccess,
                                                OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_TEMPLATE_SQUADS",
                                         {{"SQUAD_INDEX", squadIndex}, {"INCLUDE_LOCATION", Flag(includeLocation)}}));
}

// Sends the same event as GetTemplateSquads, fixed to index 0 and without the location.
Answer<guards::GetTemplateSquadsResponse> BackendController_Squad::GetTemplateSquad() {
  return _backend.SendRequestAsync<guards::GetTemplateSquadsResponse>(
      Request::LogEvent("GET_TEMPLATE_SQUADS", {{"SQUAD_INDEX", 0}, {"INCLUDE_LOCATION", Flag(false)}}));
}

void BackendController_Squad::SaveBattleSquad(const guards::Squad& squad, guards::Squad::State squadType,
                                              const std::string& shortcode, const std::string& key,
                                              OnSuccess<guards::SaveBattleSquadResponse> onSuccess, OnError onError) {
  // SQUAD_TYPE is the enumerator's name in upper case, so renaming an enumerator changes what the
  // server receives. Of the squad, only the units of its battle squad are sent; GetBattleSquad
  // must yield one, as its result is dereferenced here.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("SAVE_BATTLE_SQUAD", {{"BATTLE_KEY", key},
                                                               {"BATTLE_SHORTCODE", shortcode},
                                                               {"SQUAD_TYPE", ToUpper(EnumName(squadType))},
                                                               {"UNITS", ToJsonText(squad.GetBattleSquad()->Units)}}));
}

// Repeats the attributes of the callback form, so a key added to one has to be added to the other.
Answer<guards::SaveBattleSquadResponse> BackendController_Squad::SaveBattleSquad(const guards::Squad& squad,
                                                                                 guards::Squad::State squadType,
                                                                                 const std::string& shortcode,
                                                                                 const std::string& key) {
  return _backend.SendRequestAsync<guards::SaveBattleSquadResponse>(
      Request::LogEvent("SAVE_BATTLE_SQUAD", {{"BATTLE_KEY", key},
                                              {"BATTLE_SHORTCODE", shortcode},
                                              {"SQUAD_TYPE", ToUpper(EnumName(squadType))},
                                              {"UNITS", ToJsonText(squad.GetBattleSquad()->Units)}}));
}

void BackendController_Squad::GetOpponentBattleSquad(const std::string& reservationId,
                                                     OnSuccess<battle::GetOpponentBattleSquadResponse> onSuccess,
                                                     OnError onError) {
  // On a cache hit onSuccess runs before this method returns, and no request is sent. Callers must
  // be ready for the result to arrive that early.
  if (const auto cached = GetOpponentBattleSquadResponseCache::Get().Find(reservationId)) return onSuccess(cached);
  _backend.SendRequest(std::move(onSuccess), std::move(onError), OpponentSquad(reservationId));
}

Answer<battle::GetOpponentBattleSquadResponse> BackendController_Squad::GetOpponentBattleSquad(
    const std::string& reservationId) {
  using Record = battle::GetOpponentBattleSquadResponse;
  if (const auto cached = GetOpponentBattleSquadResponseCache::Get().Find(reservationId)) {
    // A hit gives an Answer that is already complete, holding the cached response and an empty
    // optional beside it.
    return Answer<Record>::Completed({cached, std::nullopt});
  }
  return _backend.SendRequestAsync<Record>(OpponentSquad(reservationId));
}

// Serialises the whole template squad, whereas SaveBattleSquad sends only a list of units.
void BackendController_Squad::SubmitTemplateSquad(const guards::Squad& templateSquad,
                                                  OnSuccess<guards::SubmitTemplateSquadResponse> onSuccess,
                                                  OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("SUBMIT_TEMPLATE_SQUAD", {{"UPDATED_SQUAD", ToJsonText(templateSquad)}}));
}

Answer<guards::SubmitTemplateSquadResponse> BackendController_Squad::SubmitTemplateSquad(
    const guards::Squad& templateSquad) {
  return _backend.SendRequestAsync<guards::SubmitTemplateSquadResponse>(
      Request::LogEvent("SUBMIT_TEMPLATE_SQUAD", {{"UPDATED_SQUAD", ToJsonText(templateSquad)}}));
}

// Units that are not fully equipped are left out of the query, so the caller cannot match the
// units sent to its own list by index.
void BackendController_Squad::CalculateUnitStats(const std::vector<Shared<guards::Unit>>& units,
                                                 OnSuccess<items::GetUnitStatsResponse> onSuccess, OnError onError) {
  const auto prepared = UnitsForStats(units);
  // With nothing to ask about, the caller gets a default-constructed response at once, as a
  // success and not as an error.
  if (prepared.empty()) return onSuccess(MakeShared<items::GetUnitStatsResponse>());
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_UNIT_STATS", {{"UNITS", ToJsonText(prepared)}}));
}

}  // namespace corvane::backend
