/*
 * Runs the challenges screen, which shows either the days with their cards or the stages of one
 * card and fades between the two. Open picks the view from the data that the screen was loaded
 * with. A step into a card or its rewards fires a header signal whose callback asks for this
 * screen again with a ViewChallenge, one of the forms that Open reads. The panels' actions come
 * here, pass through popups where the player has to decide, and go on to the controller; auto wins
 * and unlocks redraw the rows afterwards. `_viewingStage` tells the refresh handler which list to
 * update.
 */
#include "game/challenges/calendar_challenges/challenges_view.h"

#include <algorithm>
#include <map>

#include "core/log.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/item_popup_signals.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/quests/screens/auto_win_popup_signal.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::challenges {
namespace {

using engine::Tween;

constexpr Logger ViewLog("ChallengesView: ");
constexpr float ListFadeSeconds = 0.15f;
constexpr float AutoWinScrollSeconds = 0.2f;
constexpr float UnlockScrollSeconds = 0.15f;

}  // namespace

CORVANE_COMPONENT(ChallengesView);

void ChallengesView::Describe(Fields<ChallengesView>& f) {
  f.Base<BaseView>();
  f("challengeContainerListView", &ChallengesView::_challengeContainerListView).Required();
  f("challengeStagesListView", &ChallengesView::_challengeStagesListView).Required();
  f("allRewardsPopup", &ChallengesView::_allRewardsPopup).Required();
  f("emptyState", &ChallengesView::_emptyState).Required();
}

void ChallengesView::Construct() {
  Bus().Subscribe<ChallengeViewRefreshSignal>({this, &ChallengesView::OnCalendarChallengeChanged});
}

void ChallengesView::OnDestroy() {
  Bus().UnsubscribeAll(*this);
}

void ChallengesView::OnLoad(const app::ViewData& data) {
  _viewingStage = false;
  // The stage list refuses to fill rows until it has its view, so this precedes the load.
  _challengeStagesListView->Initialize(Ref<ChallengesView>(*this));
  ui::ClickBlock::SetBlockAsync(OnLoadAsync(data)).Forget();
}

// Takes `data` by value because the coroutine still reads it after its first suspension, when the
// caller's reference may be gone.
Async<> ChallengesView::OnLoadAsync(app::ViewData data) {
  Bus().Fire(ui::HeaderBackstepSignal{std::string(viewNameLoca), {this, [this] {
                                                                    Bus().Fire(
                                                                        app::ChangeViewSignal{app::States::Challenges});
                                                                    PopulateChallengeList();
                                                                  }}});
  co_await NextFrame();
  if (_challengeController->IsInitialized()) {
    _challenges = _challengeController->Data();
    Open(data);
  } else {
    // Opened before the start-up came to it, or after a start-up that could not fetch: parameters are passed over.
    co_await _challengeController->InitializeAsync();
    _challenges = _challengeController->Data();
    PopulateChallengeList();
  }
  FadeIn();
}

// Three types are understood, and std::any_cast on a pointer gives null for any other. The match
// is by exact type: a bare calendar id must come as int, not std::int64_t. Unknown data or an id
// without a card ends at the list of days.
void ChallengesView::Open(const app::ViewData& data) {
  if (const auto* payload = std::any_cast<IChallengeController::Payload>(&data)) {
    if (const auto card = CardOf(payload->CalendarId)) {
      PopulateStagesList(card);
      ScrollToStage(payload->Stage, 0);
      return;
    }
  } else if (const auto* view = std::any_cast<ViewChallenge>(&data)) {
    if (const auto card = CardOf(view->CalendarId)) {
      PopulateStagesList(card);
      ScrollToStage(view->Stage, 0);
      // Rewards that are not empty mark a return to the rewards popup: ShowRewards puts them in,
      // while the step of PopulateStagesList leaves them empty.
      if (!view->Rewards.empty()) ShowRewards(card->GetStage(view->Stage));
      return;
    }
    ViewLog.Error("Challenge not found for id {} => opening challengesview root", view->CalendarId);
    _challenges = _challengeController->Data();
  } else if (const auto* calendarId = std::any_cast<int>(&data)) {
    if (const auto card = CardOf(*calendarId)) return PopulateStagesList(card);
  }
  PopulateChallengeList();
}

// The first card with the id wins, whatever its day; null when there is none.
Shared<ChallengeCardData> ChallengesView::CardOf(std::int64_t calendarId) const {
  const auto found = std::ranges::find(_challenges, calendarId, [](const auto& card) { return card->CalendarId; });
  return found != _challenges.end() ? *found : nullptr;
}

void ChallengesView::PopulateChallengeList() {
  _allRewardsPopup->Hide();
  StoreStagesList();

  engine::CanvasGroup& group = *_challengeContainerListView->GetComponent<engine::CanvasGroup>();
  _challengeContainerListView->SetRowCount(0);
  _challengeContainerListView->SetActive(true);
  // A fade left from StoreChallengeList would empty and hide this list when it completes, so it is
  // cancelled before the new one starts.
  _challengeContainerTween.Cancel();
  _challengeContainerTween =
      Tween::Alpha(group, 1, ListFadeSeconds).OnComplete({this, [this, &group] {
                                                            group.SetAlpha(1);
                                                            _challengeStagesListView->Group().SetActive(false);
                                                          }});
  BuildColumns();
  _viewingStage = false;
}

