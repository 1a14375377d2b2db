/*
 * Shows how a battle ended, presents its rewards and offers the ways on. Show fills in the banner,
 * stars and buttons and has the service collect the rewards; OnRewardSignal then chooses between
 * the usual button row and the level-up button, and starts PresentRewards. The gated controls are
 * closed from Show until that reveal is over, and again while LevelUp brings in its own popup. The
 * levelling payload is kept between these steps, so that OnClosed can still pass on a level-up
 * that was not seen. Ways to another battle or screen end in Rematch, StartNextQuest or Leave,
 * which close the popup.
 */
#include "game/battle/playback/outcome/outcome_popup.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/installers.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/playback/outcome/outcome_rank_panel.h"
#include "game/battle/playback/outcome/outcome_service.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/loot_limit_panel.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/leveling_popup.h"
#include "game/ui/rewards/reward_banner.h"
#include "game/ui/rewards/reward_popup.h"

namespace corvane::battle {
namespace {

using app::States;
using ui::RewardBanner;

// PresentRewards hands this to the reward popup and also waits it out itself, so the two have to
// stay equal.
constexpr double PauseBeforeRewards = 0.5;
constexpr float LevelUpFadeSeconds = 0.25f;

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<OutcomeService>();
  ui::BindPopup<OutcomePopup>(container, "outcome/outcome_popup");
}

}  // namespace

CORVANE_INSTALLER(Rewards, Install);
CORVANE_COMPONENT(OutcomePopup);

void OutcomePopup::Describe(Fields<OutcomePopup>& f) {
  using Self = OutcomePopup;
  f.Base<BasePopup>();
  f("headerValues", &Self::_headerValues);
  f("result", &Self::_result).Required();
  f("rewardBanner", &Self::_rewardBanner).Required();
  f("starRating", &Self::_starRating).Required();
  f("stars", &Self::_stars).Required();
  f("rankPanel", &Self::_rankPanel).Required();
  f("playerTipPanel", &Self::_playerTipPanel).Required();
  f("dropLimitOutPanel", &Self::_dropLimitOutPanel).Required();
  f("refillButton", &Self::_refillButton).Required();
  f("rewardLimit", &Self::_rewardLimit).Required();
  f("rewardPopup", &Self::_rewardPopup).Required();
  f("levelingPopup", &Self::_levelingPopup).Required();
  f("gatedControls", &Self::_gatedControls).Required();
  f("buttonRow", &Self::_buttonRow).Required();
  f("contractsButton", &Self::_contractsButton).Required();
  f("nextContractButton", &Self::_nextContractButton).Required();
  f("repeatButton", &Self::_repeatButton).Required();
  f("rematchButton", &Self::_rematchButton).Required();
  f("arenaButton", &Self::_arenaButton).Required();
  f("challengesButton", &Self::_challengesButton).Required();
  f("calendarChallengesButton", &Self::_calendarChallengesButton).Required();
  f("levelUpButton", &Self::_levelUpButton).Required();
  f("victorySound", &Self::_victorySound);
  f("defeatSound", &Self::_defeatSound);

  // The ways on from a battle say in the log which one the player took.
  f.Operation("OnRepeatClicked", [](Self& self) { self.Logged("OnRepeatClicked", &Self::OnRepeatClicked); });
  f.Operation("OnNextClicked", [](Self& self) { self.Logged("OnNextClicked", &Self::OnNextClicked); });
  f.Operation("OnQuestClicked", [](Self& self) { self.Logged("OnQuestClicked", &Self::OnQuestClicked); });
  f.Operation("OnRefreshLimitClicked", &Self::OnRefreshLimitClicked);
  f.Operation("OnLevelUpClicked", [](Self& self) { self.Logged("OnLevelUpClicked", &Self::StartLevelUp); });
  f.Operation("OnBackgroundClicked", [](Self& self) { self._rewardPopup->OnBackgroundClicked(); });
  f.Operation("OnChallengesClicked", [](Self& self) { self.Logged("OnChallengesClicked", &Self::LeaveForChallenges); });
  f.Operation("OnCalendarChallengesClicked",
              [](Self& self) { self.Logged("OnCalendarChallengesClicked", &Self::LeaveForCalendarChallenges); });
  f.Operation("OnArenaClicked", [](Self& self) { self.Leave(States::Arena); });
  f.Operation("OnSalaryClicked", [](Self& self) { self.Leave(States::Salary); });
  f.Operation("OnCollectionButtonClicked", [](Self& self) { self.Leave(States::Collection); });
  f.Operation("OnEquipmentButtonClicked", [](Self& self) { self.Leave(States::Collection); });
  f.Operation("OnRematchClicked", [](Self& self) { self.Logged("OnRematchClicked", &Self::Rematch); });
}

