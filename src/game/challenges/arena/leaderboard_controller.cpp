/*
 * Sends the arena's two requests, sorts each answer by rank and hands it to the caller's callback.
 * Before the caller hears of a fresh list, the list is searched for the player's own row, which
 * updates the current position and fires a signal. A change of character takes the position from
 * the character and drops the kept lists, so the next top request has no cached delivery.
 */
#include "game/challenges/arena/leaderboard_controller.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/backend_signals.h"
#include "game/backend/modules/i_arena_module.h"
#include "game/challenges/model/arena_responses.h"
#include "game/challenges/model/rank_change_signal.h"

namespace corvane::challenges {

// Sorts its own copy, so the backend's response stays as it came. Ranks 3, 1, 3 become 1, 3, 3,
// with the first 3 still ahead of the second.
std::vector<Position> ByRank(std::vector<Position> positions) {
  std::ranges::stable_sort(positions, {}, &Position::Rank);
  return positions;
}

LeaderboardController::LeaderboardController(SignalBus& bus, backend::IGS_ArenaModule& arena,
                                             backend::ICharacterController& character)
    : _bus(bus), _arena(arena), _character(character) {
  _character.OnCharacterChanged += {this, &LeaderboardController::OnCharacterChanged};
}

void LeaderboardController::RefreshTop25(Delivery onSuccess, Callback<void()> onFailure) {
  // The caller gets a copy, which stays whole even if its callback sets off something that clears
  // or replaces `_top`.
  if (onSuccess && !_top.empty()) onSuccess(std::vector(_top), true);
  _arena.GetLeaderboardTop25({this,
                              [this, onSuccess](const Shared<GetTopXResponse>& response) {
                                _top = ByRank(response->Data);
                                FindOwnPosition(_top);
                                if (onSuccess) onSuccess(_top, false);
                              }},
                             {this, [this, onFailure](const backend::GSError& error) { Fail(error, onFailure); }});
}

void LeaderboardController::GetOpponents(Delivery onSuccess, Callback<void()> onFailure) {
  _arena.GetOpponents(_numOfSpots,
                      {this,
                       [this, onSuccess](const Shared<GetOpponentsResponse>& response) {
                         FindOwnPosition(response->Data);
                         const auto& opponents = _lastOpponents.emplace(ByRank(response->Data));
                         if (onSuccess) onSuccess(opponents, false);
                       }},
                      {this, [this, onFailure](const backend::GSError& error) { Fail(error, onFailure); }});
}

void LeaderboardController::OnCharacterChanged() {
  _currentPosition = _character.LeaderboardPostion();
  _lastOpponents.reset();
  _top.clear();
}

void LeaderboardController::FindOwnPosition(const std::vector<Position>& positions) {
  const std::string id = _character.Id();
  const auto own = std::ranges::find(positions, id, &Position::PlayerId);
  // A player outside the list keeps the position known before, and no signal goes out.
  if (own == positions.end()) return;
  // Stored before the signal fires, so a listener that asks for `CurrentPosition` already gets the
  // new one.
  _currentPosition = *own;
  _bus.Fire(RankChangeSignal{*own});
}

void LeaderboardController::Fail(const backend::GSError& error, const Callback<void()>& onFailure) {
  // Handing the error over takes the client's notice away; a refused feature is no news to the player.
  if (error.Code != backend::GSError::Codes::FeatureDisabled) _bus.Fire(backend::UnhandledErrorSignal{error});
  // Runs for a refused feature too, so a caller can end its waiting state after either kind of
  // failure.
  if (onFailure) onFailure();
}

}  // namespace corvane::challenges
