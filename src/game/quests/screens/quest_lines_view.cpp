/*
 * Runs the screen that shows either the cards of the quest lines or the quests of one line. Lines
 * from the service go through SetupQuestLines() or SetupQuests() into a tile manager, and a
 * decorator then hands the generated tiles their records. A card, like OnLoad() itself, opens a
 * line by firing ShowQuestLineDetailsSignal, so the view has to be subscribed before that. Both
 * menus share _menuTiles and one tutorial highlight, which ClearTiles() takes off the tiles before
 * they go.
 */
#include "game/quests/screens/quest_lines_view.h"

#include <algorithm>

#include "core/format.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_codecs.h"
#include "game/app/model/date_time_helper.h"
#include "game/app/view_signals.h"
#include "game/data/assets/i_download_controller.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/localization/terms.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/quests/model/quest_collections.h"
#include "game/quests/screens/quest_counters.h"
#include "game/quests/screens/quest_map_signals.h"
#include "game/quests/screens/quest_map_widgets.h"
#include "game/quests/screens/quest_node.h"
#include "game/quests/service/i_quest_service.h"
#include "game/quests/service/quest_line_dialogue_manager.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/label_timer.h"
#include "game/ui/layout/container_screen_aligner.h"
#include "game/ui/menu/menu_tile.h"

namespace corvane::quests {
namespace {

constexpr Logger MapLog("QuestLinesView: ");
constexpr const char* StagesTerm = "Interface/QuestLines/Stages";
constexpr const char* MainTag = "MAIN";

// The cast is unchecked, so the object must be one whose transform is a RectTransform.
engine::RectTransform& RectOf(const engine::SceneObject& object) {
  return static_cast<engine::RectTransform&>(object.GetTransform());
}

// A secret quest stops being hidden once it is open or complete. An unset IsSecret counts as not
// secret.
bool IsSecretAndHidden(const QuestData& quest) {
  return quest.IsSecret.value_or(false) && !quest.IsOpen && !quest.IsComplete;
}

}  // namespace

CORVANE_COMPONENT(QuestLineNode);
CORVANE_COMPONENT(QuestLinesView);

/// Hands each generated card its line.
class QuestLinesView::QuestLineNodeDecorator final : public Object, public ui::IUseGeneratedTiles {
 public:
  QuestLineNodeDecorator(QuestLinesView& view, std::vector<Shared<QuestLineData>> lines)
      : _view(view), _questLines(std::move(lines)) {}

  void UseTiles(const std::vector<Ref<ui::MenuTile>>& tiles) override {
    // Tile and line are paired by position, so the list must be in the order in which the cards
    // should appear. The loop ends with the shorter of the two.
    for (std::size_t i = 0; i < tiles.size() && i < _questLines.size(); ++i) {
      if (const Ref<QuestLineNode> node = tiles[i]->GetComponent<QuestLineNode>())
        node->Initialize(_view, _questLines[i]);
      // The menu scrolls to the tile of the tutorial's phase.
      const tutorial::ETutorialState phase = _view.PhaseOf(*_questLines[i]);
      // SetupQuestLines() looks for this mark right after the tiles are made, to place the
      // tutorial's highlight. Lines of no phase stay unmarked.
      if (phase != tutorial::ETutorialState::None)
        tiles[i]->Node().GetOrAddComponent<ui::UsedInTutorialState>().Mark(phase);
    }
  }

 private:
  QuestLinesView& _view;
  std::vector<Shared<QuestLineData>> _questLines;
};

/// Hands each generated node its quest, and the line's current quest.
class QuestLinesView::QuestNodeDecorator final : public Object, public ui::IUseGeneratedTiles {
 public:
  QuestNodeDecorator(std::vector<Shared<QuestData>> quests, Shared<QuestLineData> line, engine::Sprite picture)
      : _quests(std::move(quests)), _questLine(std::move(line)), _picture(std::move(picture)) {}

