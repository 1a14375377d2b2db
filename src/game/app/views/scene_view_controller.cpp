#include "game/app/views/scene_view_controller.h"

#include <algorithm>
#include <array>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/waits.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/app/base_view.h"
#include "game/app/views/backdrops.h"
#include "game/app/views/local_views.h"
#include "game/app/views/view_contracts.h"
#include "game/backend/account/account_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/header/header_signals.h"

namespace corvane::app {
namespace {

/// The screens that the lounge leads to and that live in scenes of their own.
constexpr std::array SceneScreens{States::Source, States::Character};
/// After the load, so that it does not delay the lounge.
constexpr double PrepareAfterSeconds = 1;
/// The screens that lead into an account and load it.
constexpr std::array AccountEntryScreens{States::UpdateClient, States::UpdatePackages, States::Authentication,
                                         States::Login,        States::Registration,   States::AccountLoadData};

constexpr Logger FlowLog("SVC: ");

}  // namespace

SceneViewController::SceneViewController(States firstState, SignalBus& signalBus, tutorial::IFTUEController& tutorial,
                                         LocalViews& localViews, Backdrops& backdrops)
    : _signalBus(signalBus), _tutorial(tutorial), _localViews(localViews), _backdrops(backdrops), _history(firstState) {
  _signalBus.Subscribe(this, &SceneViewController::ChangeView);
  _signalBus.Subscribe<backend::PlayerLoggedOutSignal>({this, [this] { _playerLoggedOut = true; }});
  _signalBus.Subscribe<AccountLoadingSignal>(
      {this, [this](const AccountLoadingSignal& load) { _accountLoading = load.Loading; }});
}

void SceneViewController::Initialize() {
  _mainCamera = engine::Camera::Main();
  CreateView({CurrentState()}).Forget();
}

void SceneViewController::ChangeView(const ChangeViewSignal& request) {
  Request(request, false);
}

void SceneViewController::Request(ChangeViewSignal request, bool goingBack) {
  if (_sceneChanging) return;
  if (request.State == States::Tasks || request.State == States::GeneralTasks) request = RedirectToTaskTab(request);
  if (TutorialForbids(request.State)) return;
  if (AccountLoadForbids(request.State)) {
    return FlowLog.Warning("{} was asked for while the account loads, and is not shown", EnumName(request.State));
  }
  if (request.State == States::Previous) {
    if (!_history.Entries().empty()) Request(_history.Entries().back(), true);
    return;
  }
  if (_currentView && _currentView->State == request.State) return;

  const auto onAnswer = [this, request, goingBack](bool confirmed) {
    if (confirmed && !_sceneChanging) Accept(request, goingBack);
  };
  if (_currentView && !request.Force && _currentView->CheckForVerification({this, onAnswer})) return;
  Accept(request, goingBack);
}

ChangeViewSignal SceneViewController::RedirectToTaskTab(const ChangeViewSignal& request) {
  if (CurrentState() == States::Challenges && _currentView) {
    if (const Ref<ITaskTabs> tabs = _currentView.As<ITaskTabs>()) {
      tabs->ActivateState(request.State);
    } else {
      _currentView->Load(request.State);
    }
  }
  return {.State = States::Challenges, .Data = request.State, .Force = request.Force};
}

bool SceneViewController::TutorialForbids(States state) const {
  const States required = _tutorial.CurrentViewState();
  return !_tutorial.AutomatedControl() && required != state && required != States::None;
}

bool SceneViewController::AccountLoadForbids(States state) const {
  return _accountLoading && std::ranges::find(AccountEntryScreens, state) == AccountEntryScreens.end();
}

void SceneViewController::Accept(const ChangeViewSignal& request, bool goingBack) {
  if (request.State != CurrentState()) {
    // The header's path starts again at the lounge and at a formation; nothing leads back to a battle once it is left,
    // nor to the formation before it.
    if (request.State == States::Lounge || request.State == States::Formation || CurrentState() == States::Battle)
      _signalBus.Fire(ui::HeaderBackstepResetSignal{});
    ToggleMainCamera(request.State);
    _history.Enter(request, goingBack);
  }
  CreateView(request).Forget();
}

void SceneViewController::ToggleMainCamera(States state) {
  if (!_mainCamera) _mainCamera = engine::Camera::Main();
  if (!_mainCamera) return;
  _mainCamera->SetActive(true);
  _mainCamera->SetEnabled(state != States::Battle);
}

void SceneViewController::LoadBattleScene(int index, Callback<void()> onLoaded) {
  LoadBattleSceneThen(index, std::move(onLoaded)).Forget();
}

Async<> SceneViewController::LoadBattleSceneThen(int index, Callback<void()> onLoaded) {
  co_await LoadBattleSceneAsync(index);
  onLoaded();
}

Async<> SceneViewController::LoadBattleSceneAsync(int index) {
  return _backdrops.LoadBattlefield(index);
}

void SceneViewController::UnloadBattleScene() {
  ReturnToHangar().Forget();
}

Async<> SceneViewController::ReturnToHangar() {
  co_await _backdrops.ShowHangar(true);
  SetLoadingPanel(false);
}

Async<> SceneViewController::PreloadViews(States firstState) {
  co_await _localViews.Preload(firstState);
  PrepareSceneScreens().Forget();
}

Async<> SceneViewController::PrepareSceneScreens() {
  // Compiling a scene takes longer than a frame should, so it is done a while after the game has loaded, one a frame
  // and never during a switch; the first showing of the screen then only builds it.
  co_await Delay(PrepareAfterSeconds);
  for (const States state : SceneScreens) {
    co_await WaitWhile([this] { return _sceneChanging || !_currentView || _currentView->IsTransitioning; });
    engine::Scenes().Prepare(EnumName(state));
    co_await NextFrame();
  }
}

}  // namespace corvane::app
