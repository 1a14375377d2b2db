/*
 * Shows the star track: each step is given its progress, icon, star threshold and marks, and a tap
 * on it goes back to the quest view. QuestLineRewardContainer passes one QuestLineRewardData and
 * the view to each QuestLineReward, which keeps both. SetData therefore has to run before the
 * first tap, because Clicked reads that copy.
 */
#include "game/quests/screens/star_track.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/data/localization/localization_extension.h"
#include "game/quests/screens/fill_row.h"
#include "game/quests/screens/quest_view.h"

namespace corvane::quests {

CORVANE_COMPONENT(QuestLineReward);
CORVANE_COMPONENT(QuestLineRewardContainer);

void QuestLineReward::Describe(Fields<QuestLineReward>& f) {
  f("progress", &QuestLineReward::_progress).Required();
  f("icon", &QuestLineReward::_icon).Required();
  f("threshold", &QuestLineReward::_threshold).Required();
  f("collected", &QuestLineReward::_collected).Required();
  f("collect", &QuestLineReward::_collect).Required();
  f("locked", &QuestLineReward::_locked).Required();
  f("lockedActive", &QuestLineReward::_lockedActive).Required();
  f("button", &QuestLineReward::_button);
  f.Operation("Clicked", &QuestLineReward::Clicked);
}

// The two lock marks exclude each other: a locked step shows LockedActive if it is the current
// one, and Locked otherwise. A step that is locked, current and collectable shows neither, so
// Collect stands without a lock beside it.
QuestLineReward::Marks QuestLineReward::MarksOf(const QuestLineRewardData& step) {
  return {.Collected = step.Collected,
          .Collect = step.Collectable,
          .Locked = step.Locked && !step.Current,
          .LockedActive = step.Locked && step.Current && !step.Collectable};
}

void QuestLineReward::SetData(QuestView& view, const QuestLineRewardData& step) {
  _view = Ref<QuestView>(view);
  _data = step;
  _progress->SetValue(step.Progress);
  _icon->SetSprite(step.Sprite);
  _threshold->SetText(std::to_string(step.StarsCount));
  const Marks marks = MarksOf(step);
  _collected->SetActive(marks.Collected);
  _collect->SetActive(marks.Collect);
  _locked->SetActive(marks.Locked);
  _lockedActive->SetActive(marks.LockedActive);
  // The reporter is the one field not required in Describe, so it may be unset. Its id follows the
  // same flag that Clicked branches on, and the two must change together.
  if (_button) _button->SetId(step.Collectable ? "Collect Rewards" : "Show Rewards");
}

void QuestLineReward::Clicked() {
  if (_data.Collectable) {
    _view->CollectRewards().Forget();
  } else {
    _view->ViewRewards(_data.Rewards);
  }
}

void QuestLineRewardContainer::Describe(Fields<QuestLineRewardContainer>& f) {
  f("steps", &QuestLineRewardContainer::_steps).Required();
  f("totalStars", &QuestLineRewardContainer::_totalStars).Required();
}

void QuestLineRewardContainer::SetData(QuestView& view, const std::vector<QuestLineRewardData>& steps, int stars,
                                       int maxStars) {
  data::BindFraction(*_totalStars, stars, maxStars);
  FillRow(_steps, steps, [&](QuestLineReward& element, const auto& step) { element.SetData(view, step); });
}

}  // namespace corvane::quests