  void UseTiles(const std::vector<Ref<ui::MenuTile>>& tiles) override {
    std::optional<int> current = _questLine->CurrentIndex;
    const int count = static_cast<int>(_quests.size());
    // An index past the end falls back to the last quest: with 5 quests, 5 becomes 4. An unset
    // index stays unset. Without quests this gives -1, but then the loop below has no turns and no
    // node sees it.
    if (current && *current >= count) current = count - 1;
    for (std::size_t i = 0; i < tiles.size() && i < _quests.size(); ++i) {
      if (const Ref<QuestNode> node = tiles[i]->GetComponent<QuestNode>()) {
        node->SetPicture(_picture);
        node->Initialize(tiles[i], _quests[i], static_cast<int>(i), _questLine->Id, current);
      }
    }
  }

 private:
  std::vector<Shared<QuestData>> _quests;
  Shared<QuestLineData> _questLine;
  engine::Sprite _picture;
};

void QuestLinesView::Describe(Fields<QuestLinesView>& f) {
  f.Base<BaseView>();
  f("questLinesTileManager", &QuestLinesView::_questLinesTileManager).Required();
  f("questLinesMenu", &QuestLinesView::_questLinesMenu).Required();
  f("tagButtonContainer", &QuestLinesView::_tagButtonContainer).Required();
  f("tagButton", &QuestLinesView::_tagButtonTemplate).Required();
  f("questLinesContainerScreenAligner", &QuestLinesView::_questLinesContainerScreenAligner).Required();
  f("scrollContent", &QuestLinesView::_scrollContent).Required();
  f("questsTileManager", &QuestLinesView::_questsTileManager).Required();
  f("questsMenu", &QuestLinesView::_questsMenu).Required();
  f("headlineContainer", &QuestLinesView::_headlineContainer).Required();
  f("questsHeadlineName", &QuestLinesView::_questsHeadlineName).Required();
  f("questsContainerScreenAligner", &QuestLinesView::_questsContainerScreenAligner).Required();
  f("tutorialHighlight", &QuestLinesView::_tutorialHighlight).Required();
  f("emptyState", &QuestLinesView::_emptyState).Required();
  // Neither list is required. When they are empty, PictureOf() gives no picture and PhaseOf()
  // gives None, and the cards keep their laid-out look.
  f("pictures", &QuestLinesView::_pictures);
  f("tutorialLines", &QuestLinesView::_tutorialLines);
  f.Operation("OnQuestPanelBackButtonClicked", &QuestLinesView::OnQuestPanelBackButtonClicked);
}

void QuestLinesView::Initialize() {
  BaseView::Initialize();
  _questLineTagButtons.clear();
  _isInitialized = true;
}

void QuestLinesView::OnLoad(const app::ViewData& data) {
  // The view can be loaded many times, while this setup is skipped once the flag is set.
  if (!_isInitialized) Initialize();
  // At every load: the subscription ends with each leaving, and a map that missed an update would show old lines.
  Bus().Subscribe(this, &QuestLinesView::OnQuestLinesReceived);
  // Not awaited: the cards may arrive after the rest of this load, even while the quests of a line
  // are already showing.
  UpdateQuestLineTiles().Forget();
  ShowQuestLines();
  Bus().Subscribe(this, &QuestLinesView::OnShowQuestLineDetails);
  Bus().Subscribe(this, &QuestLinesView::OnFocusToQuestNode);
  Bus().Subscribe(this, &QuestLinesView::OnFocusToQuestLineNode);
  Bus().Subscribe(this, &QuestLinesView::OnChangeView);
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::QuestLines_Loaded});
  // The pointer form of any_cast gives null when the data is empty or holds something other than
  // an int, so a load without a line id simply skips this.
  if (const int* line = std::any_cast<int>(&data)) _cachedQuestLineIdToShowDetails = *line;
  // Has to come before the signal below, which opens the details again and sets this flag.
  if (_questLinesNotInMain) OnQuestPanelBackButtonClicked();
  FadeIn();
  if (_cachedQuestLineIdToShowDetails) {
    // The id is emptied before the signal goes out, so it opens its line once and not again at the
    // next load.
    Bus().Fire(ShowQuestLineDetailsSignal{*std::exchange(_cachedQuestLineIdToShowDetails, std::nullopt)});
  }
  IsLoadingCompleted = true;
}

