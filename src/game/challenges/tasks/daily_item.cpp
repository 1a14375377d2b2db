/*
 * Draws one row of the dailies list and hands its clicks to the screen. `Initialize` or
 * `InitializeLocked` fills the row, and both end in `Populate`, which derives the look from the
 * task and stores the share that the bar should reach. `Show` then fades the row in and fills the
 * bar to that share; `Refresh` does the same without the fade. The row does not alter the task
 * itself: a click only calls the view.
 */
#include "game/challenges/tasks/daily_item.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_codecs.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/challenges/tasks/dailies_view.h"
#include "game/challenges/tasks/task_texts.h"

namespace corvane::challenges {
namespace {

using engine::Tween;

constexpr float FadeSeconds = 0.3f;
constexpr float FadeDelayPerRow = 0.05f;
constexpr float SliderSeconds = 1;

}  // namespace

CORVANE_COMPONENT(DailyItem);

void DailyItem::Describe(Fields<DailyItem>& f) {
  f("activeContent", &DailyItem::_activeContent).Required();
  f("completedContent", &DailyItem::_completedContent).Required();
  f("collectedContent", &DailyItem::_collectedContent).Required();
  f("lockedContent", &DailyItem::_lockedContent).Required();
  f("headerText", &DailyItem::_headerText).Required();
  f("lockedText", &DailyItem::_lockedText).Required();
  f("shortcutButton", &DailyItem::_shortcutButton).Required();
  f("shortcutButtonImage", &DailyItem::_shortcutButtonImage).Required();
  f("autoCompleteCost", &DailyItem::_autoCompleteCost).Required();
  f("progressContainer", &DailyItem::_progressContainer).Required();
  f("progressSlider", &DailyItem::_progressSlider).Required();
  f("progressText", &DailyItem::_progressText).Required();
  f("progressFill", &DailyItem::_progressFill).Required();
  f("tutorialObject", &DailyItem::_tutorialObject).Required();
  f("activeColor", &DailyItem::_activeColor);
  f("completedColor", &DailyItem::_completedColor);
  f("textColor", &DailyItem::_textColor);
  f("collectedTextColor", &DailyItem::_collectedTextColor);
  f.Operation("Collect", &DailyItem::Collect);
  f.Operation("AutoComplete", &DailyItem::AutoComplete);
  f.Operation("GoToShortcut", &DailyItem::GoToShortcut);
}

void DailyItem::Initialize(Shared<Task> task, const MissionDossier& dossier, Ref<DailiesViewImproved> view,
                           bool isTutorial) {
  _daily = std::move(task);
  _dailiesView = std::move(view);
  data::BindCount(_headerText->SetTerm(dossier.Title), _daily->Requirement);
  _autoCompleteCost->SetText(std::to_string(_daily->AutoCompleteCost));

  _shortcutState = _daily->GotoView();
  // The fallback comes before the button is set up, so that its visibility, its icon and a later
  // click all use the replaced state.
  if (_shortcutState == app::States{}) {
    Log::Error("DailyItem: GotoView undefined for taskId {}, reverting to Lounge", _daily->TaskId);
    _shortcutState = app::States::Lounge;
  }
  _shortcutButton->SetActive(_shortcutState != app::States::None);
  _shortcutButtonImage->SetSprite(_dailiesView->GetIconForState(_shortcutState));

  _tutorialObject->SetActive(isTutorial);
  // Inactive children count too, because `Populate` has yet to choose which of the content blocks
  // is on, and a button in a hidden block may be shown later.
  for (const auto& reporter : Node().GetComponentsInChildren<app::ButtonClickReporter>(engine::Inactive::Include))
    reporter->SetContext(std::to_string(_daily->TaskId));
  Populate();
}

// The locked look follows from `_daily` being empty, so this is for a row that has never been
// given a task.
void DailyItem::InitializeLocked(int playerLevelRequirement) {
  data::BindCount(*_lockedText, playerLevelRequirement);
  Populate();
}

DailyItem::State DailyItem::CurrentState() const {
  if (!_daily) return State::Locked;
  // Tested before `Complete`, so a task with both flags set counts as collected and is not offered
  // again.
  if (_daily->Collected) return State::Collected;
  return _daily->Complete ? State::Completed : State::Active;
}

// Exactly one of the four content blocks is on afterwards. A completed row, for example, keeps its
// header and bar, with the bar in `_completedColor`, while a collected one loses the bar and a
// locked one loses the header as well.
void DailyItem::Populate() {
  const State state = CurrentState();
  _activeContent->SetActive(state == State::Active);
  _completedContent->SetActive(state == State::Completed);
  _collectedContent->SetActive(state == State::Collected);
  _lockedContent->SetActive(state == State::Locked);
  _progressContainer->SetActive(state == State::Active || state == State::Completed);
  _headerText->SetActive(state != State::Locked);
  _headerText->GetLabel().SetColor(state == State::Collected ? _collectedTextColor : _textColor);
  _progressFill->SetColor(state == State::Active ? _activeColor : _completedColor);
  // A locked row has no task to measure, so its `_progress` stays 0.
  if (_daily) _progress = BindProgress(*_progressText, *_daily);
}

void DailyItem::Show(bool skipAnimations) {
  // A row that is still fading in fills its bar when it is done.
  if (_introFade.IsRunning()) return;
  // The delay grows with the row's place, so the list appears from the top: the row at index 0
  // starts at once, the one at index 4 waits 0.2 s and is done after 0.5 s.
  _introFade = Tween::Alpha(GetComponent<engine::CanvasGroup>(), 1, FadeSeconds)
                   .After(FadeDelayPerRow * static_cast<float>(Node().SiblingIndex()))
                   .OnComplete({this, [this, skipAnimations] { FillSlider(skipAnimations); }});
  if (skipAnimations) _introFade.Complete();
}

void DailyItem::Refresh() {
  // Must come first, since `FillSlider` runs to the `_progress` that this sets.
  Populate();
  FillSlider(false);
}

void DailyItem::FillSlider(bool skipAnimation) {
  // Stops an earlier fill, so that two tweens do not write to the same slider. The new one starts
  // from 0 again, not from where the bar stands.
  _sliderTween.Cancel();
  _sliderTween = Tween::Value(this, 0, _progress, SliderSeconds, [this](float value) {
                   _progressSlider->SetValue(value);
                 }).Eased(engine::Ease::OutExpo);
  if (skipAnimation) _sliderTween.Complete();
}

void DailyItem::Collect() {
  _dailiesView->OnDailyCollectClick(_daily->TaskId);
}

void DailyItem::AutoComplete() {
  _dailiesView->OnAutoCompleteClick(_daily->TaskId, _daily->AutoCompleteCost);
}

void DailyItem::GoToShortcut() {
  // Uses the state kept by `Initialize` instead of asking the task again, so the Lounge fallback
  // holds here too.
  _dailiesView->OnShortcutClick(_shortcutState, _daily->GotoOption());
}

}  // namespace corvane::challenges
