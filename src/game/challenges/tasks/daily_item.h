#pragma once

#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/challenges/model/task.h"

namespace corvane::challenges {

class DailiesViewImproved;

/// A row of the dailies screen: a task, or the locked row that names the level of the next one.
class DailyItem final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  enum class State { Active, Completed, Collected, Locked };

  static void Describe(Fields<DailyItem>& f);

  /// Either leaves a new row invisible until `Show`; a row that shows already is brought up to date where it stands.
  void Initialize(Shared<Task> task, const MissionDossier& dossier, Ref<DailiesViewImproved> view, bool isTutorial);
  void InitializeLocked(int playerLevelRequirement);
  void Show(bool skipAnimations);
  /// Shows the task as it is now, and fills the bar again.
  void Refresh();

  /// None for the locked row.
  const Shared<Task>& DailyTask() const { return _daily; }

 private:
  State CurrentState() const;
  void Populate();
  void FillSlider(bool skipAnimation);
  void Collect();
  void AutoComplete();
  void GoToShortcut();

  Ref<engine::SceneObject> _activeContent;
  Ref<engine::SceneObject> _completedContent;
  Ref<engine::SceneObject> _collectedContent;
  Ref<engine::SceneObject> _lockedContent;
  Ref<engine::LocalizedText> _headerText;
  Ref<engine::LocalizedText> _lockedText;
  Ref<engine::SceneObject> _shortcutButton;
  Ref<engine::Image> _shortcutButtonImage;
  Ref<engine::Label> _autoCompleteCost;
  Ref<engine::SceneObject> _progressContainer;
  Ref<engine::Slider> _progressSlider;
  Ref<engine::LocalizedText> _progressText;
  Ref<engine::Image> _progressFill;
  Ref<engine::SceneObject> _tutorialObject;
  engine::Color _activeColor;
  engine::Color _completedColor;
  engine::Color _textColor;
  engine::Color _collectedTextColor;

  Shared<Task> _daily;
  Ref<DailiesViewImproved> _dailiesView;
  app::States _shortcutState = app::States::None;
  float _progress = 0;
  engine::Tween _introFade;
  engine::Tween _sliderTween;
};

}  // namespace corvane::challenges