// Groups by date in a std::map, so days come out in ascending order and cards within a day keep
// theirs: dates 3, 1, 3 give a column for 1 with one card and one for 3 with two.
void ChallengesView::BuildColumns() {
  _weeksData.clear();
  std::map<std::int64_t, std::vector<Shared<ChallengeCardData>>> days;
  for (const auto& card : _challenges) {
    card->onClicked = {this, [this](const Shared<ChallengeCardData>& chosen) { PopulateStagesList(chosen); }};
    days[card->Date].push_back(card);
  }
  for (auto& [date, cards] : days) _weeksData.push_back({date, std::move(cards)});
  _emptyState->SetActive(_weeksData.empty());
  // The list gets a pointer, so `_weeksData` has to stay in place while the columns are in use;
  // OnDispose lets them go.
  _challengeContainerListView->SetColumns(&_weeksData);
}

void ChallengesView::PopulateStagesList(const Shared<ChallengeCardData>& card) {
  StoreChallengeList();
  _allRewardsPopup->Hide();
  _emptyState->SetActive(false);

  engine::CanvasGroup& group = _challengeStagesListView->Group();
  // Transparent before it is active, so the former contents do not flash.
  group.SetAlpha(0);
  _challengeStagesListView->Group().SetActive(true);
  _challengeStagesTween.Cancel();
  _challengeStagesTween =
      Tween::Alpha(group, 1, ListFadeSeconds).OnComplete({this, [this, &group] {
                                                            group.SetAlpha(1);
                                                            _challengeContainerListView->SetActive(false);
                                                          }});
  _challengeStagesListView->SetVisualData(card);

  const auto& stages = card->Stages;
  if (!stages.empty()) {
    // Opens at the first stage without stars, or at the last when all have some: stars 3, 1, 0, 0
    // open row 2. Callers that want another stage scroll after this call.
    const auto unwon = std::ranges::find_if(stages, [](const auto& stage) { return stage->Stars == 0; });
    _challengeStagesListView->ScrollToRow(
        static_cast<int>((unwon != stages.end() ? unwon : stages.end() - 1) - stages.begin()), 0);
  }

  const std::int64_t calendarId = card->CalendarId;
  // The callback restores this card rather than leaving it. CurrentStage is asked when the
  // callback runs, so it reflects the card as it is by then.
  Bus().Fire(ui::HeaderBackstepSignal{card->NameTerm, {this, [this, calendarId, card] {
                                                         _allRewardsPopup->Hide();
                                                         Bus().Fire(app::ChangeViewSignal{
                                                             app::States::Challenges,
                                                             ViewChallenge{calendarId, card->CurrentStage(), {}}});
                                                       }}});
  _viewingStage = true;
}

void ChallengesView::ScrollToStage(int stage, float seconds) {
  if (const auto card = _challengeStagesListView->VisualData()) {
    // Checked first because RowOf answers 0 for a stage it cannot find, which would scroll to the
    // start.
    if (const auto found = card->GetStage(stage)) {
      _challengeStagesListView->ScrollToRow(_challengeStagesListView->RowOf(*found), seconds);
    }
  }
}

void ChallengesView::OnBack() {
  if (_viewingStage) PopulateChallengeList();
}

// With 0 uses and 2 resets the player confirms, refills and only then accepts; 0 and 0 does
// nothing; 3 uses accept at once.
void ChallengesView::SelectStage(const Shared<ChallengeStageCardData>& stage) {
  const int usesLeft = _lootService->GetDropTableUsesLeft(stage->GroupCounterName);
  const int resetsLeft = _lootService->GetDropTableResetsLeft(stage->GroupCounterName);
  // Holds the stage by shared pointer, since the popups may answer long after this method has
  // returned.
  const auto accept = [this, stage] {
    _challengeController
        ->AcceptChallenge(static_cast<int>(stage->ChallengeId), static_cast<int>(stage->CalendarId), stage->Stage)
        .Forget();
  };
  if (usesLeft == 0 && resetsLeft > 0) {
    const Callback<void(bool)> onRefill{this, [accept](bool refilled) {
                                          if (refilled) accept();
                                        }};
    const auto refill = [this, stage, onRefill] {
      Bus().Fire(items::RefreshDropLimitPopupSignal{stage->GroupCounterName, onRefill});
    };
    Bus().Fire(ui::NoticePopupSignal::Confirm({}, "Notices/questLootNoDropConfirm", {this, refill}));
  } else if (usesLeft != 0 || resetsLeft != 0) {
    accept();
  }
}

