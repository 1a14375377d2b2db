#pragma once

#include "core/async.h"
#include "core/callback.h"
#include "game/app/view_signals.h"

namespace corvane::app {

class IStateMachineController {
 public:
  virtual ~IStateMachineController() = default;

  /// The screen of the last accepted request, which may still be loading.
  virtual States CurrentState() const = 0;
};

/// Switches screens. It needs the tutorial and the squads, so those take it as `Lazy<IViewController>`.
class IViewController : public IStateMachineController {
 public:
  /// The same as firing the signal.
  virtual void ChangeView(const ChangeViewSignal& request) = 0;
  /// Loads the scene "Battle<index>" and makes it the active one, unless a battle scene is loaded already.
  virtual void LoadBattleScene(int index, Callback<void()> onLoaded) = 0;
  virtual Async<> LoadBattleSceneAsync(int index) = 0;
  /// Drops a battle scene to which no battle came, and shows the hangar again.
  virtual void UnloadBattleScene() = 0;
  /// Builds every local view over the next frames, that of `firstState` at once.
  virtual Async<> PreloadViews(States firstState) = 0;
};

}  // namespace corvane::app
