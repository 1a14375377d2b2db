#include "game/app/control.h"

#include <ranges>

#include "core/container.h"
#include "core/log.h"
#include "core/scheduler.h"
#include "core/statics.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/input/event_system.h"
#include "engine/scene/context.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/host.h"
#include "game/app/scene_indices.h"
#include "game/ui/loading_panel.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::app::Control {
namespace {

using namespace engine;

/// Lets what was cancelled come to rest before the next step takes its objects away.
constexpr double SettleSeconds = 1;
constexpr float CoverFadeSeconds = 0.25f;
/// The one object, besides the cover, that a restart leaves alone.
constexpr std::string_view SurvivorName = "DebugConsoleStateSetter";

struct State {
  CancellationSource Source;
  /// Exists for as long as a restart runs.
  Ref<SceneObject> Cover;
};

Static<State, Lifespan::UntilExit> state;

void DestroyScenesAndServices() {
  const std::vector<Ref<Scene>> scenes = Scenes().LoadedScenes();
  for (const Ref<Scene>& scene : std::views::reverse(scenes)) {
    if (scene) Log::Guard([&] { Scenes().UnloadNow(*scene); });
  }
  Log::Guard(&ProjectContext::Release);
  for (const Ref<SceneObject>& kept : Scenes().Persistent().RootObjects()) {
    if (kept && kept != state->Cover && kept->Name() != SurvivorName) kept->DestroyNow();
  }
}

Async<> Process() {
  // Not from within the caller, whose own task is about to be cancelled.
  co_await NextFrame();
  co_await WaitUntil([] { return static_cast<bool>(Scenes().Find(SceneIndex::Static)); });
  GetSystem<EventSystem>().SetEnabled(false);
  BenchmarkController::StopAll();
  state->Source.Cancel();
  co_await CancelOtherTasks();
  Host::Current().Platform().Link().Disconnect();
  co_await DelayUnscaled(SettleSeconds);

  Scheduler::Current().StopAllRoutines();
  Log::Guard(&ProjectContext::Dispose);
  co_await DelayUnscaled(SettleSeconds);

  DestroyScenesAndServices();
  co_await CancelOtherTasks();
  co_await NextFrame();
  ResetStatics(Lifespan::UntilRestart);
  Time::SetScale(1);

  co_await Scenes().Load(SceneIndex::Bootstrap);
  GetSystem<EventSystem>().SetEnabled(true);
  state->Source.Renew();
  state->Cover->Destroy();
}

/// `logSuffix` tells the two ways in apart.
bool TryBegin(std::string_view logSuffix) {
  if (IsRestarting()) {
    Log::Error("trying to restart while restarting{}", logSuffix);
    return false;
  }
  Tween::CancelAll();
  if (const Ref<Container> container = ProjectContext::Current(); container && container->IsInstalling()) {
    Log::Error("trying to restart while installing{}", logSuffix);
    return false;
  }
  state->Cover = Instantiate("app/restart_cover", {}, {.Name = "RESTART", .Inject = false});
  state->Cover->KeepAcrossScenes();
  // One cover at a time: over the loading panel, the restart's takes its place at once instead of fading in through it.
  if (const Ref<ui::LoadingPanel> panel = ui::LoadingPanel::Instance(); panel && panel->Node().ActiveSelf()) {
    state->Cover->GetComponent<CanvasGroup>()->SetAlpha(1);
    panel->SetActive(false);
  } else {
    Tween::Alpha(state->Cover, 1, CoverFadeSeconds).Unscaled();
  }
  Process().Forget();
  return true;
}

}  // namespace

CancellationToken Token() {
  return state->Source.Token();
}

bool IsRestarting() {
  return static_cast<bool>(state->Cover);
}

void Restart() {
  TryBegin("");
}

void RestartBecauseOfException() {
  if (TryBegin(" EX")) Host::Current().Platform().Telemetry.Crashes->ReportNonFatal("Client forced restart");
}

void Quit() {
  Engine::Current().Quit();
}

}  // namespace corvane::app::Control
