#pragma once

#include <vector>

#include "core/async.h"
#include "core/routine.h"
#include "engine/scene/component.h"

namespace corvane::battle {
class GuardObject;
}

namespace corvane::guards {

class GuardLoadingService;
class HangarController;

/// The pedestal on which the arena shows one opponent's guard, in place of the hangar's cells. Reach it with
/// `HangarController::ArenaPlatform`.
class HangarArenaPlatform final : public engine::Component {
 public:
  static void Describe(Fields<HangarArenaPlatform>& f);
  void Construct(Ref<GuardLoadingService> guardLoadingService);

  /// Holds a guard for each of these item ids, and appears with one of them. It ends once that one is built; the others
  /// follow, one a frame.
  Async<> InitializeAsync(std::vector<int> guardIds, int guardToActivate);
  /// Shows one of the held guards, or none. One of the same model stays as it stands.
  void SwitchToGuard(int itemId);
  /// Gives the stage back to the hangar's cells.
  void Disable();
  /// Parks the held guards.
  void ReleaseGuards();

 private:
  using Guard = Ref<battle::GuardObject>;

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
};

}  // namespace corvane::guards