// Mirrors the subscriptions of OnLoad(), which makes them anew at each load. A handler added there
// needs its line here, or it would be subscribed twice after the next load.
void QuestLinesView::OnDispose() {
  Bus().Unsubscribe(this, &QuestLinesView::OnChangeView);
  Bus().Unsubscribe(this, &QuestLinesView::OnShowQuestLineDetails);
  Bus().Unsubscribe(this, &QuestLinesView::OnFocusToQuestNode);
  Bus().Unsubscribe(this, &QuestLinesView::OnFocusToQuestLineNode);
  Bus().Unsubscribe(this, &QuestLinesView::OnQuestLinesReceived);
  if (_questLinesNotInMain) OnQuestPanelBackButtonClicked();
  _questLinesContainerScreenAligner->Dispose();
  _questsContainerScreenAligner->Dispose();
}

void QuestLinesView::OnDestroy() {
  // Puts the amount that SetupQuestLines() wrote into the setup back to 0. Each step is tested
  // first, since front() of an empty list is undefined.
  if (_questLinesTileManager && _questLinesTileManager->Setup && !_questLinesTileManager->Setup->Dynamic.empty()) {
    _questLinesTileManager->Setup->Dynamic.front().Amount = 0;
  }
}

void QuestLinesView::ShowQuestLines() {
  _questLinesMenu->SetActive(true);
  _questsMenu->SetActive(false);
  // Takes the scroll content back to its origin, so the cards don't open at an old offset.
  RectOf(*_scrollContent).SetAnchoredPosition({0, 0});
}

void QuestLinesView::ShowQuests() {
  _questsMenu->SetActive(true);
  _questLinesMenu->SetActive(false);
}

Async<> QuestLinesView::UpdateQuestLineTiles() {
  // The lines are read from the service only after this wait, because the awaited result itself
  // isn't used.
  co_await _questService->GetQuestLinesAsync(false);
  const auto lines = _questService->QuestLines();
  ClearTiles(*_questLinesTileManager);
  SetupQuestLines(lines);
  // Stays last: it may press the main tag's button, and a tag that reaches OnTagButtonClicked()
  // replaces the cards just made with the filtered ones.
  PopulateTags(lines);
}

void QuestLinesView::SetupQuestLines(const std::vector<Shared<QuestLineData>>& lines) {
  // Set ahead of the early return, so it is right even when the setup has no dynamic tiles. The
  // filtered lists come through here too, so it reflects the chosen tag.
  _emptyState->SetActive(lines.empty());
  if (!_questLinesTileManager->Setup || _questLinesTileManager->Setup->Dynamic.empty()) return;
  // The amount must be in place before Initialize() generates the tiles. The decorator lives only
  // until this method returns, so it can do its work only during that call.
  _questLinesTileManager->Setup->Dynamic.front().Amount = static_cast<int>(lines.size());
  const Owned<QuestLineNodeDecorator> decorator = MakeOwned<QuestLineNodeDecorator>(*this, lines);
  _menuTiles = _questLinesTileManager->Initialize(decorator.GetRef());
  // Ends here without cards, so the fallback to the first card below always has one.
  if (!_ftueController->TutorialIsInProgress() || _menuTiles.empty()) return;
  const tutorial::ETutorialState phase = _ftueController->TutorialState();
  const auto own = std::ranges::find_if(_menuTiles, [phase](const Ref<ui::MenuTile>& tile) {
    const auto marker = tile->GetComponent<ui::UsedInTutorialState>();
    return marker && marker->State() == phase;
  });
  // The card marked with the running phase gets the highlight; if no card carries that phase, the
  // first one does.
  MoveTutorialHighlight((own != _menuTiles.end() ? *own : _menuTiles.front())->GetRect());
}

