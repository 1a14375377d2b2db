/*
 * Declares the arena requests behind the IGS_ArenaModule interface. The constructor is inherited
 * from RequestModule, and the answers arrive through callbacks, as both methods return void.
 */
#pragma once

#include "game/backend/modules/i_arena_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Arena final : public RequestModule, public IGS_ArenaModule {
 public:
  using RequestModule::RequestModule;

  void GetOpponents(int amount, OnSuccess<challenges::GetOpponentsResponse> onSuccess, OnError onError) override;
  void GetLeaderboardTop25(OnSuccess<challenges::GetTopXResponse> onSuccess, OnError onError) override;
};

}  // namespace corvane::backend
