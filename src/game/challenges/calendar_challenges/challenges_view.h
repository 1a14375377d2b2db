#pragma once

#include <vector>

#include "game/app/base_view.h"
#include "game/challenges/calendar_challenges/challenge_columns.h"
#include "game/challenges/calendar_challenges/challenge_stages.h"
#include "game/items/items_fwd.h"

namespace corvane::challenges {

class IChallengeController;

/// The screen of the calendar challenges: a column of cards for each of the coming days and, once a card is chosen, its
/// stages. It moves between the two by fades and by the header's back-step path, so that other screens can return to
/// either.
class ChallengesView final : public app::BaseView, public IViewRewards {
 public:
  static constexpr std::string_view viewNameLoca = "Common/CalendarChallenge";

  static void Describe(Fields<ChallengesView>& f);
  void Construct();

  void PopulateChallengeList();
  void PopulateStagesList(const Shared<ChallengeCardData>& card);
  void SelectChallenge(const Shared<ChallengeCardData>& card) { PopulateStagesList(card); }
  void OnBack();
  void SelectStage(const Shared<ChallengeStageCardData>& stage);
  void AutoWin(const Shared<ChallengeStageCardData>& stage);
  void ShowRewards(const Shared<ChallengeStageCardData>& stage);
  void UnlockStage(const Shared<ChallengeStageCardData>& stage);
  void ViewReward(const Shared<items::Reward>& reward) override;

 private:
  void OnLoad(const app::ViewData& data) override;
  Async<> OnLoadAsync(app::ViewData data) override;
  void OnDisable() override;
  void OnDispose() override;
  void OnDestroy() override;

  void Open(const app::ViewData& data);
  /// Groups the cards by day, in date order.
  void BuildColumns();
  Shared<ChallengeCardData> CardOf(std::int64_t calendarId) const;
  void ScrollToStage(int stage, float seconds);
  void StoreChallengeList();
  void StoreStagesList();
  void OnCalendarChallengeChanged();
  Async<> RunAutoWin(Shared<ChallengeStageCardData> stage, int count);
  Async<> RunUnlock(Shared<ChallengeStageCardData> stage);

  Ref<IChallengeController> _challengeController;
  Ref<items::ILootDropTableService> _lootService;
  std::vector<Shared<ChallengeCardData>> _challenges;
  bool _viewingStage = false;
  std::vector<ChallengeContainerColumn::VisualData> _weeksData;
  Ref<ChallengeContainerListView> _challengeContainerListView;
  Ref<ChallengePanelListView> _challengeStagesListView;
  Ref<AllRewardsPopup> _allRewardsPopup;
  Ref<engine::SceneObject> _emptyState;
  engine::Tween _challengeContainerTween;
  engine::Tween _challengeStagesTween;

 public:
  using Services = engine::Injected<&ChallengesView::_challengeController, &ChallengesView::_lootService>;
};

}  // namespace corvane::challenges
