#pragma once

#include <functional>
#include <vector>

#include "core/cancellation.h"
#include "core/lifecycle.h"
#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "game/app/i_view_controller.h"
#include "game/app/views/view_history.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::app {

class Backdrops;
class BaseView;
class LocalViews;

/// The one service that switches screens: it judges each request, keeps the history, and swaps the screen in.
class SceneViewController final : public Object, public IViewController, public IInitializable {
 public:
  SceneViewController(States firstState, SignalBus& signalBus, tutorial::IFTUEController& tutorial,
                      LocalViews& localViews, Backdrops& backdrops);

  /// Shows the first screen.
  void Initialize() override;

  States CurrentState() const override { return _history.Current().State; }
  void ChangeView(const ChangeViewSignal& request) override;
  void LoadBattleScene(int index, Callback<void()> onLoaded) override;
  Async<> LoadBattleSceneAsync(int index) override;
  void UnloadBattleScene() override;
  Async<> PreloadViews(States firstState) override;

  /// Requests are dropped while this holds.
  bool IsChanging() const { return _sceneChanging; }
  /// Empty between two screens.
  Ref<BaseView> CurrentView() const { return _currentView; }

 private:
  // Judging a request: scene_view_controller.cpp
  void Request(ChangeViewSignal request, bool goingBack);
  ChangeViewSignal RedirectToTaskTab(const ChangeViewSignal& request);
  bool TutorialForbids(States state) const;
  bool AccountLoadForbids(States state) const;
  void Accept(const ChangeViewSignal& request, bool goingBack);
  void ToggleMainCamera(States state);
  Async<> LoadBattleSceneThen(int index, Callback<void()> onLoaded);
  Async<> ReturnToHangar();
  Async<> PrepareSceneScreens();

  // Swapping the screen in: scene_view_controller_loading.cpp
  Async<> CreateView(ChangeViewSignal request);
  Async<> ShowLocalView(ChangeViewSignal request);
  Async<> ShowSceneScreen(ChangeViewSignal request);
  Async<> SwapViewLocal(Ref<BaseView> view, ChangeViewSignal request);
  Async<> SwapView(Ref<BaseView> view, ChangeViewSignal request);
  Async<bool> WaitForLoading(Ref<BaseView> view);
  void ApplyLoadingPanelRule(const ChangeViewSignal& request);
  void LoadView(BaseView& view, const ChangeViewSignal& request);
  /// The header first, then what the step does in between, then the news that the screen is shown.
  void Announce(const BaseView& view, const std::function<void()>& inBetween = {});
  void SetLoadingPanel(bool shown);
  void ShowTimeOutNotice();
  void Dismiss(const Ref<BaseView>& view);
  bool IsLeaving(const engine::Scene& scene) const;

  SignalBus& _signalBus;
  tutorial::IFTUEController& _tutorial;
  LocalViews& _localViews;
  Backdrops& _backdrops;
  ViewHistory _history;
  Ref<BaseView> _currentView;
  Ref<engine::Camera> _mainCamera;
  bool _accountLoading = false;
  /// Scenes asked to unload, which go in the next frame.
  std::vector<Ref<engine::Scene>> _leavingScenes;
  /// Renewed by each switch, so that a screen that is left while it loads is not announced later.
  CancellationSource _switch;
  bool _sceneChanging = false;
  bool _playerLoggedOut = false;
};

}  // namespace corvane::app