// Works as SetupQuestLines() does, on the other tile manager. It replaces _menuTiles with the
// tiles of the quests and leaves the tutorial highlight where ClearTiles() put it.
void QuestLinesView::SetupQuests(const std::vector<Shared<QuestData>>& quests, const Shared<QuestLineData>& line) {
  if (!_questsTileManager->Setup || _questsTileManager->Setup->Dynamic.empty()) return;
  _questsTileManager->Setup->Dynamic.front().Amount = static_cast<int>(quests.size());
  const Owned<QuestNodeDecorator> decorator = MakeOwned<QuestNodeDecorator>(quests, line, PictureOf(*line));
  _menuTiles = _questsTileManager->Initialize(decorator.GetRef());
}

void QuestLinesView::OnQuestLinesReceived(const QuestUpdatedSignal&) {
  // The signal's content isn't used; the current lines are read from the service. The tag buttons
  // are rebuilt as well, so a tag chosen earlier doesn't carry over.
  const auto lines = _questService->QuestLines();
  MapLog.Info("{} quest lines to show", lines.size());
  ClearTiles(*_questLinesTileManager);
  SetupQuestLines(lines);
  PopulateTags(lines);
}

void QuestLinesView::PopulateTags(const std::vector<Shared<QuestLineData>>& lines) {
  _questLineTagButtons.clear();
  _tagButtonContainer->DestroyChildren();
  // Collects each tag once, in the order of first appearance: lines tagged A, B and B, C give the
  // buttons A, B, C. The comparison heeds case, unlike the one for the main tag below.
  std::vector<std::string> tags;
  for (const Shared<QuestLineData>& line : lines) {
    for (const std::string& tag : line->Tags) {
      if (std::ranges::find(tags, tag) == tags.end()) tags.push_back(tag);
    }
  }
  for (const std::string& tag : tags) {
    // The reference points into the vector, so it is good only until the next emplace_back, which
    // may move the elements.
    const auto& button = _questLineTagButtons.emplace_back(
        engine::Instantiate<QuestlineTagButton>(_tagButtonTemplate, _tagButtonContainer));
    button->Initialize(_assets, Ref<QuestLinesView>(*this), tag).Forget();
  }
  // Goes over a copy, so a click that leads to a change of _questLineTagButtons can't break the
  // loop. Without a main tag nothing is pressed, and the cards of all lines stay.
  for (const Ref<QuestlineTagButton>& button : std::vector(_questLineTagButtons)) {
    if (button && EqualsIgnoreCase(button->Tag(), MainTag)) button->OnButtonClicked();
  }
}

void QuestLinesView::OnTagButtonClicked(const std::string& tag) {
  // Only the other buttons are changed here; the tapped one is left as it is.
  for (const Ref<QuestlineTagButton>& button : _questLineTagButtons) {
    if (button && button->Tag() != tag) button->ChangeToUnselected();
  }
  ClearTiles(*_questLinesTileManager);
  FilterQuestLinesByTag(tag);
}

void QuestLinesView::FilterQuestLinesByTag(const std::string& tag) {
  std::vector<Shared<QuestLineData>> lines;
  for (const Shared<QuestLineData>& line : _questService->QuestLines()) {
    // The tag must match exactly, case included. A line with several tags appears under each of
    // them.
    if (std::ranges::find(line->Tags, tag) != line->Tags.end()) lines.push_back(line);
  }
  SetupQuestLines(lines);
}

void QuestLinesView::OnShowQuestLineDetails(const ShowQuestLineDetailsSignal& signal) {
  // Tells OnLoad() and OnDispose() that they have to go back to the lines.
  _questLinesNotInMain = true;
  for (const Shared<QuestLineData>& line : _questService->QuestLines()) {
    if (line->Id != signal.QuestLineId) continue;
    _questsHeadlineName->SetTerm(Format(data::Categories::QuestLineTitle, line->LocalizationId()));
    // The old quest tiles go first, which also frees the highlight if it stands on one of them.
    ClearTiles(*_questsTileManager);
    SetupQuests(_questService->GetQuestsOfQuestLine(line->Id), line);
    break;
  }
  StartRoutine(RebuildHeadline());
  ShowQuests();
}

