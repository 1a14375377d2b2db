/*
 * Draws one slot of the clip bar and, for a clip that is filling, moves its slider with a timer.
 * Each tick computes the progress from the seconds left and writes it into the shared clip, so
 * other holders of the record see it too.
 */
#include "game/economy/salary/salary_segment.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "game/economy/model/salary_rules.h"

namespace corvane::economy {
namespace {

constexpr float Percent = 100;

}  // namespace

CORVANE_COMPONENT(SalarySegment);

void SalarySegment::Describe(Fields<SalarySegment>& f) {
  f("timeLength", &SalarySegment::_timeLength).Required();
  f("percentSlider", &SalarySegment::_percentSlider).Required();
  f("icon", &SalarySegment::_icon).Required();
  f("lock", &SalarySegment::_lock).Required();
}

void SalarySegment::ShowOwned(const Shared<Clip>& clip, std::string durationText) {
  _clip = clip;
  _timeLength->SetText(std::move(durationText));
  _percentSlider->SetValue(clip ? clip->PercentFilled / Percent : 0);
  _icon->SetActive(clip && clip->IsFull());
  // An empty or full slot needs no timer. At 100 percent the divisor below would also be 0.
  if (!clip || clip->IsFull()) return;

  // The full duration is derived from what remains: 900 seconds left at 75 percent gives 900 /
  // 0.25 = 3600.
  _totalSeconds = clip->TimeToFill / (1 - clip->PercentFilled / Percent);
  _timer = MakeOwned<ui::KelmarTimer>();
  _timer->OnTimerUpdated += {this, &SalarySegment::OnTick};
  _timer->SetTimer(clip->TimeToFill);
}

void SalarySegment::ShowLocked(std::string durationText) {
  _timeLength->SetText(std::move(durationText));
  _percentSlider->SetValue(0);
  _lock->SetActive(true);
}

void SalarySegment::OnTick(const std::string&, int secondsLeft, bool) {
  _clip->TimeToFill = static_cast<float>(secondsLeft);
  // With 1800 of 3600 seconds left this gives 0.5, stored as 50 percent. The clamp absorbs
  // rounding, and a total of 0 counts as filled.
  const float filled = _totalSeconds > 0 ? std::clamp(1 - _clip->TimeToFill / _totalSeconds, 0.0f, 1.0f) : 1;
  _clip->PercentFilled = filled * Percent;
  _percentSlider->SetValue(filled);
}

void SalarySegment::OnRetired() {
  _timer.Reset();
  Component::OnRetired();
}

}  // namespace corvane::economy
