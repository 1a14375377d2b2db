#pragma once

#include "engine/engine_fwd.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/items/items_fwd.h"
#include "game/quests/screens/line_pictures.h"
#include "game/quests/service/i_quest_service.h"
#include "game/tutorial/tutorial_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::quests {

class AllRewardsPopup;
class QuestContainer;
class QuestDifficultySelector;
class QuestLineLorePanel;
class QuestLineRewardContainer;
class QuestLineTile;

/// How the screen's steps in the header lead back into it.
struct QuestViewOnLoadParams {
  std::optional<QuestLineLocation> Location;
  std::optional<std::vector<Shared<items::Reward>>> Rewards;
  bool ShowLore = false;
};

/// The quest screen: a row of quest lines, and the quests of the line that was entered. A local view, which keeps no
/// quest state of its own. It opens at a `QuestLineLocation` or a `QuestViewOnLoadParams`, if given one.
class QuestView final : public app::BaseView {
 public:
  static void Describe(Fields<QuestView>& f);

  // For its widgets.
  void EnterQuestLine(const QuestLineTileData& line);
  Async<> UnlockQuestLine(int questLineId);
  Async<> UnlockQuest(int questId);
  void Battle(const QuestTileData& quest);
  void AutoWin(const QuestTileData& quest);
  Async<> CollectRewards();
  void ViewRewards(const std::vector<Shared<items::Reward>>& rewards);
  void ViewReward(const Shared<items::Reward>& reward);
  engine::Sprite PictureOf(const QuestLineTileData& line) const;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void OnDisable() override;
  Async<> LoadFrom(QuestViewOnLoadParams params);

  void ShowLines();
  void ResetSteps();
  /// The quest panel's own way back to the row, which leaves the row as it was.
  void Back();
  void StepBackToLines();
  /// The difficulties and the star rewards stand over the quests too while the help is shown.
  void HelpActivated(bool activated);
  Async<> Load();
  void ShowLineTools(bool show);
  void ShowLorePanel();
  void HideOverlays();
  /// Adds a step to the header, which comes back to these parameters at the active line.
  void PushStep(std::string name, QuestViewOnLoadParams params);
  void OnViewChange(const app::ChangeViewSignal& request);

  void UpdateQuestLineVisuals();
  Async<> RefreshRewardVisuals();
  /// Refills the row, and the active line's quests, from the service.
  void OnQuestUpdated();
  void OnQuestUpdated(const QuestUpdatedSignal& signal);
  /// Shows one line's changed quests without refilling the row.
  void UpdateQuest(const QuestLineTileData& line, const std::vector<QuestTileData>& quests);
  void ShowActiveLine();
  Async<> SetDiff(Difficulty difficulty);

  Async<bool> Fight(QuestTileData quest);
  Async<> LeaveForFight(QuestTileData quest);
  void OfferRefill(const QuestTileData& quest);

  Ref<IQuestService> _quests;
  Ref<items::ILootDropTableService> _loot;
  Ref<app::IViewController> _screens;
  Ref<app::ViewOverlays> _overlays;
  Shared<platform::PlatformServices> _platform;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<engine::SceneObject> _questLinesPanel;
  Ref<engine::ScrollView> _questLineScroll;
  Ref<engine::SceneObject> _emptyState;
  Ref<engine::SceneObject> _helpObject;
  /// The first is the template's, and the others are its copies.
  std::vector<Ref<QuestLineTile>> _lineTiles;
  Ref<QuestDifficultySelector> _difficultySelector;
  Ref<QuestLineRewardContainer> _rewardContainer;
  Ref<engine::SceneObject> _questPanel;
  Ref<engine::Image> _scenery;
  Ref<QuestContainer> _questContainer;
  Ref<engine::LocalizedText> _lineStars;
  Ref<QuestLineLorePanel> _lorePanel;
  Ref<AllRewardsPopup> _allRewardsPopup;
  std::vector<LinePicture> _pictures;

  /// The line that was entered last.
  QuestLineTileData _activeLine;
  bool _hasDeeperSteps = false;

 public:
  using Services = engine::Injected<&QuestView::_quests, &QuestView::_loot, &QuestView::_screens, &QuestView::_overlays,
                                    &QuestView::_platform, &QuestView::_tutorial>;
};

}  // namespace corvane::quests
