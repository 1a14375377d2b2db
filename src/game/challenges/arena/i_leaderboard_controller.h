#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "game/challenges/model/position.h"

namespace corvane::challenges {

/// The arena's two lists, the top and the opponents offered to the player, and the player's own position in them.
/// Each delivery hands the positions by rising rank. A failure has been shown to the player when `onFailure` runs.
class ILeaderboardController {
 public:
  using Delivery = Callback<void(const std::vector<Position>& positions, bool isCache)>;

  virtual ~ILeaderboardController() = default;

  /// How many opponents are asked for.
  virtual int NumOfSpots() const = 0;
  virtual void SetNumOfSpots(int count) = 0;
  /// As last found in a list, or as the character gave it at its last change.
  virtual const std::optional<Position>& CurrentPosition() const = 0;

  /// With a cached list, `onSuccess` first hears it at once, with `isCache` true; the request is sent in any case.
  virtual void RefreshTop25(Delivery onSuccess, Callback<void()> onFailure = {}) = 0;
  /// Always asks the backend.
  virtual void GetOpponents(Delivery onSuccess, Callback<void()> onFailure = {}) = 0;
};

}  // namespace corvane::challenges
