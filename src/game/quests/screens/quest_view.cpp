/*
 * Runs the quest screen: the list of lines, the panel with the quests of one line, and the
 * overlays for rewards and lore. It reads from the quest service and fills the tiles, which call
 * back here to unlock and fight. _activeLine is the line entered last and stays set after its
 * panel closes. Going deeper pushes a header step that knows how to come back, even from another
 * screen, so opening a place and pushing its step belong together.
 */
#include "game/quests/screens/quest_view.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_codecs.h"
#include "game/app/i_view_controller.h"
#include "game/app/views/view_overlay.h"
#include "game/data/localization/localization_extension.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/item_popup_signals.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/quests/screens/auto_win_popup_signal.h"
#include "game/quests/screens/fill_row.h"
#include "game/quests/screens/quest_line_widgets.h"
#include "game/quests/screens/quest_lines_form.h"
#include "game/quests/screens/quest_rewards.h"
#include "game/quests/screens/quest_tile.h"
#include "game/quests/screens/star_track.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::quests {
namespace {

using tutorial::TutorialHooks;
using tutorial::TutorialSignal;
using ui::ClickBlock;

constexpr const char* BreadcrumbLoca = "Interface/QuestLines/Breadcrumb";
constexpr const char* AllRewardsLoca = "Interface/QuestLines/AllRewards";
constexpr const char* LoreLoca = "Interface/QuestLines/Lore";
constexpr const char* NoDropNoticeLoca = "Notices/questLootNoDropConfirm";
// The pause between two looks at an initialization that is already running.
constexpr double StartPollSeconds = 0.2;

std::string BattleCounter() {
  return items::TableName(items::EResetDropCounterTable::battle);
}

}  // namespace

CORVANE_COMPONENT(QuestView);

void QuestView::Describe(Fields<QuestView>& f) {
  f.Base<BaseView>();
  f("questLinesPanel", &QuestView::_questLinesPanel).Required();
  f("questLineScroll", &QuestView::_questLineScroll).Required();
  f("emptyState", &QuestView::_emptyState).Required();
  f("lineTiles", &QuestView::_lineTiles).Required();
  f("difficultySelector", &QuestView::_difficultySelector).Required();
  f("rewardContainer", &QuestView::_rewardContainer).Required();
  f("questPanel", &QuestView::_questPanel).Required();
  f("scenery", &QuestView::_scenery).Required();
  f("questContainer", &QuestView::_questContainer).Required();
  f("lineStars", &QuestView::_lineStars).Required();
  f("lorePanel", &QuestView::_lorePanel).Required();
  f("allRewardsPopup", &QuestView::_allRewardsPopup).Required();
  f("helpObject", &QuestView::_helpObject).Required();
  f("pictures", &QuestView::_pictures);
  f.Operation("SetDiff", &QuestView::SetDiff);
  f.Operation("HelpActivated", &QuestView::HelpActivated);
  f.Operation("Load", &QuestView::Load);
  f.Operation("Back", &QuestView::Back);
  f.Operation("ShowLorePanel", &QuestView::ShowLorePanel);
}

void QuestView::OnLoad(const app::ViewData& data) {
  HideOverlays();
  // Two kinds of data are understood, a bare location or full params. With anything else the
  // params stay empty and the plain list opens.
  QuestViewOnLoadParams params;
  if (const auto* location = std::any_cast<QuestLineLocation>(&data)) params.Location = *location;
  if (const auto* given = std::any_cast<QuestViewOnLoadParams>(&data)) params = *given;
  LoadFrom(std::move(params)).Forget();
}

