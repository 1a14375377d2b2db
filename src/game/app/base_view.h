#pragma once

#include <array>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/cancellation.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/app/view_signals.h"
#include "game/ui/header_values.h"

namespace corvane::app {

/// A screen. A local view is made once under the interface canvas, and faded in and out; any other lives in the scene
/// that is named after its state. The screen controller loads and disposes it.
///
///   <ShopView state="Shop" loadingUsesRequests="true">
///     <header showHomeButton="true" showMenuBurger="true" showCurrencies="true" showSettings="true"
///     showPlayerInfo="true"/>
///
/// A subclass starts its `Describe` with `f.Base<BaseView>()`. Its own `Construct` runs after this one, unasked.
class BaseView : public engine::Component {
 public:
  using Requires = engine::Components<engine::RectTransform, engine::CanvasGroup>;

  /// The states of the local views, in the order in which they are built.
  static constexpr std::array PreloadViews{States::News,       States::Settings, States::QuestLines, States::Shop,
                                           States::Challenges, States::Lounge,   States::Salary,     States::Arena,
                                           States::Top25,      States::Dailies,  States::Calendar,   States::Collection,
                                           States::Guard,      States::Item,     States::Formation,  States::Battle,
                                           States::Teams,      States::Chat,     States::Hangar};
  static constexpr float FadeSeconds = 0.125f;

  static bool IsLocal(States state);

  static void Describe(Fields<BaseView>& f);

  /// Once, right after a local view was made: hides it. An override calls this one.
  virtual void Initialize();
  void Load(const ViewData& data);
  /// Runs `OnLoadAsync` under the click block, then fades in.
  Async<> LoadAsync(ViewData data);
  /// Fades a local view out, then calls `OnDispose`. The visit ends at once: a load that is still under way cannot
  /// bring the screen back.
  void Dispose();
  /// Begins with each load and ends when the screen is left, before its fade-out: `co_await CancelWith(Visit())` ends
  /// the work of a load that the player did not wait for.
  CancellationToken Visit() const { return _visit.Token(); }

  /// As a switch to this local view begins, while the screen before it fades out: see `OnPrepare`.
  void Prepare() { OnPrepare(); }
  /// Whether leaving must first be confirmed by the player.
  virtual bool WaitForVerification() const { return false; }
  /// True when the screen holds the change back; it then calls `changeState` with the player's answer.
  bool CheckForVerification(Callback<void(bool)> changeState);

  void SetOnScreen(bool onScreen);
  void ShowDebug();
  void HideDebug();

  bool IsLocalView() const { return IsLocal(State); }
  engine::CanvasGroup& ViewGroup() const;
  engine::RectTransform& ViewRect() const;

  States State = States::None;
  /// Fired whenever the screen is shown.
  ui::HeaderValues HeaderValue;
  /// The screen fetches data while it loads, and sets `IsLoadingCompleted` itself within a minute.
  bool LoadingUsesRequests = false;
  bool IsLoadingCompleted = false;
  /// For a screen that fades itself out.
  bool BlockFadeOutOnDispose = false;
  bool IsTransitioning = false;

 protected:
  /// A local view stays hidden until it calls `FadeIn`.
  virtual void OnLoad(const ViewData&) {}
  virtual Async<> OnLoadAsync(ViewData) { return {}; }
  virtual void OnDispose() {}
  /// A screen that lets go of what it made for the player while it was away starts making it again here, a little in
  /// each frame of the fade-out before it, so that its load finds it made.
  virtual void OnPrepare() {}
  virtual void ShowVerification(Callback<void(bool)>) {}

  /// With `LoadingUsesRequests` it waits for `IsLoadingCompleted`; without, it sets that when it ends.
  virtual Routine FadeInLocalView(float fadeTime, float delay, Callback<void()> callback, bool unscaledTime);
  virtual Routine FadeOutLocalView(Callback<void()> callback, float fadeTime, bool unscaledTime);
  /// Starts `FadeInLocalView`, in place of any fade that still runs; does nothing once the visit has ended.
  void FadeIn(Callback<void()> callback = {}, float fadeTime = FadeSeconds, float delay = 0, bool unscaledTime = false);
  void FadeOut(Callback<void()> callback = {}, float fadeTime = FadeSeconds, bool unscaledTime = false);

  SignalBus& Bus() const { return *_signalBus; }
  /// Asks for another screen. Also the operation `GoTo`, for buttons.
  void GoTo(States state);

 private:
  void StopFade();
  void BeginLoad();
  void DestroyDebugObjects();
  void SetReachable(bool reachable);

  Ref<SignalBus> _signalBus;
  std::vector<Ref<engine::SceneObject>> _debugObjects;
  RoutineHandle _fade;
  engine::Tween _alphaTween;
  CancellationSource _visit;

 public:
  using Services = engine::Injected<&BaseView::_signalBus>;
};

}  // namespace corvane::app
