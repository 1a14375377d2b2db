/*
 * Carries out an accepted switch as a chain of coroutines. `CreateView` closes the gate for
 * requests, takes a local screen away and hands over to the local or the scene path. A view with
 * `LoadingUsesRequests` goes on through a swap that waits for its data; the others are loaded and
 * announced at once. Each path sets `_currentView` before `LoadView`, because that call reopens
 * the gate and the view may ask for the next screen from within it.
 */
#include <algorithm>
#include <stdexcept>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/scheduler.h"
#include "core/scope_exit.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/scene_manager.h"
#include "game/app/base_view.h"
#include "game/app/control.h"
#include "game/app/views/backdrops.h"
#include "game/app/views/local_views.h"
#include "game/app/views/scene_view_controller.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/click_block.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::app {
namespace {

using engine::Scenes;
using ui::ClickBlock;

constexpr Logger ViewLog("SVC: ");
constexpr double LoadingLimitSeconds = 60;

bool IsOnBattlefield(States state) {
  return state == States::Battle || state == States::Formation;
}

ui::BlockerSignal Blocking(ui::BlockerStatus status) {
  return {.Source = ui::BlockerSource::Device, .Status = status, .Caller = "SceneViewController"};
}

}  // namespace

// Null is accepted, so callers can pass whatever `std::exchange` took out of `_currentView`. A
// local view is only disposed of, since `LocalViews` keeps it for the next showing.
void SceneViewController::Dismiss(const Ref<BaseView>& view) {
  if (!view) return;
  view->Dispose();
  if (view->IsLocalView()) return;
  // A scene screen goes with its scene, in the next frame.
  const Ref<engine::Scene> scene = view->Node().GetScene();
  // References whose scene has gone have turned null; they are cleared here so that the list does
  // not grow with each switch.
  std::erase_if(_leavingScenes, [](const Ref<engine::Scene>& leaving) { return !leaving; });
  _leavingScenes.push_back(scene);
  Scenes().Unload(scene).Forget();
}

bool SceneViewController::IsLeaving(const engine::Scene& scene) const {
  return std::ranges::any_of(_leavingScenes, [&](const Ref<engine::Scene>& leaving) { return leaving == &scene; });
}

// Takes the request by value, because the coroutine goes on after `Accept` and its reference are
// gone.
Async<> SceneViewController::CreateView(ChangeViewSignal request) {
  const CancellationToken token = _switch.Renew();
  _sceneChanging = true;
  // Also when the screen cannot be made: that exception leads to the restart notice.
  const ScopeExit reopen([this, token] {
    // `LoadView` reopens the gate early, so a further switch may be under way when this one ends.
    // Its renewed token keeps the older coroutine from opening the gate for it.
    if (!token.IsCancelled()) _sceneChanging = false;
  });

  const bool isLocal = BaseView::IsLocal(request.State);
  // A screen of its own scene is built once the leaving one has gone; what it shows is read meanwhile.
  if (const std::string scene = EnumName(request.State); !isLocal && Scenes().Exists(scene) && !Scenes().Find(scene)) {
    Scenes().ReadAhead(scene).Forget();
  }
  // `Find` does not build, so only a view that exists already is prepared ahead.
  if (const Ref<BaseView> coming = isLocal ? _localViews.Find(request.State) : nullptr) coming->Prepare();
  // Only a local screen is taken away here. A scene screen stays in `_currentView` until the path
  // below dismisses it.
  if (const Ref<BaseView> leaving = _currentView; leaving && leaving->IsLocalView()) {
    if (!isLocal) SetLoadingPanel(true);
    leaving->Dispose();
    co_await WaitWhile([&] { return leaving && leaving->IsTransitioning; });
    _currentView.Reset();
  }
  co_await (isLocal ? ShowLocalView(request) : ShowSceneScreen(request));
}

Async<> SceneViewController::ShowLocalView(ChangeViewSignal request) {
  _localViews.Preload(request.State).Forget();
  const Ref<BaseView> view = _localViews.Get(request.State);
  if (view->LoadingUsesRequests) co_return co_await SwapViewLocal(view, request);

  Dismiss(std::exchange(_currentView, {}));
  // The history has been updated by now, so its last entry is the screen being left. From
  // `Formation` to `QuestLines` that entry is `Formation`, and the hangar is not brought in.
  const bool staysOnBattlefield = request.State == States::QuestLines && IsOnBattlefield(_history.LastState());
  if (IsOnBattlefield(request.State)) {
    _backdrops.UnloadHangar();
  } else if (!staysOnBattlefield) {
    co_await _backdrops.ShowHangar(request.BypassLoadingPanel);
  }

  _currentView = view;
  LoadView(*view, request);
  Announce(*view, [this] { SetLoadingPanel(false); });
}

Async<> SceneViewController::SwapViewLocal(Ref<BaseView> view, ChangeViewSignal request) {
  // Held until the coroutine ends, the early return after a failed wait included.
  const ClickBlock::Hold hold = ClickBlock::Take();
  co_await NextFrame(Segment::LateUpdate);

  Dismiss(std::exchange(_currentView, {}));
  if (IsOnBattlefield(request.State)) {
    _backdrops.UnloadHangar();
  } else {
    co_await _backdrops.ShowHangar(request.BypassLoadingPanel);
  }

  _currentView = view;
  LoadView(*view, request);
  // On false the blocker has been given its final status already, so nothing more is fired.
  if (!co_await WaitForLoading(view)) co_return;
  SetLoadingPanel(false);
  Announce(*view);
  _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
}

