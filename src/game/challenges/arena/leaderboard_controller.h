#pragma once

#include <optional>
#include <vector>

#include "core/core_fwd.h"
#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/challenges/arena/i_leaderboard_controller.h"

namespace corvane::challenges {

/// The one sender of the arena's requests. A service for the whole process: it fetches only when a screen asks, and
/// forgets its lists when the character changes. Finding the player in a list fires `RankChangeSignal`.
class LeaderboardController final : public Object, public ILeaderboardController {
 public:
  static constexpr int DefaultSpots = 6;

  LeaderboardController(SignalBus& bus, backend::IGS_ArenaModule& arena, backend::ICharacterController& character);

  int NumOfSpots() const override { return _numOfSpots; }
  void SetNumOfSpots(int count) override { _numOfSpots = count; }
  const std::optional<Position>& CurrentPosition() const override { return _currentPosition; }

  void RefreshTop25(Delivery onSuccess, Callback<void()> onFailure = {}) override;
  void GetOpponents(Delivery onSuccess, Callback<void()> onFailure = {}) override;

 private:
  void OnCharacterChanged();
  void FindOwnPosition(const std::vector<Position>& positions);
  void Fail(const backend::GSError& error, const Callback<void()>& onFailure);

  SignalBus& _bus;
  backend::IGS_ArenaModule& _arena;
  backend::ICharacterController& _character;
  int _numOfSpots = DefaultSpots;
  std::optional<Position> _currentPosition;
  /// By rising rank.
  std::vector<Position> _top;
  std::optional<std::vector<Position>> _lastOpponents;
};

/// By rising rank; equal ranks keep their order.
std::vector<Position> ByRank(std::vector<Position> positions);

}  // namespace corvane::challenges
