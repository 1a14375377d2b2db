/*
 * Swaps the 3D scenes behind the views, so that showing the hangar sends any standing battlefield
 * away. Each kind of scene has a stored load task that later callers join, and `_hangarWanted`
 * lets an unload overtake a hangar load still under way.
 */
#include "game/app/views/backdrops.h"

#include <fmt/format.h>

#include "core/cancellation.h"
#include "core/waits.h"
#include "engine/scene/scene_manager.h"
#include "game/app/scene_indices.h"
#include "game/app/views/view_contracts.h"
#include "game/ui/loading_panel.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::app {

using engine::LoadMode;
using engine::Scenes;

Async<> Backdrops::ShowHangar(bool bypassLoadingPanel) {
  _hangarWanted = true;
  UnloadBattlefield();
  // A load already running is joined, not started again, so two quick calls yield one hangar.
  if (!_hangar && _hangarLoad.IsDone()) _hangarLoad = LoadHangar(bypassLoadingPanel);
  if (!_hangarLoad.IsDone()) co_await _hangarLoad;
}

Async<> Backdrops::LoadHangar(bool bypassLoadingPanel) {
  _signalBus.Fire(ui::LoadingPanelSignal{!bypassLoadingPanel});
  co_await Scenes().Load(SceneIndex::Hangar, LoadMode::Additive);
  const Ref<engine::Scene> scene = Scenes().Find(SceneIndex::Hangar);
  if (!_hangarWanted) {
    // Unloaded before it was there: it goes again, and the wait ends as for one unloaded before it is populated.
    Scenes().Unload(scene).Forget();
    throw Cancelled();
  }
  // A battlefield may have landed while the hangar was loading, after the first unload in
  // `ShowHangar`.
  UnloadBattlefield();
  _hangar = scene;
  Scenes().SetActive(*_hangar);

  const Ref<IHangar> hangar = _hangar->FindComponent<IHangar>();
  if (!hangar || hangar->IsHangarPopulated()) co_return;
  // Renewed before `Populate`, because the callback captures this completion and an earlier one
  // may already be resolved or cancelled.
  _populated = {};
  hangar->Populate({this, [populated = _populated] { populated.Resolve(); }});
  co_await _populated.Task();
}

void Backdrops::UnloadHangar() {
  _hangarWanted = false;
  // Emptied first, so the hangar counts as gone while its cleanup and unload are still to come.
  const Ref<engine::Scene> scene = std::exchange(_hangar, {});
  if (!scene) return;
  if (const Ref<IHangar> hangar = scene->FindComponent<IHangar>()) hangar->Cleanup();
  Scenes().Unload(scene).Forget();
  // Releases a `LoadHangar` that is still waiting for the hangar to be populated.
  _populated.Cancel();
}

Async<> Backdrops::LoadBattlefield(int index) {
  // While a battlefield stands or is loading, no second load starts.
  if (!_battlefield && _battlefieldLoad.IsDone()) _battlefieldLoad = LoadBattlefieldScene(index);
  if (!_battlefieldLoad.IsDone()) co_await _battlefieldLoad;
}

Async<> Backdrops::LoadBattlefieldScene(int index) {
  const std::string name = fmt::format("Battle{}", index);
  _signalBus.Fire(ui::LoadingPanelSignal{true});
  co_await Scenes().Load(name, LoadMode::Additive);
  _battlefield = Scenes().Find(name);
  Scenes().SetActive(*_battlefield);
}

void Backdrops::UnloadBattlefield() {
  if (!_battlefield) return;
  // Raised before the cover starts, as its loop ends at once on a count of zero. Being a count, it
  // keeps the panel up until the last of several overlapping unloads is done.
  ++_battlefieldsUnloading;
  ui::LoadingPanel::RunAsync(CoverWhileUnloading()).Forget();
  UnloadBattlefieldScene(std::exchange(_battlefield, {})).Forget();
}

Async<> Backdrops::UnloadBattlefieldScene(Ref<engine::Scene> scene) {
  co_await Scenes().Unload(std::move(scene));
  --_battlefieldsUnloading;
}

Async<> Backdrops::CoverWhileUnloading() {
  while (_battlefieldsUnloading > 0) co_await Delay(1);
}

}  // namespace corvane::app
