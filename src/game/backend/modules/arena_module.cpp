/*
 * Builds the two arena ranking requests and passes them to the backend controller with the
 * caller's callbacks. Both name the default arena leaderboard, so neither can be pointed at
 * another one from outside.
 */
#include "game/backend/modules/arena_module.h"

#include "game/backend/backend_controller.h"
#include "game/challenges/model/leaderboard_history.h"

namespace corvane::backend {
namespace {

// Sent as "entryCount"; it has to agree with the 25 in GetLeaderboardTop25.
constexpr int TopListLength = 25;

}  // namespace

void BackendController_Arena::GetOpponents(int amount, OnSuccess<challenges::GetOpponentsResponse> onSuccess,
                                           OnError onError) {
  // The amount goes out as given, with no range check here.
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("GET_OPPONENTS", {{"entryCount", amount},
                                          {"leaderboardShortCode", challenges::LeaderboardHistory::DefaultArena}}));
}

void BackendController_Arena::GetLeaderboardTop25(OnSuccess<challenges::GetTopXResponse> onSuccess, OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("GET_TOPX", {{"entryCount", TopListLength},
                                     {"leaderboardShortCode", challenges::LeaderboardHistory::DefaultArena}}));
}

}  // namespace corvane::backend