void OutcomePopup::Show(Signal signal) {
  // Set first, because the calls below read the outcome from here.
  _data = signal.Outcome;
  ShowHeader(true);
  // Subscribed before the rewards are collected, so that a signal sent during that call is not
  // missed.
  _bus->Subscribe(this, &OutcomePopup::OnRewardSignal);
  if (!_data->Table.empty()) _rewardLimit->ChangeTable(_data->Table);
  _rankPanel->Show(*_data);
  ShowOutcomeState();
  ShowButtons();
  _service->CollectRewards(_data).Forget();
  _service->ReportBattleEnded(_data);
  _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Outcome_Loaded});
}

void OutcomePopup::ShowHeader(bool shown) {
  _headerValues.HideHeader = !shown;
  _headerValues.Temporary = true;
  _bus->Fire(_headerValues);
}

void OutcomePopup::ShowOutcomeState() {
  const bool won = PlayerWon();
  _audio->PlayEffect(won ? _victorySound : _defeatSound);
  _rewardBanner->SetStyle(won ? RewardBanner::Style::Victory : RewardBanner::Style::Defeat);
  _playerTipPanel->SetActive(!won);
  _starRating->SetActive(_data->IsPibs());
  // A defeat shows the empty stars.
  const int stars = won && _data->IsPibs() ? _data->Stars : 0;
  // With 2 stars, the entries 0 and 1 are lit and the rest are switched off, whatever they showed
  // before.
  for (int index = 0; index < std::ssize(_stars); ++index) _stars[index]->SetActive(index < stars);
}

void OutcomePopup::ShowButtons() {
  // The cast is empty for another kind of outcome, so it serves as the test of the kind.
  const bool isQuest = static_cast<bool>(_data.As<OutcomeDataQuest>());
  const bool isCalendarChallenge = static_cast<bool>(_data.As<OutcomeDataCalendarChallenge>());
  _contractsButton->SetActive(isQuest);
  _nextContractButton->SetActive(isQuest);
  // The button stays visible after a lost quest or the last one, but cannot be pressed. Its gate,
  // closed at the end of this method, comes on top of that.
  _nextContractButton->SetInteractable(isQuest && PlayerWon() && _quests->HasNextQuest());
  _arenaButton->SetActive(!_data->IsPibs());
  _challengesButton->SetActive(static_cast<bool>(_data.As<OutcomeDataChallenge>()));
  _calendarChallengesButton->SetActive(isCalendarChallenge);
  if (isCalendarChallenge) {
    // A calendar challenge can be repeated while uses or resets remain. Only 0 counts as none.
    _repeatButton->SetActive(_loot->GetDropTableUsesLeft(_data->Table) != 0 ||
                             _loot->GetDropTableResetsLeft(_data->Table) != 0);
  } else {
    // A battle that the player began can be repeated after a defeat, and also after a win if
    // IsPibs holds. A won battle without it gets no repeat button but keeps the rematch below.
    _repeatButton->SetActive(_data->ChallengerPlayer() && (!PlayerWon() || _data->IsPibs()));
  }
  // Only a fight that the player began can be fought again: a defence has no one to challenge.
  _rematchButton->SetActive(_data->ChallengerPlayer());
  OpenButtons(false);
}