Routine QuestLinesView::RebuildHeadline() {
  // The headline got its new term just before, so the layout is rebuilt two frames later, when the
  // text has had time to change.
  co_await DelayFrames(2);
  RectOf(*_headlineContainer).RebuildLayout();
}

// Besides the button, OnLoad(), OnDispose() and OnChangeView() use this to reset the screen, so it
// can't count on a tap or on open details.
void QuestLinesView::OnQuestPanelBackButtonClicked() {
  _questLinesNotInMain = false;
  ClearTiles(*_questsTileManager);
  ShowQuestLines();
}

void QuestLinesView::OnChangeView(const app::ChangeViewSignal& signal) {
  // A change to the view that is already this one, such as the signal QuestLinesFormButton fires
  // for the list, closes the details. The test against None keeps a view without a state from
  // matching a signal without one.
  if (signal.State == State && State != app::States::None) OnQuestPanelBackButtonClicked();
}

void QuestLinesView::OnFocusToQuestLineNode(const FocusToQuestLineNodeSignal& signal) {
  // Without a node there is nothing to align or to put the highlight on.
  // QuestLineNode::Highlight() sends this signal for a card that has quests to collect.
  if (!signal.Node) return;
  _questLinesContainerScreenAligner->AlignHorizontalTween(signal.Node);
  if (_ftueController->TutorialIsInProgress()) MoveTutorialHighlight(*signal.Node);
}

void QuestLinesView::OnFocusToQuestNode(const FocusToQuestNodeSignal& signal) {
  if (!signal.Node) return;
  _questsContainerScreenAligner->AlignHorizontalTween(signal.Node);
  if (_ftueController->TutorialIsInProgress()) MoveTutorialHighlight(*signal.Node);
}

// Hides the highlight whichever manager is cleared, so a caller that wants it has to place it
// again once the new tiles exist, as SetupQuestLines() does.
void QuestLinesView::ClearTiles(ui::MenuTileManager& tiles) {
  // The tutorial's frame may stand on one of the tiles, and outlives them.
  _tutorialHighlight->SetActive(false);
  _tutorialHighlight->SetParent(Node());
  tiles.Clear();
}

void QuestLinesView::MoveTutorialHighlight(engine::RectTransform& onto) {
  _tutorialHighlight->SetParent(onto.Node());
  _tutorialHighlight->SetActive(true);
  engine::RectTransform& rect = RectOf(*_tutorialHighlight);
  // Scale, anchors and offsets are set after the change of parent, since they are relative to it.
  // Anchors from {0, 0} to {1, 1} tie the frame to the corners of the new tile, whatever size the
  // last one had.
  rect.SetLocalScale({1, 1, 1});
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetOffsets({0, 0}, {1, 1});
}

tutorial::ETutorialState QuestLinesView::PhaseOf(const QuestLineData& line) const {
  return PhaseOfLine(_tutorialLines, line.Id);
}

// Pictures go by the text id of the line's terms, while PhaseOf() goes by its number, so the two
// layout lists are keyed differently.
engine::Sprite QuestLinesView::PictureOf(const QuestLineData& line) const {
  return PictureOfLine(_pictures, line.LocalizationId());
}

void QuestLineNode::Describe(Fields<QuestLineNode>& f) {
  f("headerText", &QuestLineNode::_headerText).Required();
  f("descriptionText", &QuestLineNode::_descriptionText).Required();
  f("descriptionPanel", &QuestLineNode::_descriptionPanel).Required();
  f("progressText", &QuestLineNode::_progressText).Required();
  f("timerText", &QuestLineNode::_timerText).Required();
  f("timerPanel", &QuestLineNode::_timerPanel).Required();
  f("viewButton", &QuestLineNode::_viewButton).Required();
  f("joinButton", &QuestLineNode::_joinButton).Required();
  f("backgroundImage", &QuestLineNode::_backgroundImage).Required();
  f("disabledBackground", &QuestLineNode::_disabledBackground).Required();
  f("restrictionsPanel", &QuestLineNode::_restrictionsPanel).Required();
  // The one field here that a card may lack, so Initialize() tests it before use.
  f("completedQuestsCounter", &QuestLineNode::_completedQuestsCounter);
  f("highlightedBorder", &QuestLineNode::_highlightedBorder).Required();
  f.Operation("OnViewButtonClicked", &QuestLineNode::OnViewButtonClicked);
  f.Operation("OnJoinButtonClicked", &QuestLineNode::OnJoinButtonClicked);
}

