#pragma once

#include <vector>

#include "core/async.h"
#include "core/routine.h"
#include "engine/scene/component.h"
#include "game/battle/battle_fwd.h"
#include "game/guards/hangar/i_arena_hangar.h"

namespace corvane::guards {

class GuardLoadingService;
class HangarController;

/// The pedestal on which the arena shows one opponent's guard, in place of the hangar's cells. Reach it with
/// `HangarController::ArenaPlatform`.
class HangarArenaPlatform final : public engine::Component, public IArenaPlatform {
 public:
  static void Describe(Fields<HangarArenaPlatform>& f);

  Async<> InitializeAsync(std::vector<int> guardIds, int guardToActivate) override;
  void SwitchToGuard(int itemId) override;
  void Disable() override;
  /// Parks the held guards.
  void ReleaseGuards();

 private:
  using Guard = Ref<battle::IGuardObject>;

  Guard FindGuard(int itemId) const;
  void ForgetLostGuards();
  /// Builds the guard and parks it on the platform, unless it is held already.
  Async<> Hold(int itemId);
  Routine HoldOneByOne();

  Ref<GuardLoadingService> _guardLoadingService;
  Ref<HangarController> _hangarController;
  Ref<engine::SceneObject> _platform;
  std::vector<Guard> _guards;
  Guard _active;
  /// The item ids whose guards are still to be built, in turn.
  std::vector<int> _waiting;
  RoutineHandle _holding;
  bool _isInitializing = false;

 public:
  using Services = engine::Injected<&HangarArenaPlatform::_guardLoadingService>;
};

}  // namespace corvane::guards
