/*
 * Shows how many things wait as a badge, with the number, a highlight and an animation where the
 * template has them. Being enabled, a view signal and SetValue all lead to CheckValues, which
 * reads Value afresh, sets each part from it and tells the listeners. Construct has to run before
 * Bus is used.
 */
#include "game/ui/notification_counter.h"

#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/app/view_signals.h"

namespace corvane::ui {
namespace {

constexpr int MostShown = 9;

}  // namespace

CORVANE_COMPONENT(NotificationCounter);

void NotificationCounter::Describe(Fields<NotificationCounter>& f) {
  f("badge", &NotificationCounter::_badge).Required();
  f("label", &NotificationCounter::_label);
  f("badgeGreater", &NotificationCounter::_badgeGreater);
  f("labelGreater", &NotificationCounter::_labelGreater);
  f("highlight", &NotificationCounter::_highlight);
  f("animator", &NotificationCounter::_animator);
  f("controllerNoNotice", &NotificationCounter::_controllerNoNotice);
  f("controllerNotice", &NotificationCounter::_controllerNotice);
  f("useText", &NotificationCounter::_useText);
  f("doRequest", &NotificationCounter::_doRequest);
  f("value", &NotificationCounter::_value);
  f("onHasNotifications", &NotificationCounter::OnHasNotifications);
  f.Operation("SetValue", &NotificationCounter::SetValue);
}

void NotificationCounter::Construct(SignalBus& bus) {
  _signalBus = bus;
  bus.Subscribe<app::ChangeViewSignal>({this, &NotificationCounter::CheckValues});
}

SignalBus& NotificationCounter::Bus() const {
  return *_signalBus;
}

void NotificationCounter::SetValue(int value) {
  _value = value;
  CheckValues();
}

void NotificationCounter::CheckValues() {
  // The flag is set before the hooks run, so a hook that itself calls CheckValues does not start
  // them again.
  if (!std::exchange(_isInitialized, true)) {
    OnInitialize();
    if (_doRequest) CheckData();
  }
  const int count = Value();
  // Without a wide badge, or with numbers switched off, the round one stays on for counts above 9
  // too.
  const bool wide = _badgeGreater && _useText && count > MostShown;
  _badge->SetActive(count > 0 && !wide);
  if (_badgeGreater) _badgeGreater->SetActive(count > 0 && wide);
  if (_highlight) _highlight->SetActive(count > 0);
  if (_animator && _controllerNoNotice && _controllerNotice) {
    // Putting on the controller that already plays would start it over at every check.
    const engine::AnimatorControllerPtr& controller = count > 0 ? _controllerNotice : _controllerNoNotice;
    if (_animator->Controller() != controller) _animator->SetController(controller);
  }
  // A count of 9 reads "9" and 12 reads "9+"; zero and negative counts leave the text empty.
  const std::string text = !_useText || count < 1 ? "" : count > MostShown ? "9+" : std::to_string(count);
  if (_label) _label->SetText(text);
  if (_labelGreater) _labelGreater->SetText(text);
  // Listeners hear this at every check, even when the answer is the same as before.
  OnHasNotifications(count > 0);
}

}  // namespace corvane::ui
