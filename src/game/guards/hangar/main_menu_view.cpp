/*
 * Shows the home screen in two steps. OnLoad hides the loading panel and starts the fade-in,
 * handing it FinishLoading as its callback. FinishLoading then fires the tutorial signal, asks for
 * the pending popups and ends the launch watch, in that order.
 */
#include "engine/scene/component_type.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/base_view.h"
#include "game/app/pending_popups_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::guards {
namespace {

constexpr float FadeInSeconds = 0.25f;

/// The lounge: the home screen, in front of the hangar.
class MainMenuView final : public app::BaseView {
 public:
  static void Describe(Fields<MainMenuView>& f) {
    f.Base<BaseView>();
    f("fadeInDelay", &MainMenuView::_fadeInDelay);
  }

 private:
  void OnLoad(const app::ViewData&) override {
    IsLoadingCompleted = true;
    Bus().Fire(ui::LoadingPanelSignal{false});
    // With the default delay of 0.25 the fade spans half a second in all; a longer fadeInDelay
    // also holds back whatever FinishLoading does.
    FadeIn({this, &MainMenuView::FinishLoading}, FadeInSeconds, _fadeInDelay);
  }

  void FinishLoading() {
    // The tutorial's choice of a starting package answers this signal.
    Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Lounge_Loaded});
    _pendingPopups->ShowPendingPopups();
    app::BenchmarkController::EndWatch(app::BenchmarkController::Event_Keys::Track_Launch);
  }

  Ref<app::PendingPopupsController> _pendingPopups;
  float _fadeInDelay = 0.25f;

 public:
  using Services = engine::Injected<&MainMenuView::_pendingPopups>;
};

}  // namespace

CORVANE_COMPONENT(MainMenuView);

}  // namespace corvane::guards
