/*
 * Turns battle calls into named events with their parameters and sends them through the backend
 * controller. A battle is requested against an opponent first; the reservation id then serves to
 * confirm or cancel it, and a battle id to fetch it. Confirming, fetching and listing come in two
 * forms, one with callbacks and one that returns an Answer, and both forms send the same event.
 * The module keeps no battle state of its own, so callers have to hold on to the ids.
 */
#include "game/backend/modules/battle_module.h"

#include "game/backend/backend_controller.h"
#include "game/challenges/model/leaderboard_history.h"

namespace corvane::backend {

// The opponent is named by id and rank together, within the default arena leaderboard.
void BackendController_Battle::RequestBattle(const std::string& playerId, std::int64_t opponentRank,
                                             OnSuccess<battle::RequestBattleResponse> onSuccess, OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("REQUEST_BATTLE", {{"LB_SHORT_CODE", challenges::LeaderboardHistory::DefaultArena},
                                           {"OPP_PLAYER_ID", playerId},
                                           {"OPP_PLAYER_RANK", opponentRank}}));
}

// Takes the same reservation id, under the same key, as ConfirmBattleStart.
void BackendController_Battle::CancelBattleReservation(const std::string& reservationId,
                                                       OnSuccess<battle::CancelBattleReservationResponse> onSuccess,
                                                       OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("CANCEL_BATTLE_RESERVATION", {{"BATTLE_RESERVATION_ID", reservationId}}));
}

void BackendController_Battle::ConfirmBattleStart(const std::string& reservationId,
                                                  OnSuccess<battle::ConfirmBattleStartResponse> onSuccess,
                                                  OnError onError) {
  // "returnJSON" is sent as the string "true", not as a boolean. This event is also listed in
  // StoredAnswerEvents.
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("CONFIRM_BATTLE_START", {{"returnJSON", "true"}, {"BATTLE_RESERVATION_ID", reservationId}}));
}

// The event and its parameters are written out again here, so a change to one form has to be made
// in the other too.
Answer<battle::ConfirmBattleStartResponse> BackendController_Battle::ConfirmBattleStart(
    const std::string& reservationId) {
  return _backend.SendRequestAsync<battle::ConfirmBattleStartResponse>(
      Request::LogEvent("CONFIRM_BATTLE_START", {{"returnJSON", "true"}, {"BATTLE_RESERVATION_ID", reservationId}}));
}

// The options go out as a plain integer, unchecked.
void BackendController_Battle::GetBattle(const std::string& battleId, int options,
                                         OnSuccess<battle::GetBattleResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_BATTLE", {{"BATTLE_ID", battleId}, {"BATTLE_OPTIONS", options}}));
}

// The response type can't be deduced from a callback here, so it is given explicitly.
Answer<battle::GetBattleResponse> BackendController_Battle::GetBattle(const std::string& battleId, int options) {
  return _backend.SendRequestAsync<battle::GetBattleResponse>(
      Request::LogEvent("GET_BATTLE", {{"BATTLE_ID", battleId}, {"BATTLE_OPTIONS", options}}));
}

void BackendController_Battle::GetBattleSummaryList(OnSuccess<battle::GetBattleSummaryListResponse> onSuccess,
                                                    OnError onError) {
  // The event takes no parameters, so the whole list is asked for without a filter.
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_BATTLE_SUMMARY_LIST"));
}

Answer<battle::GetBattleSummaryListResponse> BackendController_Battle::GetBattleSummaryList() {
  return _backend.SendRequestAsync<battle::GetBattleSummaryListResponse>(Request::LogEvent("GET_BATTLE_SUMMARY_LIST"));
}

}  // namespace corvane::backend
