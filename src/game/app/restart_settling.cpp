/*
 * Checks the restart flag first and then, frame by frame, the number of loaded scenes, until at
 * most one is left.
 */
#include "game/app/restart_settling.h"

#include "core/log.h"
#include "core/waits.h"
#include "engine/scene/scene_manager.h"
#include "game/app/control.h"

namespace corvane::app {

Async<> WaitForTheRestartToSettle() {
  co_await WaitWhile(&Control::IsRestarting);
  Log::Info("Waiting for other scene to unload (Restarted?)");
  while (engine::Scenes().LoadedScenes().size() >= 2) {
    co_await NextFrame();
    Log::Info("multiple scenes");
  }
  co_await NextFrame();
}

}  // namespace corvane::app