// The params are taken by value, because the coroutine can outlive the call to OnLoad.
Async<> QuestView::LoadFrom(QuestViewOnLoadParams params) {
  while (_quests->IsInitializing()) co_await Delay(StartPollSeconds);
  // The wait above covers an initialization begun elsewhere; one is started here just when the
  // service is still not ready.
  if (!_quests->IsInitialized()) co_await _quests->InitializeAsync();
  // Comes before ShowLines, so that the lines are read after the change of difficulty.
  if (params.Location) co_await _quests->ChangeDifficulty(params.Location->Difficulty);

  ShowLines();
  // OnQuestUpdated is overloaded, and the cast picks the one that takes the signal.
  Bus().Subscribe<QuestUpdatedSignal>(
      {this, static_cast<void (QuestView::*)(const QuestUpdatedSignal&)>(&QuestView::OnQuestUpdated)});
  Bus().Subscribe(this, &QuestView::OnViewChange);

  // The line is entered before an overlay opens. PushStep notes the location while the quest panel
  // is active, so the overlay's step then leads back to this line too.
  if (params.Location) EnterQuestLine(TileWithId(_quests->QuestLinesData(params.Location), params.Location->Line));
  if (params.Rewards) {
    ViewRewards(*params.Rewards);
  } else if (params.ShowLore) {
    ShowLorePanel();
  }
  FadeIn({this, [this] { Bus().Fire(TutorialSignal{TutorialHooks::QuestLines_Loaded}); }});
  IsLoadingCompleted = true;
  // The tutorial points at the list. Rewards and the lore are shown on the list.
  const bool opensOnList = _tutorial->TutorialIsInProgress() || params.Rewards || params.ShowLore;
  if (!opensOnList && QuestLinesForm::IsMapChosen(_platform->Preferences)) {
    _overlays->Open(engine::Template(std::string(QuestLinesForm::MapOverlay)),
                    params.Location ? app::ViewData(params.Location->Line) : app::ViewData());
  }
}

void QuestView::OnDispose() {
  Bus().UnsubscribeAll(*this);
  // Unless the lounge is the current state the flag stays set, so that the next ResetSteps still
  // clears the header.
  if (_screens->CurrentState() == app::States::Lounge) _hasDeeperSteps = false;
}

void QuestView::OnDisable() {
  _questPanel->SetActive(false);
  HideOverlays();
  ShowLineTools(true);
}

void QuestView::OnViewChange(const app::ChangeViewSignal& request) {
  if (request.State == State) ShowLines();
}

void QuestView::ShowLines() {
  ResetSteps();
  // The panel closes before HideOverlays runs, whose HelpActivated(false) would otherwise hide the
  // line tools again.
  _questPanel->SetActive(false);
  _questLinesPanel->SetActive(true);
  ShowLineTools(true);
  HideOverlays();
  UpdateQuestLineVisuals();
}

void QuestView::ResetSteps() {
  // Only stepping back takes the deeper steps off the header; any other way here would leave them there.
  if (std::exchange(_hasDeeperSteps, false)) Bus().Fire(ui::HeaderBackstepResetSignal{});
  Bus().Fire(ui::HeaderBackstepSignal{BreadcrumbLoca, {this, &QuestView::StepBackToLines}});
}

void QuestView::Back() {
  _questLinesPanel->SetActive(true);
  ShowLineTools(true);
  _questPanel->SetActive(false);
  // The header would otherwise still name the line that was left.
  ResetSteps();
}

void QuestView::StepBackToLines() {
  // Cleared first: the deeper steps are already gone after stepping back, so the next ResetSteps
  // must not fire a reset for them.
  _hasDeeperSteps = false;
  GoTo(State);
}

void QuestView::ShowLineTools(bool show) {
  _difficultySelector->Node().SetActive(show);
  _rewardContainer->Node().SetActive(show);
}

void QuestView::HelpActivated(bool activated) {
  // On the list the tools stay visible either way. Inside a line they appear just while help is
  // on.
  ShowLineTools(activated || !_questPanel->ActiveSelf());
}

Async<> QuestView::Load() {
  // A failed initialization leaves the screen as it is.
  if (!co_await _quests->InitializeAsync()) co_return;
  _questPanel->SetActive(false);
  _questLinesPanel->SetActive(true);
  ShowLineTools(true);
  UpdateQuestLineVisuals();
}

void QuestView::HideOverlays() {
  _helpObject->SetActive(false);
  HelpActivated(false);
  _allRewardsPopup->Hide();
  _lorePanel->Hide();
}

void QuestView::PushStep(std::string name, QuestViewOnLoadParams params) {
  // The location comes from the live state, so callers pass just what is special to their step. A
  // step pushed from the list gets no location here.
  if (_questPanel->ActiveSelf()) params.Location = QuestLineLocation{_quests->CurrentDifficulty(), _activeLine.Id};
  const auto comeBack = [this, params] {
    // From another screen the params travel with the signal, so that the view can be loaded in the
    // same place. On this screen a step without an overlay of its own closes whatever lies over
    // it.
    if (_screens->CurrentState() != State) return Bus().Fire(app::ChangeViewSignal{State, params});
    if (!params.Rewards && !params.ShowLore) HideOverlays();
  };
  _hasDeeperSteps = true;
  Bus().Fire(ui::HeaderBackstepSignal{std::move(name), {this, comeBack}});
}

