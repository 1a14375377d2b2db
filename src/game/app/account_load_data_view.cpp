/*
 * Shows a progress bar while the account's services start. Loading the view starts the benchmark
 * watch, hooks the bar up to the initializer and sets that running without waiting for it; each
 * service that stands then moves the bar on through a tween. The initializer ends the watch.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/slider.h"
#include "game/app/account_initializer.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/base_view.h"
#include "game/app/control.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::app {
namespace {

/// The rest of the bar is for the building of the views, which takes about `BuildSeconds`.
constexpr float ServicesShare = 0.4f;
constexpr float StepSeconds = 0.2f;
constexpr float BuildSeconds = 2.4f;

/// The screen between the sign-in and the lounge.
class AccountLoadDataView final : public BaseView {
 public:
  static void Describe(Fields<AccountLoadDataView>& f) {
    f.Base<BaseView>();
    f("progress", &AccountLoadDataView::_progress).Required();
  }

 private:
  void OnLoad(const ViewData&) override {
    BenchmarkController::StartWatch(BenchmarkController::Event_Keys::Track_ALD);
    _analytics->ReportDeviceProperties();
    Bus().Fire(ui::LoadingPanelSignal{false});
    // Hooked up before the start, since a service that finishes without waiting could report at
    // once.
    _initializer->Progressed += {this, &AccountLoadDataView::ShowProgress};
    _initializer->InitializeAsync(Control::Token()).Forget();
  }

  void ShowProgress(float shareOfServices) {
    // With four services the bar goes to 0.1, 0.2 and 0.3 in short steps, then takes 2.4 seconds
    // to reach 1.
    const bool isLast = shareOfServices >= 1;
    // Two tweens must not move the slider at once; the new one begins at the value now shown, so
    // the bar does not jump.
    _filling.Cancel();
    _filling =
        engine::Tween::Value(this, _progress->Value(), isLast ? 1 : shareOfServices * ServicesShare,
                             isLast ? BuildSeconds : StepSeconds, [this](float value) { _progress->SetValue(value); });
  }

  Ref<AccountInitializer> _initializer;
  Ref<IAnalyticsController> _analytics;
  Ref<engine::Slider> _progress;
  engine::Tween _filling;

 public:
  using Services = engine::Injected<&AccountLoadDataView::_initializer, &AccountLoadDataView::_analytics>;
};

}  // namespace

CORVANE_COMPONENT(AccountLoadDataView);

}  // namespace corvane::app