// Runs for each generated card, and again from Join() on the same card. The line is stored first
// because ProgressTotal() and PopulateRestrictions() read it from the field.
void QuestLineNode::Initialize(QuestLinesView& view, Shared<QuestLineData> data) {
  _view = Ref<QuestLinesView>(view);
  _questLineData = std::move(data);
  const QuestLineData& line = *_questLineData;
  _headerText->SetTerm(Format(data::Categories::QuestLineTitle, line.LocalizationId()));
  _descriptionText->SetTerm(Format(data::Categories::QuestLineDescription, line.LocalizationId()));
  _highlightedBorder->SetActive(false);
  // An empty sprite is skipped, which leaves the laid-out picture in place.
  if (const engine::Sprite picture = view.PictureOf(line)) _backgroundImage->SetSprite(picture);
  // The backend's picture of the line, where its terms name one; the laid-out one shows until it is there.
  const std::string address =
      _localizationController->GetTranslation(Format("Quests/QuestLine/{0}/ImageUrl", line.LocalizationId()), &Node());
  if (!address.empty()) _downloadController->GetImage(address, _backgroundImage);
  _progressText->SetTerm(StagesTerm)
      .SetParameter(
          "PROGRESS",
          [&] {
            // The index is the number of quests before the current one: index 2 shows as 2. A
            // completed line shows its full count instead, so 5 quests read 5 even when the index
            // stopped at 4.
            int progress = line.CurrentIndex.value_or(0);
            if (line.IsCompleted.value_or(false)) {
              progress = static_cast<int>(line.QuestIds.empty() ? line.QuestCollection.size() : line.QuestIds.size());
            }
            return std::to_string(progress);
          }())
      .SetParameter("TOTAL", ProgressTotal());

  // The card may have shown another state before, so the panel and both buttons are reset before
  // the state below picks its own.
  _timerPanel->SetActive(true);
  _viewButton->SetActive(false);
  _joinButton->SetActive(false);
  const Instant now = Time::Now();
  // A line that never ends has nothing to count down to.
  const auto countDownTo = [&](std::int64_t date) {
    // A date equal to now already counts as past: the panel is hidden and the timer isn't set.
    const Instant end = app::DateTimeHelper::ToDateTime(date, false);
    _timerPanel->SetActive(end > now);
    if (end > now) _timerText->Timer().SetTimer(now, end);
  };
  switch (line.State()) {
    // Counts down to the start, where the open and active states count down to the end. Neither
    // button shows, since the line can't be joined or viewed yet.
    case QuestLineState::Upcoming: countDownTo(line.StartDate); break;
    case QuestLineState::Open:
      countDownTo(line.EndDate);
      _joinButton->SetActive(true);
      break;
    case QuestLineState::Active:
      countDownTo(line.EndDate);
      _viewButton->SetActive(true);
      break;
    case QuestLineState::Ended:
      _timerPanel->SetActive(false);
      _viewButton->SetActive(true);
      break;
    case QuestLineState::Locked:
      // The hourglass stays, without a time to count down to.
      _timerText->TerminateTimer();
      break;
  }
  if (_completedQuestsCounter) _completedQuestsCounter->SetQuestLineId(line.Id);
  // Asks the service and not the counter, which the layout may lack.
  if (_missionController->GetCollectibleQuestsFromQuestLine(line.Id) > 0) Highlight();
  // Comes after the switch, because unmet restrictions take back the join button that the open
  // state has just shown.
  if (line.State() == QuestLineState::Open) PopulateRestrictions();
}