void QuestView::UpdateQuestLineVisuals() {
  const auto lines = _quests->QuestLinesData();
  FillRow(_lineTiles, lines, [this](QuestLineTile& tile, const auto& line) { tile.SetData(*this, line); });
  _emptyState->SetActive(lines.empty());
  RefreshRewardVisuals().Forget();
}

Async<> QuestView::RefreshRewardVisuals() {
  // Called with the difficulty that is already set, for the selector state that it returns.
  _difficultySelector->SetVisualState(co_await _quests->ChangeDifficulty(_quests->CurrentDifficulty()));
  const Difficulty difficulty = _quests->CurrentDifficulty();
  const auto steps = co_await _quests->GetQuestLineRewardData(difficulty);
  // The difficulty may have been switched during the await. The steps would then belong to the old
  // one, so they are dropped.
  if (difficulty != _quests->CurrentDifficulty()) co_return;
  _rewardContainer->SetData(*this, steps, _quests->CurrentDifficultyStars(), _quests->CurrentDifficultyMaxStars());
}

void QuestView::OnQuestUpdated() {
  UpdateQuestLineVisuals();
  if (!_questPanel->ActiveSelf()) return;
  // _activeLine is a copy and does not follow the service, so it is looked up again by its id.
  _activeLine = TileWithId(_quests->QuestLinesData(), _activeLine.Id);
  ShowActiveLine();
}

void QuestView::OnQuestUpdated(const QuestUpdatedSignal& signal) {
  // An update that names no line means that any of them may have changed.
  if (signal.Data.empty()) return OnQuestUpdated();
  for (const QuestUpdatedSignal::Change& change : signal.Data) UpdateQuest(change.Line, change.Quests);
  RefreshRewardVisuals().Forget();
}

void QuestView::UpdateQuest(const QuestLineTileData& line, const std::vector<QuestTileData>& quests) {
  const auto tile = std::ranges::find(_lineTiles, line.Id, &QuestLineTile::Id);
  if (tile != _lineTiles.end()) (*tile)->SetData(*this, line);
  // Compared by id and not by whether the panel is open, so the row behind a closed panel is kept
  // current as well.
  if (line.Id != _activeLine.Id) return;
  _activeLine = line;
  data::BindFraction(*_lineStars, _activeLine.Stars, _activeLine.StarsTotal);
  for (const QuestTileData& quest : quests) _questContainer->SetData(*this, quest);
}

Async<> QuestView::SetDiff(Difficulty difficulty) {
  const QuestDifficultySelectorData selector = co_await _quests->ChangeDifficulty(difficulty);
  _difficultySelector->SetVisualState(selector);
  // The selector is redrawn either way, but the list is rebuilt and sent back to its start just
  // after a real change.
  if (!selector.Changed) co_return;
  UpdateQuestLineVisuals();
  _questLineScroll->SetHorizontalNormalizedPosition(0);
}

engine::Sprite QuestView::PictureOf(const QuestLineTileData& line) const {
  return PictureOfLine(_pictures, line.LocalizationId);
}

void QuestView::EnterQuestLine(const QuestLineTileData& line) {
  // A line without quests is not entered: the list stays, and no step is pushed.
  if (line.Quests.empty()) return;
  _activeLine = line;
  _questLinesPanel->SetActive(false);
  _questPanel->SetActive(true);
  ShowLineTools(_helpObject->ActiveSelf());
  _scenery->SetSprite(PictureOf(line));
  _lorePanel->SetData(line);
  ShowActiveLine();
  // Follows the changes to _activeLine and the quest panel, because PushStep takes the location
  // from both.
  PushStep(line.LocaName, {});
  Bus().Fire(TutorialSignal{TutorialHooks::Quest_Viewed});
}

void QuestView::ShowActiveLine() {
  _questContainer->SetData(*this, _activeLine.Quests);
  data::BindFraction(*_lineStars, _activeLine.Stars, _activeLine.StarsTotal);
}

Async<> QuestView::UnlockQuestLine(int questLineId) {
  if (!co_await ClickBlock::SetBlockAsync(_quests->JoinQuestLine(questLineId))) co_return;
  UpdateQuestLineVisuals();
  // The player may have left during the await, so the line opens just when this screen is still
  // the current one.
  if (_screens->CurrentState() == State) EnterQuestLine(TileWithId(_quests->QuestLinesData(), questLineId));
}