// Both flags change together, so that closed controls neither react nor catch the pointer.
void OutcomePopup::OpenButtons(bool open) {
  for (const auto& group : _gatedControls) {
    group->SetInteractable(open);
    group->SetBlocksRaycasts(open);
  }
}

void OutcomePopup::OnRewardSignal(const RewardSignal& signal) {
  // Also read later by PresentRewards, LevelUp and OnClosed, so it is stored before the routine
  // starts.
  _levelingPayload = signal.LevelingPayload;
  if (_levelingPayload) ShowHeader(false);
  // With a level-up waiting, the level-up button takes the place of the row, which LevelUp brings
  // back at its end.
  _buttonRow->SetActive(!_levelingPayload);
  _levelUpButton->SetActive(_levelingPayload.has_value());

  const bool earnsLoot = _data->IsPibs() && _data->ChallengerWon();
  const bool isFirstWin = _data.As<OutcomeDataChallenge>() && _data->Reservation->ChallengeWonPreviously == false;
  // The two panels exclude each other: this one needs rewards, the next one needs that there are
  // none. A first win of a challenge and a running tutorial hide this one as well.
  _rewardLimit->SetActive(earnsLoot && !signal.Rewards.empty() && !isFirstWin && !_tutorial->TutorialIsInProgress());
  _dropLimitOutPanel->SetActive(earnsLoot && signal.Rewards.empty() && !_data->IsReplay());
  // The table is tested first, so the service is not asked about an outcome that has none.
  _refillButton->SetActive(!_data->Table.empty() && _loot->GetDropTableResetsLeft(_data->Table) > 0);
  StartRoutine(PresentRewards(signal));
}

// Takes the signal by value, because the routine outlives the handler's reference to it.
Routine OutcomePopup::PresentRewards(RewardSignal signal) {
  // The list takes its room at once, so that the frame does not jump under the player's finger.
  _rewardPopup->ShowAfter(std::move(signal), PauseBeforeRewards);
  // Unscaled, so a changed or stopped game time does not alter the pause.
  co_await DelayUnscaled(PauseBeforeRewards);
  co_await NextFrame();
  _guardPool->CacheAllActive();
  // The buttons wait for the whole reveal, so that a tap while rewards still arrive never also acts.
  co_await WaitWhile([this] { return _rewardPopup->IsRevealing() || _rewardPopup->IsAnimating(); });
  OpenButtons(true);
  // With a level-up waiting, the ways on are not open yet; LevelUp tells it when they are.
  if (!_levelingPayload) TellWaysOnOpen();
}

void OutcomePopup::TellWaysOnOpen() {
  // A tutorial's line about the outcome waits for this, so that it never lies over the rewards or the level-up.
  _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Tell_User_Collect_Outcome});
}

// Needs a levelling payload, since value() throws without one.
Routine OutcomePopup::LevelUp() {
  // Set before the first wait, so that closing the popup during the fade does not make OnClosed
  // announce the same level again.
  _levelUpShown = true;
  ShowHeader(true);
  // Keeps the gated controls from being used during the fade and the reveal.
  OpenButtons(false);
  co_await engine::Tween::Alpha(_result, 0, LevelUpFadeSeconds).Unscaled();
  _levelingPopup->Open({});
  _levelingPopup->Show({_levelingPayload.value()});
  // The result has been faded out, so the row moves to the levelling popup. It is still switched
  // off from OnRewardSignal and only shows once that reveal has ended.
  _buttonRow->SetParent(_levelingPopup->Footer());
  co_await WaitWhile([this] { return _levelingPopup->IsRevealing() || _levelingPopup->IsAnimating(); });
  _buttonRow->SetActive(true);
  OpenButtons(true);
  TellWaysOnOpen();
}

void OutcomePopup::Logged(const char* name, void (OutcomePopup::*handler)()) {
  Log::Warning("{}", name);
  (this->*handler)();
}

// Logged takes handlers that return nothing, while LevelUp returns a routine, which has to be
// started.
void OutcomePopup::StartLevelUp() {
  StartRoutine(LevelUp());
}

