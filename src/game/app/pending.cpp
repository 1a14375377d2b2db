// Neutral stand-ins for the services and screens that are not built yet. Each goes when its area arrives.
#include "core/enum_names.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/installers.h"
#include "game/app/views/local_view_template.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/header/header_signals.h"

namespace corvane::app {
namespace {

class NoTutorial final : public Object, public tutorial::IFTUEController {
 public:
  bool TutorialIsInProgress() const override { return false; }
  States CurrentViewState() const override { return States::None; }
  tutorial::TutorialHooks WaitingForHook() const override { return tutorial::TutorialHooks::Empty; }
  tutorial::ETutorialState TutorialState() const override { return tutorial::ETutorialState::None; }
  bool AutomatedControl() const override { return true; }
  void SetAutomatedControl(bool) override {}
  void ContinueTutorial() override {}
  void SkipTutorial() override {}
  Async<tutorial::TutorialPackageResponse> SelectTutorialPackage(int) override {
    co_return tutorial::TutorialPackageResponse{backend::GSError{backend::GSError::Codes::FeatureDisabled}};
  }
};

class PendingView final : public BaseView {
  void OnLoad(const ViewData&) override {
    Bus().Fire(ui::HeaderBackstepSignal{EnumName(State), {this, [this] { GoTo(State); }}});
    FadeIn();
  }
};

void Install(Container& container, const InstallPlaces&) {
  container.Bind<NoTutorial>().As<tutorial::IFTUEController>();

  for (const States state : BaseView::PreloadViews) {
    if (!container.TryResolve<LocalViewTemplate>(EnumName(state))) BindLocalView(container, state, "app/pending_view");
  }
}

}  // namespace

CORVANE_COMPONENT(PendingView);
CORVANE_INSTALLER(Fallbacks, Install);

}  // namespace corvane::app
