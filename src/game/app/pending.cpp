// Neutral stand-ins for the services and screens that are not built yet. Each goes when its area arrives.
#include "core/enum_names.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/installers.h"
#include "game/app/views/local_view_template.h"
#include "game/battle/flow/battle_collections.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/guard_loading_service.h"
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
};

class NoChallenges final : public Object, public challenges::IChallengeController {
 public:
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>&, int) const override { return true; }
  void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>&) override {}
  bool RetryPreviousChallenge() override { return false; }
  std::any PreviousChallengeViewData() const override { return {}; }
};

class NoPlayback final : public Object,
                         public battle::IBattlePlaybackController,
                         public battle::IBattleResourceHandler {
 public:
  NoPlayback(guards::GuardLoadingService& pool, data::ICloudSyncController& sync) : _pool(pool), _sync(sync) {}

  bool HasStatusCards() const override { return true; }
  void LoadBattle() override {}
  void SetHealthText() override {}
  void Play(int, int) override { OnPlaybackCompleted(); }

  Async<> LoadBattleAsync(Shared<battle::BattleData>) override { return {}; }
  Async<Ref<battle::GuardObject>> GetGuardObjectAsync(Shared<guards::Unit> unit,
                                                      Ref<engine::SceneObject> parent) override {
    const auto guard = co_await _pool.Get(*unit->Guard, battle::GuardObject::Setup::Battle);
    guard->PlaceOn(parent);
    co_return guard;
  }
  const Squad& FriendlySquad() const override { return _squad; }
  const Squad& EnemySquad() const override { return _squad; }
  Ref<battle::GuardObject> GetGuardObject(int, int) const override { return {}; }
  const std::vector<battle::Round>& GetRounds() const override { return _rounds; }
  Ref<battle::Timeline_PlayableEvent> GetTimeline(battle::EffectType, int, battle::TimelineController&) override {
    return {};
  }
  void Dispose(const Ref<battle::GuardObject>&) override {}
  void DespawnEffects() override {}
  void ReportUnloadedForAnalytics() override {}
  void CacheGuards() override {}
  void UnloadBattle() override {}
  void GetGridInfo(int mapId, Callback<void(Shared<battle::GridInfo>)> callback) override {
    callback(_sync.QueryCache<battle::GridsCache>([&](const battle::GridInfo& grid) { return grid.GridID == mapId; }));
  }

 private:
  Squad _squad;
  std::vector<battle::Round> _rounds;
  guards::GuardLoadingService& _pool;
  data::ICloudSyncController& _sync;
};

class PendingView final : public BaseView {
  void OnLoad(const ViewData&) override {
    Bus().Fire(ui::HeaderBackstepSignal{EnumName(State), {this, [this] { GoTo(State); }}});
    FadeIn();
  }
};

void Install(Container& container, const InstallPlaces&) {
  container.Bind<NoChallenges>().As<challenges::IChallengeController>();
  container.Bind<NoPlayback>().As<battle::IBattlePlaybackController, battle::IBattleResourceHandler>();
  container.Bind<NoTutorial>().As<tutorial::IFTUEController>();

  for (const States state : BaseView::PreloadViews) {
    if (!container.TryResolve<LocalViewTemplate>(EnumName(state))) BindLocalView(container, state, "app/pending_view");
  }
}

}  // namespace

CORVANE_COMPONENT(PendingView);
CORVANE_INSTALLER(Fallbacks, Install);

}  // namespace corvane::app
