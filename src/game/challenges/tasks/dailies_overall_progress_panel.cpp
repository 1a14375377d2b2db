/*
 * Shows either the ring towards the next progress reward or the countdown to the reset. SetContent
 * derives the next threshold and the completed count from the details, and the fill animation
 * works from these two alone. An auto-completed task raises the count here without new details.
 * Collecting is only reported through the event, and the next SetContent brings the new state.
 */
#include "game/challenges/tasks/dailies_overall_progress_panel.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/challenges/model/task_rules.h"
#include "game/challenges/tasks/dailies_log.h"
#include "game/ui/label_timer.h"

namespace corvane::challenges {
namespace {

constexpr float ProgressionAnimationTime = 0.3f;
constexpr float SecondsOfADay = 86400;

}  // namespace

CORVANE_COMPONENT(DailiesOverallProgressPanel);

void DailiesOverallProgressPanel::Describe(Fields<DailiesOverallProgressPanel>& f) {
  using Self = DailiesOverallProgressPanel;
  f("progressCircleContainer", &Self::_progressCircleContainer).Required();
  f("progressFrontFill", &Self::_progressFrontFill).Required();
  f("threeSegmentCircle", &Self::_threeSegmentCircle).Required();
  f("fiveSegmentCircle", &Self::_fiveSegmentCircle).Required();
  f("timerCircleContainer", &Self::_timerCircleContainer).Required();
  f("timer", &Self::_timer).Required();
  f("timerProgressFill", &Self::_timerProgressFill).Required();
  f("collectButton", &Self::_collectButton).Required();
  f("inProgressFillColor", &Self::_inProgressFillColor);
  f("completeFillColor", &Self::_completeFillColor);
  f.Operation("Collect", &Self::Collect);
}

void DailiesOverallProgressPanel::Awake() {
  _timer->Timer().OnTimerUpdated += {this, &DailiesOverallProgressPanel::ShowTimeLeft};
  Reset();
}

void DailiesOverallProgressPanel::SetContent(const TasksDetails& details, bool skipAnimation) {
  const std::vector<ProgressStep> open = OpenProgressSteps(details);
  // The steps are sorted, so the front one is the lowest uncollected. No value means that nothing
  // is left to collect, and the countdown takes the ring's place.
  _nextThreshold = open.empty() ? std::nullopt : std::optional(open.front().Threshold);
  _completed = CompletedTasks(details.DailyTasks);

  _progressCircleContainer->SetActive(!open.empty());
  _timerCircleContainer->SetActive(open.empty());
  // An empty optional equals no number, so without a next step both circles are hidden. They are
  // hidden for thresholds other than 3 and 5 too.
  _threeSegmentCircle->SetActive(_nextThreshold == 3);
  _fiveSegmentCircle->SetActive(_nextThreshold == 5);
  if (open.empty()) _timer->Timer().SetTimer(details.TimeTillReset);
  PlayFillAnimation(skipAnimation);
}

void DailiesOverallProgressPanel::OnTaskAutoCompleted() {
  // The next SetContent counts anew from the tasks, so this step ahead is not added twice.
  ++_completed;
  PlayFillAnimation(false);
}

void DailiesOverallProgressPanel::Reset() {
  // The running tween goes first, or its next step would fill the emptied ring again and its end
  // could bring the button back.
  _fillTween.Cancel();
  _progressFrontFill->SetFillAmount(0);
  _collectButton->SetActive(false);
}

void DailiesOverallProgressPanel::PlayFillAnimation(bool skipAnimation) {
  if (!_nextThreshold) return Reset();
  const int threshold = *_nextThreshold;
  // With nothing completed the ring is empty at once; a step at zero is reached from the start, as its badge says.
  if (_completed < 1 && threshold > 0) return Reset();
  const bool isReached = Reached(_completed, threshold);
  const float target = ProgressFill(_completed, threshold);
  const engine::Color from = _progressFrontFill->GetColor();
  const engine::Color to = isReached ? _completeFillColor : _inProgressFillColor;

  const auto step = [this, from, to](float fill) {
    _progressFrontFill->SetFillAmount(fill);
    // The blend follows the fill and not the time: at a fill of 0.4 the colour is 60% old and 40%
    // new.
    _progressFrontFill->SetColor(from * (1 - fill) + to * fill);
  };
  // A fill that ends below 1 leaves the colour half blended, so the end sets it outright. The
  // collect button appears here, once the ring has stopped, and only for a reached step.
  const auto finish = [this, to, isReached] {
    _progressFrontFill->SetColor(to);
    _collectButton->SetActive(isReached);
  };
  // The old tween must stop before the new one starts, or both would write to the same ring. The
  // new one begins at the current fill, so the ring moves on from where it stands.
  _fillTween.Cancel();
  _fillTween = engine::Tween::Value(this, _progressFrontFill->FillAmount(), target, ProgressionAnimationTime, step)
                   .OnComplete({this, finish});
  // Skipping still goes through the tween, so both ways share the same step and finish.
  if (skipAnimation) _fillTween.Complete();
}

void DailiesOverallProgressPanel::ShowTimeLeft() {
  // With 21600 seconds left the ring is a quarter full.
  _timerProgressFill->SetFillAmount(static_cast<float>(_timer->Timer().RemainingSeconds()) / SecondsOfADay);
}

void DailiesOverallProgressPanel::Collect() {
  if (!_nextThreshold) {
    return DailiesLog::Warning("Dailies 2.0: Daily overall progress button clicked, but progression task is missing!");
  }
  // Hidden before the event is raised, so a second tap does not ask for the same reward again.
  _collectButton->SetActive(false);
  OnCollectClicked(*_nextThreshold);
}

}  // namespace corvane::challenges
