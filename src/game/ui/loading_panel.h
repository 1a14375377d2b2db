#pragma once

#include "core/async.h"
#include "core/random.h"
#include "engine/scene/component.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane {
class SignalBus;
}
namespace corvane::engine {
class CanvasGroup;
class Label;
}  // namespace corvane::engine

namespace corvane::ui {

/// The cover, with a tip, behind which screens load (template "ui/loading_panel"). There is one, which starts out
/// shown and outlives its scene. The static functions do without a panel where there is none.
class LoadingPanel final : public engine::Component {
 public:
  using Signal = LoadingPanelSignal;

  static void Describe(Fields<LoadingPanel>& f);
  static Ref<LoadingPanel> Instance();

  /// The panel is there before the services are; the static canvas hands it the bus.
  void Connect(SignalBus& bus);

  static void SetNewRandomTip();
  /// These fade, and return at once.
  static void Show();
  static void Hide();

  /// Covers the screen until the task has ended. A failure leaves the cover on and goes to the caller.
  template <class T>
  static Async<T> RunAsync(Async<T> task) {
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

  Ref<engine::CanvasGroup> _canvasGroup;
  Ref<engine::SceneObject> _tips;
  Ref<engine::Label> _tipHeaderText;
  Ref<engine::Label> _tipDescriptionText;
  Random _random;
  float _fadeTime = 0.3f;
};

}  // namespace corvane::ui