// Gives the number of quests, or "?" while one of them is a hidden secret, so that the total
// doesn't give it away. Loaded quests come first; only when there are none are the ids looked up
// in the cache. Four loaded quests with one unopened secret give "?", and "4" once it is open.
std::string QuestLineNode::ProgressTotal() const {
  const QuestLineData& line = *_questLineData;
  if (!line.QuestCollection.empty()) {
    for (const auto& [key, quest] : line.QuestCollection) {
      if (IsSecretAndHidden(*quest)) return "?";
    }
    return std::to_string(line.QuestCollection.size());
  }
  for (const int id : line.QuestIds) {
    const auto quest =
        _cloudSyncController->QueryCache<QuestsCache>([&](const QuestDataSynced& q) { return q.Id == id; });
    // The cached record is tested for the secret flag alone, so here the total stays hidden even
    // after the quest is opened. An id that isn't cached counts as not secret.
    if (quest && quest->IsSecret.value_or(false)) return "?";
  }
  return std::to_string(line.QuestIds.size());
}

void QuestLineNode::Highlight() {
  // The card can't scroll the menu itself, so it asks the view over the bus to align to it.
  _bus->Fire(FocusToQuestLineNodeSignal{Ref<engine::RectTransform>(RectOf(Node()))});
  _highlightedBorder->SetActive(true);
}

// The restrictions of the line's first quest decide whether the line can be joined. Without ids,
// or while that quest isn't cached, the panels stay as they are and the join button stays visible.
void QuestLineNode::PopulateRestrictions() {
  const QuestLineData& line = *_questLineData;
  if (line.QuestIds.empty()) return;
  const int first = line.QuestIds.front();
  const auto quest =
      _cloudSyncController->QueryCache<QuestsCache>([&](const QuestDataSynced& q) { return q.Id == first; });
  if (!quest) return;
  if (quest->Restrictions.empty() || _missionController->CheckQuestRestrictions(quest->Restrictions)) {
    _restrictionsPanel->SetActive(false);
    _disabledBackground->SetActive(false);
    return;
  }
  std::vector<Shared<RestrictionData>> unmet;
  for (const Shared<RestrictionData>& restriction : quest->Restrictions) {
    // Each restriction is checked in a list of its own, so the panel names only what is still
    // missing: with two of three met, it lists one.
    if (!_missionController->CheckQuestRestrictions({restriction})) unmet.push_back(restriction);
  }
  _descriptionPanel->SetActive(false);
  _restrictionsPanel->SetActive(true);
  _restrictionsPanel->Initialize(unmet);
  // Undoes what the open state did in Initialize(), so the line can't be joined while something is
  // missing.
  _joinButton->SetActive(false);
  _disabledBackground->SetActive(true);
}

Async<> QuestLineNode::Join() {
  const Shared<QuestLineData> joined = co_await _missionController->JoinQuestLine(_questLineData->Id);
  // No line comes back when the join didn't go through, and the card then stays as it was. The
  // view is tested as well, because it may have gone during the wait.
  if (!joined || !_view) co_return;
  // The joined line may be in another state, so the whole card is filled again, with its buttons
  // and countdown.
  Initialize(*_view, joined);
  if (!_ftueController->TutorialIsInProgress()) {
    // The dialogue of the line's first quest; without lines the popup closes at once.
    _bus->Fire(tutorial::DialoguePopupSignal{
        .Messages = _questLineDialogueManager->GetDialoguePopupPayload(_questLineData->Id, 0, false), .UseFull = true});
  }
  // Opens the joined line's quests. A running tutorial skips only the dialogue above, not this
  // step.
  OnViewButtonClicked();
}

void QuestLineNode::OnViewButtonClicked() {
  // The view answers this in OnShowQuestLineDetails(), which fills the quests menu and switches to
  // it.
  _bus->Fire(ShowQuestLineDetailsSignal{_questLineData->Id});
}

}  // namespace corvane::quests
