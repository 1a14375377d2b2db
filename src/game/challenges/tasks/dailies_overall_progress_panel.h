#pragma once

#include <optional>

#include "core/event.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/challenges/model/task.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

/// The ring that fills towards the next progress reward. Once all are collected, it counts down the day.
class DailiesOverallProgressPanel final : public engine::Component {
 public:
  static void Describe(Fields<DailiesOverallProgressPanel>& f);

  void SetContent(const TasksDetails& details, bool skipAnimation);
  void OnTaskAutoCompleted();
  /// Empties the ring and hides the collect button.
  void Reset();

  /// With the threshold.
  Event<int> OnCollectClicked;

 private:
  void Awake() override;
  void PlayFillAnimation(bool skipAnimation);
  void ShowTimeLeft();
  void Collect();

  Ref<engine::SceneObject> _progressCircleContainer;
  Ref<engine::Image> _progressFrontFill;
  Ref<engine::SceneObject> _threeSegmentCircle;
  Ref<engine::SceneObject> _fiveSegmentCircle;
  Ref<engine::SceneObject> _timerCircleContainer;
  Ref<ui::LabelTimer> _timer;
  Ref<engine::Image> _timerProgressFill;
  Ref<engine::SceneObject> _collectButton;
  engine::Color _inProgressFillColor;
  engine::Color _completeFillColor;

  std::optional<int> _nextThreshold;
  int _completed = 0;
  engine::Tween _fillTween;
};

}  // namespace corvane::challenges
