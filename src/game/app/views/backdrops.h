#pragma once

#include "core/async.h"
#include "core/signal_bus.h"
#include "engine/engine_fwd.h"

namespace corvane::app {

/// Loads and unloads the 3D scenes behind the local views: the hangar and the battlefields. A service, for the screen
/// controller. A scene counts as gone from the moment it is asked to unload.
class Backdrops final : public Object {
 public:
  explicit Backdrops(SignalBus& signalBus) : _signalBus(signalBus) {}

  /// Ends when the hangar stands, with its guard, in place of any battlefield; at once if it does already.
  Async<> ShowHangar(bool bypassLoadingPanel);
  void UnloadHangar();

  Async<> LoadBattlefield(int index);
  void UnloadBattlefield();

 private:
  Async<> LoadHangar(bool bypassLoadingPanel);
  Async<> LoadBattlefieldScene(int index);
  Async<> UnloadBattlefieldScene(Ref<engine::Scene> scene);
  /// Keeps the loading panel up, looking once a second, until no battlefield is still being unloaded.
  Async<> CoverWhileUnloading();

  SignalBus& _signalBus;
  Ref<engine::Scene> _hangar;
  Ref<engine::Scene> _battlefield;
  Async<> _hangarLoad;
  Async<> _battlefieldLoad;
  /// Ends the wait for a hangar that is unloaded before it is populated.
  Completion<> _populated;
  /// Whether the last word was to show the hangar rather than to unload it; a load under way heeds it when it lands.
  bool _hangarWanted = false;
  int _battlefieldsUnloading = 0;
};

}  // namespace corvane::app