// Only asks for the number of wins; a count of 0 from the popup starts nothing. The three stars
// that an auto win takes are checked by the panel, which disables its button below them.
void ChallengesView::AutoWin(const Shared<ChallengeStageCardData>& stage) {
  ScrollToStage(stage->Stage, AutoWinScrollSeconds);
  const Callback<void(int)> onCount{this, [this, stage](int count) {
                                      if (count > 0) RunAutoWin(stage, count).Forget();
                                    }};
  Bus().Fire(quests::AutoWinPopupSignal{stage->GroupCounterName, onCount});
}

// The stage is held by value across the await, as the list may meanwhile have moved on to another
// card. Rows are redrawn only after the controller has finished, since they read what it changed.
Async<> ChallengesView::RunAutoWin(Shared<ChallengeStageCardData> stage, int count) {
  co_await _challengeController->AutoWin(static_cast<int>(stage->ChallengeId), static_cast<int>(stage->CalendarId),
                                         stage->Stage, count);
  _challengeStagesListView->RefreshRows();
  ScrollToStage(stage->Stage, 0);
}

void ChallengesView::ShowRewards(const Shared<ChallengeStageCardData>& stage) {
  if (!stage) return;
  // The rewards travel with the step so that Open, on the way back, sees them and shows the popup
  // again.
  const ViewChallenge back{stage->CalendarId, stage->Stage, stage->Rewards};
  Bus().Fire(ui::HeaderBackstepSignal{
      engine::Localize("Interface/QuestLines/AllRewards"),
      {this, [this, back] { Bus().Fire(app::ChangeViewSignal{app::States::Challenges, back}); }}});
  _allRewardsPopup->Show(Ref<IViewRewards>(*this), stage->Rewards).Forget();
}

void ChallengesView::UnlockStage(const Shared<ChallengeStageCardData>& stage) {
  RunUnlock(stage).Forget();
}

// The controller marks the stage unlocked only when the backend agrees: a refused unlock leaves it locked.
Async<> ChallengesView::RunUnlock(Shared<ChallengeStageCardData> stage) {
  co_await _challengeController->UnlockChallengeStage(static_cast<int>(stage->CalendarId));
  _challengeStagesListView->RefreshRows();
  ScrollToStage(stage->Stage, UnlockScrollSeconds);
}

void ChallengesView::ViewReward(const Shared<items::Reward>& reward) {
  // A tap on a reward of another kind does nothing.
  if (const auto item = reward.As<items::ItemReward>()) {
    Bus().Fire(items::ItemShortInfoPopupSignal{{.Id = item->Id, .Level = item->Level, .Count = item->Count}});
  }
}

// The rows stay until the fade has ended, so the list does not go blank at once.
// PopulateChallengeList cancels a fade that is still running.
void ChallengesView::StoreChallengeList() {
  engine::CanvasGroup& group = *_challengeContainerListView->GetComponent<engine::CanvasGroup>();
  _challengeContainerTween.Cancel();
  _challengeContainerTween =
      Tween::Alpha(group, 0, ListFadeSeconds).OnComplete({this, [this, &group] {
                                                            group.SetAlpha(0);
                                                            _challengeContainerListView->SetRowCount(0);
                                                            _challengeContainerListView->SetActive(false);
                                                          }});
}

// Empties the rows but not VisualData, which still returns the last card; `_viewingStage` is what
// tells whether a card is open.
void ChallengesView::StoreStagesList() {
  engine::CanvasGroup& group = _challengeStagesListView->Group();
  _challengeStagesTween.Cancel();
  _challengeStagesTween =
      Tween::Alpha(group, 0, ListFadeSeconds).OnComplete({this, [this, &group] {
                                                            group.SetAlpha(0);
                                                            _challengeStagesListView->SetRowCount(0);
                                                            _challengeStagesListView->Group().SetActive(false);
                                                          }});
}

void ChallengesView::OnDisable() {
  BaseView::OnDisable();
  _allRewardsPopup->Hide();
  StoreStagesList();
}

void ChallengesView::OnDispose() {
  // Every way back to the days fills them again.
  _challengeContainerListView->LetColumnsGo();
}

void ChallengesView::OnCalendarChallengeChanged() {
  const auto& latest = _challengeController->Data();
  // A build that ended while the screen shows brings cards that the shown list lacks: take them.
  if (!_viewingStage) {
    _challenges = latest;
    return BuildColumns();
  }
  // Held by shared pointer before `_challenges` is replaced, so the old card outlives its list for
  // the comparison.
  const auto shown = _challengeStagesListView->VisualData();
  _challenges = latest;
  if (shown) {
    const auto same = std::ranges::find_if(
        latest, [&](const auto& card) { return card->CalendarId == shown->CalendarId && card->Date == shown->Date; });
    // The same pointer means that the card changed in place and redrawing is enough; a different
    // one comes from a new build and refills the list. A card that the new list lacks stays on
    // screen.
    if (same != latest.end() && *same != shown) _challengeStagesListView->SetVisualData(*same);
  }
  _challengeStagesListView->RefreshRows();
}

}  // namespace corvane::challenges