Async<> SceneViewController::ShowSceneScreen(ChangeViewSignal request) {
  const std::string name = EnumName(request.State);
  // A screen asked for again in the frame that left it would go with its scene: it is loaded anew once that is gone.
  if (const Ref<engine::Scene> leaving = Scenes().Find(name); leaving && IsLeaving(*leaving)) {
    // The reference turns null when the scene is destroyed, which ends the wait. The lookup below
    // then finds nothing and loads the scene afresh.
    co_await WaitWhile([&] { return static_cast<bool>(leaving); });
  }
  if (!Scenes().Find(name)) {
    // The logout flag is used up here, so the local views are dropped once for a logout, and only
    // when a scene has to be loaded.
    if (std::exchange(_playerLoggedOut, false)) _localViews.Drop();
    co_await Scenes().Load(name, engine::LoadMode::Additive);
  }
  const Ref<BaseView> view = Scenes().Find(name)->FindComponent<BaseView>();
  if (!view) throw std::runtime_error("The scene " + name + " holds no screen");
  view->State = request.State;

  const ClickBlock::Hold hold = ClickBlock::Take();
  ApplyLoadingPanelRule(request);
  _backdrops.UnloadHangar();
  if (request.State == States::Source) _backdrops.UnloadBattlefield();
  if (view->LoadingUsesRequests) co_return co_await SwapView(view, request);

  Dismiss(std::exchange(_currentView, view));
  LoadView(*view, request);
  Announce(*view);
}

Async<> SceneViewController::SwapView(Ref<BaseView> view, ChangeViewSignal request) {
  SetLoadingPanel(true);
  // The old screen stays until the new one is ready, or until a further request leaves both behind.
  Ref<BaseView> old = std::exchange(_currentView, view);
  // Covers every way out. After a normal finish `old` is null already, and `Dismiss` does nothing.
  const ScopeExit dismissOld([&] { Dismiss(std::exchange(old, {})); });
  LoadView(*view, request);
  if (!co_await WaitForLoading(view)) co_return;
  // The old screen goes after the new header is set and before `ViewChangedSignal`, so listeners
  // to that signal find it disposed of.
  Announce(*view, [&] { Dismiss(std::exchange(old, {})); });
  _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
}

// True only if the view still exists and no later switch has begun. A wait that starts at 100
// seconds gives up once the clock passes 160: it fires `Failed`, shows the notice and returns
// false.
Async<bool> SceneViewController::WaitForLoading(Ref<BaseView> view) {
  const CancellationToken token = _switch.Token();
  const double limit = Time::Elapsed() + LoadingLimitSeconds;
  const auto isSettled = [&] {
    return !view || view != _currentView || token.IsCancelled() || view->IsLoadingCompleted;
  };

  _signalBus.Fire(Blocking(ui::BlockerStatus::Loading));
  co_await WaitUntil([&] { return isSettled() || Time::Elapsed() > limit; });
  // Asked again because the wait can end for either reason; a view that settles just as the limit
  // passes still counts as settled.
  if (!isSettled()) {
    _signalBus.Fire(Blocking(ui::BlockerStatus::Failed));
    ShowTimeOutNotice();
    co_return false;
  }
  // Once the screen is shown, its swap ends the blocker itself.
  const bool shown = view && !token.IsCancelled();
  if (!shown) _signalBus.Fire(Blocking(ui::BlockerStatus::Complete));
  co_return shown;
}

void SceneViewController::LoadView(BaseView& view, const ChangeViewSignal& request) {
  // Before the load, which may itself ask for the next screen.
  _sceneChanging = false;
  view.Node().SetAsFirstSibling();
  view.Load(request.Data);
}

void SceneViewController::Announce(const BaseView& view, const std::function<void()>& inBetween) {
  ViewLog.Info("Showing {}", EnumName(view.State));
  _signalBus.Fire(view.HeaderValue);
  if (inBetween) inBetween();
  _signalBus.Fire(ViewChangedSignal{view.State});
}

void SceneViewController::ApplyLoadingPanelRule(const ChangeViewSignal& request) {
  if (request.State == States::Login) SetLoadingPanel(false);
  // `Source` sets the panel either way. States other than these two leave it as `CreateView` left
  // it.
  if (request.State == States::Source) SetLoadingPanel(!request.BypassLoadingPanel);
}

void SceneViewController::SetLoadingPanel(bool shown) {
  _signalBus.Fire(ui::LoadingPanelSignal{shown});
}

void SceneViewController::ShowTimeOutNotice() {
  // Put off to the next frame, so that the restart does not run inside the popup's own callback.
  const auto restart = [] { Scheduler::Current().RunNextFrame(&Control::RestartBecauseOfException); };
  _signalBus.Fire(ui::NoticePopupSignal::OneButton({}, "Errors/something-broke",
                                                   {.Background = ui::BackgroundColorType::Red}, restart));
}

}  // namespace corvane::app