// The outcome is not looked at. The line is read from the service again, and the tiles show
// whatever state it reports.
Async<> QuestView::UnlockQuest(int questId) {
  co_await ClickBlock::SetBlockAsync(_quests->UnlockQuest(_activeLine.Id, questId));
  OnQuestUpdated();
}

void QuestView::Battle(const QuestTileData& quest) {
  if (!quest.FirstChallenge()) return;
  const std::string counter = BattleCounter();
  // The notice is for a repeat fight with no uses left but a reset to offer: 0 uses and 2 resets
  // ask, while 0 uses and 0 resets go straight to the fight. A first fight does not ask either.
  if (quest.FirstTime || _loot->GetDropTableUsesLeft(counter) != 0 || _loot->GetDropTableResetsLeft(counter) < 1) {
    return LeaveForFight(quest).Forget();
  }
  // The quest is captured by value, because the answer comes later, when the tile may hold other
  // data. Yes leads to the refill offer, and No starts the fight as things stand.
  Bus().Fire(ui::NoticePopupSignal::TwoButtons(
      {}, NoDropNoticeLoca, {ui::ButtonTextId::Yes, {this, [this, quest] { OfferRefill(quest); }}},
      {ui::ButtonTextId::No, {this, [this, quest] { Fight(quest).Forget(); }}}, [] {}));
}

void QuestView::OfferRefill(const QuestTileData& quest) {
  const auto onClosed = [this, quest](bool refilled) {
    // Closing the popup without a refill gives up the fight as well, and the player stays where
    // they are.
    if (!refilled) return;
    UpdateQuestLineVisuals();
    Fight(quest).Forget();
  };
  Bus().Fire(items::RefreshDropLimitPopupSignal{BattleCounter(), {this, onClosed}});
}

Async<bool> QuestView::Fight(QuestTileData quest) {
  // value() throws for a quest without a challenge, so callers have to check first. Battle does so
  // before either of its paths.
  const ChallengeRequirement challenge = quest.FirstChallenge().value();
  return _quests->InitiateChallenge(challenge.Id, quest.Line, quest.Id, challenge.Index);
}

Async<> QuestView::LeaveForFight(QuestTileData quest) {
  // The service is called before the fade begins, and its answer is awaited after the header is
  // hidden.
  const Async<bool> accepted = Fight(std::move(quest));
  FadeOut();
  // A changed copy, so that HeaderValue can restore the usual header below.
  ui::HeaderValues hidden = HeaderValue;
  hidden.HideHeader = true;
  Bus().Fire(hidden);
  // An accepted fight leaves the view faded out, and so does a player who is already on another
  // screen. Just a refusal on this screen brings the view and header back.
  if (co_await accepted || _screens->CurrentState() != State) co_return;
  FadeIn();
  Bus().Fire(HeaderValue);
}

void QuestView::AutoWin(const QuestTileData& quest) {
  const auto onCount = [this, quest](int count) {
    const auto challenge = quest.FirstChallenge();
    // A count of 0 starts nothing, and neither does a quest without a challenge.
    if (count > 0 && challenge) _quests->AutoWin(challenge->Id, quest.Line, quest.Id, challenge->Index, count).Forget();
  };
  Bus().Fire(AutoWinPopupSignal{BattleCounter(), {this, onCount}});
}

Async<> QuestView::CollectRewards() {
  // The reward track is read again just when the service reports success.
  if (co_await ClickBlock::SetBlockAsync(_quests->CollectQuestLineReward())) co_await RefreshRewardVisuals();
}

void QuestView::ViewRewards(const std::vector<Shared<items::Reward>>& rewards) {
  // The rewards go into the step's params, so that coming back from another screen can open the
  // same list.
  PushStep(AllRewardsLoca, {.Rewards = rewards});
  _allRewardsPopup->Show(*this, rewards);
}

void QuestView::ShowLorePanel() {
  PushStep(LoreLoca, {.ShowLore = true});
  _lorePanel->Show();
}

void QuestView::ViewReward(const Shared<items::Reward>& reward) {
  // A reward of another kind has no item to describe, so a tap on it does nothing.
  if (const auto item = reward.As<items::ItemReward>()) {
    Bus().Fire(items::ItemShortInfoPopupSignal{{.Id = item->Id, .Level = item->Level, .Count = item->Count}});
  }
}

}  // namespace corvane::quests
