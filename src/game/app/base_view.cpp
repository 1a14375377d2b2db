/*
 * Runs a screen's visit from load to disposal. `Load` and `LoadAsync` renew the visit and call the
 * subclass's hook; `Dispose` ends the visit and calls `OnDispose`, for most local views after a
 * fade-out. Fades are routines, at most one at a time, that drive the canvas group's alpha and
 * move a local view on or off the screen. The visit's token and `IsLoadingCompleted` tie the two
 * together: the first keeps a late load from fading in, the second holds a fade-in until the data
 * is there.
 */
#include "game/app/base_view.h"

#include <algorithm>

#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"
#include "game/ui/click_block.h"

namespace corvane::app {

using engine::Tween;

CORVANE_COMPONENT(BaseView);

bool BaseView::IsLocal(States state) {
  return std::ranges::count(PreloadViews, state) > 0;
}

void BaseView::Describe(Fields<BaseView>& f) {
  f("state", &BaseView::State);
  f("header", &BaseView::HeaderValue);
  f("loadingUsesRequests", &BaseView::LoadingUsesRequests);
  f("blockFadeOutOnDispose", &BaseView::BlockFadeOutOnDispose);
  f("debugObjects", &BaseView::_debugObjects);
  f.Operation("GoTo", &BaseView::GoTo);
}

engine::CanvasGroup& BaseView::ViewGroup() const {
  return *GetComponent<engine::CanvasGroup>();
}

engine::RectTransform& BaseView::ViewRect() const {
  return *GetComponent<engine::RectTransform>();
}

void BaseView::GoTo(States state) {
  _signalBus->Fire(ChangeViewSignal{state});
}

void BaseView::Initialize() {
  // Other views are shown by their scene, and `FadeInLocalView` does nothing for them, so hidden
  // here they would stay hidden.
  if (!IsLocalView()) return;
  ViewGroup().SetAlpha(0);
  SetReachable(false);
}

void BaseView::Load(const ViewData& data) {
  BeginLoad();
  OnLoad(data);
  DestroyDebugObjects();
}

Async<> BaseView::LoadAsync(ViewData data) {
  BeginLoad();
  co_await ui::ClickBlock::SetBlockAsync(OnLoadAsync(std::move(data)));
  DestroyDebugObjects();
  // Set before `FadeIn`, whose routine would otherwise wait on it when `LoadingUsesRequests` is
  // set.
  IsLoadingCompleted = true;
  FadeIn();
}

void BaseView::BeginLoad() {
  _visit.Renew();
  // Reset before the hook runs; left true from the last visit, it would let a fade-in show the
  // screen before its new data has come.
  IsLoadingCompleted = false;
  SetActive(true);
}

void BaseView::Dispose() {
  // Cancelled before the fade-out starts, since a load that ends during it calls `FadeIn`, which
  // would stop the fade and with it the call of `OnDispose`.
  _visit.Cancel();
  if (IsLocalView() && !BlockFadeOutOnDispose) {
    FadeOut({this, &BaseView::OnDispose});
  } else {
    StopFade();
    OnDispose();
  }
}

bool BaseView::CheckForVerification(Callback<void(bool)> changeState) {
  const bool waits = WaitForVerification();
  // The callback is handed on only when the screen waits. On false it is never called, and the
  // caller goes on by itself.
  if (waits) ShowVerification(std::move(changeState));
  return waits;
}

void BaseView::SetOnScreen(bool onScreen) {
  if (!IsLocalView()) return;
  const glm::vec2 screen = engine::Engine::Current().GetWindow().Size();
  // The view's index in `PreloadViews` gives each hidden screen a place of its own. `Shop` has
  // index 3 and is put 2 screen widths to the right and 5 heights down; `News`, at 0, lies 2
  // heights down.
  const auto place = static_cast<float>(std::ranges::find(PreloadViews, State) - PreloadViews.begin());
  ViewRect().Stretch();
  ViewRect().SetAnchoredPosition(onScreen ? glm::vec2(0) : screen * glm::vec2(2, -2 - place));
  // A screen put away keeps its state but not its meshes; they are made again, as they were, when it is next shown.
  if (!onScreen) engine::ReleaseMeshes(Node());
}

void BaseView::SetReachable(bool reachable) {
  ViewGroup().SetInteractable(reachable);
  ViewGroup().SetBlocksRaycasts(reachable);
  SetOnScreen(reachable);
}

void BaseView::ShowDebug() {
  for (const auto& object : _debugObjects) object->SetActive(true);
}

void BaseView::HideDebug() {
  for (const auto& object : _debugObjects) object->SetActive(false);
}

void BaseView::DestroyDebugObjects() {
  // The list is emptied as well, because `ShowDebug` and `HideDebug` use its entries without a
  // test; after a load they find none.
  for (const auto& object : std::exchange(_debugObjects, {})) {
    if (object) object->Destroy();
  }
}

void BaseView::FadeIn(Callback<void()> callback, float fadeTime, float delay, bool unscaledTime) {
  // A load that ends after the player has left would put the screen back over the next one.
  if (_visit.IsCancelled()) return;
  StopFade();
  _fade = StartRoutine(FadeInLocalView(fadeTime, delay, std::move(callback), unscaledTime));
}

void BaseView::FadeOut(Callback<void()> callback, float fadeTime, bool unscaledTime) {
  StopFade();
  _fade = StartRoutine(FadeOutLocalView(std::move(callback), fadeTime, unscaledTime));
}

void BaseView::StopFade() {
  _fade.Stop();
  _alphaTween.Cancel();
  // A stopped routine does not reach its own reset of this flag. Its callback is not called
  // either.
  IsTransitioning = false;
}

Routine BaseView::FadeInLocalView(float fadeTime, float delay, Callback<void()> callback, bool unscaledTime) {
  if (!IsLocalView()) co_return;
  IsTransitioning = true;
  co_await Delay(delay, unscaledTime ? TimeMode::Unscaled : TimeMode::Scaled);
  // The screen is still hidden and out of reach during both waits; it is placed and made to take
  // input only below.
  co_await WaitWhile([this] { return LoadingUsesRequests && !IsLoadingCompleted; });

  ViewGroup().SetAlpha(0);
  SetReachable(true);
  _alphaTween = Tween::Alpha(ViewGroup(), 1, fadeTime).Unscaled(unscaledTime);
  co_await _alphaTween;
  ViewGroup().SetAlpha(1);

  co_await NextFrame(Segment::LateUpdate);
  IsTransitioning = false;
  // Set before the callback, so that the callback finds the load marked as complete.
  if (!LoadingUsesRequests) IsLoadingCompleted = true;
  callback();
}

Routine BaseView::FadeOutLocalView(Callback<void()> callback, float fadeTime, bool unscaledTime) {
  IsTransitioning = true;
  ViewGroup().SetAlpha(1);
  _alphaTween = Tween::Alpha(ViewGroup(), 0, fadeTime).Unscaled(unscaledTime);
  co_await _alphaTween;
  ViewGroup().SetAlpha(0);

  co_await NextFrame(Segment::LateUpdate);
  // Only after the fade, because this moves the screen away and releases its meshes; done earlier,
  // it would vanish at once. The callback then runs with the screen already put away.
  SetReachable(false);
  IsTransitioning = false;
  callback();
}

}  // namespace corvane::app
