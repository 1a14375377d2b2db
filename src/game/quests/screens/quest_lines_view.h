/*
 * Declares the two levels of a quest map: cards for the quest lines, then nodes for the quests of
 * one line. Each card takes the view and its line's shared data through Initialize, and the view
 * answers questions about a line through PictureOf and PhaseOf. Tag buttons call the view
 * directly, while requests to open a line or scroll to a node reach it as signals. Fields named in
 * a Services list are injected.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/data/data_fwd.h"
#include "game/quests/model/quest_line.h"
#include "game/quests/screens/line_pictures.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/menu/menu_tile_manager.h"
#include "game/ui/ui_fwd.h"

namespace corvane::quests {

class CompletedQuestsCounter;
class IQuestService;
class QuestLineDialogueManager;
class QuestlineTagButton;
class RestrictionsPanel;
struct FocusToQuestLineNodeSignal;
struct FocusToQuestNodeSignal;
struct QuestUpdatedSignal;
struct ShowQuestLineDetailsSignal;

// Declared early because the card below takes and keeps a reference to the view, whose full
// definition comes after it.
class QuestLinesView;

/// One quest line on the quest map: its title, story, progress and countdown, what holds it closed, and the button to
/// join or view it.
class QuestLineNode final : public engine::Component {
 public:
  // Being a static member, this can bind private fields and click handlers without making them
  // public.
  static void Describe(Fields<QuestLineNode>& f);

  void Initialize(QuestLinesView& view, Shared<QuestLineData> data);
  /// The text of its stage progress, "3/5" or "2/?".
  std::string ProgressTotal() const;

 private:
  void OnViewButtonClicked();
  // Starts the join and returns at once; the click does not wait for Join to finish.
  void OnJoinButtonClicked() { Join().Forget(); }
  Async<> Join();
  void Highlight();
  void PopulateRestrictions();

  // The Services alias at the end of the class takes pointers to these members, and an alias in a
  // class body sees only what is declared above it, so the injected fields must stay before it.
  Ref<SignalBus> _bus;
  Ref<IQuestService> _missionController;
  Ref<data::ICloudSyncController> _cloudSyncController;
  Ref<data::ILocalizationController> _localizationController;
  Ref<data::IDownloadController> _downloadController;
  Ref<tutorial::IFTUEController> _ftueController;
  Ref<QuestLineDialogueManager> _questLineDialogueManager;
  Ref<QuestLinesView> _view;

  Ref<engine::LocalizedText> _headerText;
  Ref<engine::LocalizedText> _descriptionText;
  Ref<engine::SceneObject> _descriptionPanel;
  Ref<engine::LocalizedText> _progressText;
  Ref<ui::LabelTimer> _timerText;
  Ref<engine::SceneObject> _timerPanel;
  Ref<engine::SceneObject> _viewButton;
  Ref<engine::SceneObject> _joinButton;
  Ref<engine::Image> _backgroundImage;
  Ref<engine::SceneObject> _disabledBackground;
  Ref<RestrictionsPanel> _restrictionsPanel;
  Ref<CompletedQuestsCounter> _completedQuestsCounter;
  Ref<engine::SceneObject> _highlightedBorder;
  // Not in the Services list: the line, like the view, comes in through Initialize, so a card has
  // nothing to show or join before that call.
  Shared<QuestLineData> _questLineData;

 public:
  using Services =
      engine::Injected<&QuestLineNode::_bus, &QuestLineNode::_missionController, &QuestLineNode::_cloudSyncController,
                       &QuestLineNode::_ftueController, &QuestLineNode::_questLineDialogueManager,
                       &QuestLineNode::_localizationController, &QuestLineNode::_downloadController>;
};

/// The quest lines as a map: a card for each line, filtered by tag, and then the quests of one line as nodes. It is
/// not on the player's route; development builds open it over the current screen.
class QuestLinesView final : public app::BaseView {
 public:
  static void Describe(Fields<QuestLinesView>& f);

  void Initialize() override;
  // Called by a tag button with a reference to the button's own string, so the text lives only as
  // long as that button. The button switches itself to the selected look after this returns, so a
  // reset of the buttons made in here does not undo the new selection.
  void OnTagButtonClicked(const std::string& tag);
  void OnQuestPanelBackButtonClicked();
  engine::Sprite PictureOf(const QuestLineData& line) const;
  tutorial::ETutorialState PhaseOf(const QuestLineData& line) const;

  bool ShowsQuests() const { return _questLinesNotInMain; }

 private:
  // Nested so that the decorators may use the view's private members; a declaration is enough
  // here, which keeps their definitions out of this header.
  class QuestLineNodeDecorator;
  class QuestNodeDecorator;

  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void OnDestroy() override;

  void ShowQuestLines();
  void ShowQuests();
  Async<> UpdateQuestLineTiles();
  void SetupQuestLines(const std::vector<Shared<QuestLineData>>& lines);
  void SetupQuests(const std::vector<Shared<QuestData>>& quests, const Shared<QuestLineData>& line);
  void PopulateTags(const std::vector<Shared<QuestLineData>>& lines);
  void FilterQuestLinesByTag(const std::string& tag);

  void OnQuestLinesReceived(const QuestUpdatedSignal& signal);
  void OnShowQuestLineDetails(const ShowQuestLineDetailsSignal& signal);
  // This signal and the next carry the same single field, a node's transform, so the signal's type
  // alone tells which of the two lists is to scroll.
  void OnFocusToQuestNode(const FocusToQuestNodeSignal& signal);
  void OnFocusToQuestLineNode(const FocusToQuestLineNodeSignal& signal);
  void OnChangeView(const app::ChangeViewSignal& signal);
  Routine RebuildHeadline();
  void ClearTiles(ui::MenuTileManager& tiles);
  void MoveTutorialHighlight(engine::RectTransform& onto);

  Ref<IQuestService> _questService;
  Ref<tutorial::IFTUEController> _ftueController;
  Ref<data::UiAssetService> _assets;

  Ref<ui::MenuTileManager> _questLinesTileManager;
  Ref<engine::SceneObject> _questLinesMenu;
  Ref<engine::SceneObject> _tagButtonContainer;
  engine::Template _tagButtonTemplate;
  Ref<ui::ContainerScreenAligner> _questLinesContainerScreenAligner;
  Ref<engine::SceneObject> _scrollContent;
  Ref<ui::MenuTileManager> _questsTileManager;
  Ref<engine::SceneObject> _questsMenu;
  Ref<engine::SceneObject> _headlineContainer;
  Ref<engine::LocalizedText> _questsHeadlineName;
  Ref<ui::ContainerScreenAligner> _questsContainerScreenAligner;
  Ref<engine::SceneObject> _tutorialHighlight;
  Ref<engine::SceneObject> _emptyState;
  std::vector<LinePicture> _pictures;
  std::vector<LinePhase> _tutorialLines;

  std::vector<Ref<QuestlineTagButton>> _questLineTagButtons;
  std::vector<Ref<ui::MenuTile>> _menuTiles;
  // An optional rather than a plain number, because 0 is the default id in
  // ShowQuestLineDetailsSignal and could not also mean that no line is held.
  std::optional<int> _cachedQuestLineIdToShowDetails;
  bool _isInitialized = false;
  // Reported by ShowsQuests: true stands for the quests of one line, and the initial false for the
  // map of lines.
  bool _questLinesNotInMain = false;

 public:
  using Services =
      engine::Injected<&QuestLinesView::_questService, &QuestLinesView::_ftueController, &QuestLinesView::_assets>;
};

}  // namespace corvane::quests
