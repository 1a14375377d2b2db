#pragma once

#include "game/backend/result.h"
#include "game/challenges/model/arena_responses.h"

namespace corvane::backend {

/// The arena's opponents and its top list.
class IGS_ArenaModule {
 public:
  virtual ~IGS_ArenaModule() = default;

  virtual void GetOpponents(int amount, OnSuccess<challenges::GetOpponentsResponse> onSuccess, OnError onError) = 0;
  virtual void GetLeaderboardTop25(OnSuccess<challenges::GetTopXResponse> onSuccess, OnError onError) = 0;
};

}  // namespace corvane::backend
