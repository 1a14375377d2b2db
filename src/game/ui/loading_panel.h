#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/random.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/ui/loading_panel_signal.h"
#include "platform/platform_fwd.h"

namespace corvane::ui {

/// The cover, with a tip, behind which screens load (template "ui/loading_panel"). There is one, which starts out
/// shown and outlives its scene. The static functions do without a panel where there is none.
///
/// Each tip it picks, it also picks the next launch's, and keeps that one translated in the preferences: before the
/// translations have started, the start-up cover shows it.
class LoadingPanel final : public engine::Component {
 public:
  using Signal = LoadingPanelSignal;

  static void Describe(Fields<LoadingPanel>& f);
  static Ref<LoadingPanel> Instance();

  static constexpr const char* CachedTipIdKey = "cache_tipId";
  static constexpr const char* CachedTipHeaderKey = "cache_tipHeader";
  static constexpr const char* CachedTipDescriptionKey = "cache_tipDescription";

  /// The panel is there before the services are; the static canvas hands them over. Again after a restart.
  void Construct(SignalBus& bus, Ref<data::ILocalizationController> localization,
                 Shared<platform::PlatformServices> platform);

  static void SetNewRandomTip();
  /// These fade, and return at once.
  static void Show();
  static void Hide();

  /// Covers the screen until the task has ended. A failure leaves the cover on and goes to the caller.
  template <class T>
  static Async<T> RunAsync(Async<T> task) {
    if (!Instance()) co_return co_await task;
    Cover(true);
    co_await task;
    Cover(false);
    co_return task.Result();
  }

 private:
  static void Cover(bool shown);

  void Awake() override;
  void OnSignalReceived(const Signal& signal);
  void SetShown(bool shown);
  void PickTip();
  void ResolveLastTipId();
  bool ShowsTip() const;

  Ref<SignalBus> _signalBus;
  Ref<data::ILocalizationController> _localizationController;
  Shared<platform::PlatformServices> _platform;
  Ref<engine::CanvasGroup> _canvasGroup;
  Ref<engine::SceneObject> _tips;
  Ref<engine::Label> _tipHeaderText;
  Ref<engine::Label> _tipDescriptionText;
  Random _random;
  float _fadeTime = 0.3f;
  int _tipId = 1;
  /// One more than the highest tip's number; 0 until it is known.
  int _lastTipId = 0;
};

}  // namespace corvane::ui