void OutcomePopup::LeaveForChallenges() {
  Leave(States::Challenges);
}

void OutcomePopup::LeaveForCalendarChallenges() {
  const auto previous = _challenges->PreviousChallenge();
  // Without a previous challenge the view gets empty data.
  Leave(States::Challenges, previous ? std::any(*previous) : std::any());
}

void OutcomePopup::OnRepeatClicked() {
  // A quest that is still incomplete goes straight to the rematch, without the question about
  // refilling the drop limit.
  if (_data.As<OutcomeDataQuest>() && _quests->IsPreviousQuestIncomplete()) return Rematch();
  CheckRefreshLimit({this, &OutcomePopup::Rematch});
}

void OutcomePopup::OnNextClicked() {
  if (_quests->IsNextQuestIncomplete()) return StartNextQuest();
  CheckRefreshLimit({this, &OutcomePopup::StartNextQuest});
}

void OutcomePopup::Rematch() {
  _bus->Fire(ui::HeaderRestoreSignal{});
  // Closing comes first because OnClosed sets the battle reservation to null. After the service's
  // call, that could wipe what the new battle has set. StartNextQuest keeps the same order.
  CloseNow();
  _service->Rematch(_data);
}

void OutcomePopup::StartNextQuest() {
  CloseNow();
  _quests->InitiateNextChallenge();
}

// For a quest outcome only: the cast's result is used directly to find the opponent's place in the
// quest lines.
void OutcomePopup::OnQuestClicked() {
  const auto opponent = _data.As<OutcomeDataQuest>()->GetDefender();
  Leave(States::QuestLines,
        quests::QuestLineLocation{_quests->CurrentDifficulty(), opponent->QuestLineId, opponent->QuestId});
}

void OutcomePopup::Leave(States state, app::ViewData data) {
  _bus->Fire(app::ChangeViewSignal{state, std::move(data)});
  CloseNow();
}

// Goes on at once if the outcome has no table, if uses are left, or if no reset remains to refill
// with. With 3 uses left nothing is asked; with 0 uses and 2 resets the player is asked; with 0
// and 0 the battle starts without a question.
void OutcomePopup::CheckRefreshLimit(const Callback<void()>& then) {
  const std::string table = _data->Table;
  if (table.empty() || _loot->GetDropTableUsesLeft(table) != 0 || _loot->GetDropTableResetsLeft(table) < 1)
    return then();
  // Copies the table and the callback, because the buttons are pressed after this method has
  // returned. Yes goes on only if the refill was made, while No goes on without one.
  const auto refill = [this, table, then] {
    _bus->Fire(items::RefreshDropLimitPopupSignal{table, {this, [then](bool refilled) {
                                                            if (refilled) then();
                                                          }}});
  };
  using ui::NoticeButtonData;
  _bus->Fire(
      ui::NoticePopupSignal::TwoButtons({}, "Notices/questLootNoDropConfirm",
                                        NoticeButtonData::WithoutIconGreenSetup(ui::ButtonTextId::Yes, {this, refill}),
                                        NoticeButtonData::WithoutIconBlueSetup(ui::ButtonTextId::No, then), [] {}));
}

void OutcomePopup::OnRefreshLimitClicked() {
  // Both panels go at once, whatever the player then decides about the refill.
  _rewardLimit->SetActive(false);
  _dropLimitOutPanel->SetActive(false);
  if (_data->Table.empty()) return;
  _bus->Fire(
      items::RefreshDropLimitPopupSignal{_data->Table, {this, [this](bool) { _dropLimitOutPanel->SetActive(false); }}});
}

void OutcomePopup::OnClosed() {
  _battles->SetBattleReservationData(nullptr);
  _rewardPopup->Dispose();
  // Left by the header, the back key or a tutorial's step before its level-up was seen: the new level still shows,
  // over the screen that comes next.
  if (_levelingPayload && !_levelUpShown) _bus->Fire(economy::LevelingPopupSignal{*_levelingPayload});
}

}  // namespace corvane::battle
