/*
 * Joins a KelmarTimer to the label on the same object. The constructor connects the two, so each
 * text the timer reports goes straight into the label, and its completion is passed on as this
 * component's own event.
 */
#include "game/ui/label_timer.h"

#include "engine/scene/component_type.h"

namespace corvane::ui {

void LabelTimer::Describe(Fields<LabelTimer>& f) {
  f.Base<Component>();
  f.Setter("ago", &LabelTimer::UseAgoFormats);
  f.Setter("formats", &LabelTimer::OverrideFormats);
  f("onTimerComplete", &LabelTimer::OnTimerComplete);
}

LabelTimer::LabelTimer() : _timer(MakeOwned<KelmarTimer>()) {
  // Connected in the constructor, because setting the timer reports a first text at once.
  _timer->OnTimerUpdated += {this, [this](const std::string& text, int, bool) { GetLabel().SetText(text); }};
  _timer->OnTimerComplete += {this, [this] {
                                // Cleared before the event is raised, so that a listener that
                                // starts a new countdown keeps its first text.
                                GetLabel().SetText("");
                                OnTimerComplete();
                              }};
}

engine::Label& LabelTimer::GetLabel() const {
  return *GetComponent<engine::Label>();
}

void LabelTimer::TerminateTimer() {
  _timer->SetTerminate(true);
  // Checks now instead of at the next beat, so the timer is off the shared list when this returns.
  _timer->CheckTimer();
}

void LabelTimer::OnRetired() {
  _timer->Retire();
  Component::OnRetired();
}

void LabelTimer::UseAgoFormats(bool ago) {
  using enum KelmarTimer::TimeFormats;
  // False changes nothing: it does not bring back terms that were replaced earlier.
  if (ago)
    OverrideFormats(
        {{Weeks, "time_ago_weeks"}, {Days, "time_ago_days"}, {Hours, "time_ago_hours"}, {Minutes, "time_ago_minutes"}});
}

void LabelTimer::OverrideFormats(const std::vector<KelmarTimer::TimerLocaOverride>& formats) {
  _timer->OverrideFormat(formats);
}

CORVANE_COMPONENT(LabelTimer);

}  // namespace corvane::ui
