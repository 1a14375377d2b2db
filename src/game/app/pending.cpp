// Neutral stand-ins for the services and screens that are not built yet. Each goes when its area arrives.
#include "core/enum_names.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/installers.h"
#include "game/app/views/local_view_template.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/ui/header/header_signals.h"

namespace corvane::app {
namespace {

// Reports itself as initialized and never as blocking, so code that waits for the challenges goes
// straight on. Each squad meets the requirements, and accepting or winning a challenge changes
// nothing.
class NoChallenges final : public Object, public challenges::IChallengeController {
 public:
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>&, int) const override { return true; }
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { co_return true; }
  const Cards& Data() const override { return _cards; }
  Async<> AcceptChallenge(int, int, int) override { return {}; }
  Async<> AutoWin(int, int, int, int) override { return {}; }

 private:
  // Nothing here adds to it, so `Data` returns it as it was constructed.
  Cards _cards;
  void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>&) override {}
  bool RetryPreviousChallenge() override { return false; }
  // The `std::any` holds no value, so a caller has to test it before casting.
  std::any PreviousChallengeViewData() const override { return {}; }
};

class PendingView final : public BaseView {
  void OnLoad(const ViewData&) override {
    // One class serves many screens: `State` gives both the name in the header and the place its
    // callback goes to.
    Bus().Fire(ui::HeaderBackstepSignal{EnumName(State), {this, [this] { GoTo(State); }}});
    FadeIn();
  }
};

void Install(Container& container, const InstallPlaces&) {
  container.Bind<NoChallenges>().As<challenges::IChallengeController>();

  // A screen that already resolves a template under its name keeps it. This has to run after the
  // real views are bound, or they would not be found here.
  for (const States state : BaseView::PreloadViews) {
    if (!container.TryResolve<LocalViewTemplate>(EnumName(state))) BindLocalView(container, state, "app/pending_view");
  }
}

}  // namespace

CORVANE_COMPONENT(PendingView);
CORVANE_INSTALLER(Fallbacks, Install);

}  // namespace corvane::app
