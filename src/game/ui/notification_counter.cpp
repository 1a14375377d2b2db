#include "game/ui/notification_counter.h"

#include "core/signal_bus.h"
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
  f("highlight", &NotificationCounter::_highlight);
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
  if (!std::exchange(_isInitialized, true)) {
    OnInitialize();
    if (_doRequest) CheckData();
  }
  const int count = Value();
  _badge->SetActive(count > 0);
  if (_highlight) _highlight->SetActive(count > 0);
  if (_label) _label->SetText(!_useText || count < 1 ? "" : count > MostShown ? "9+" : std::to_string(count));
  OnHasNotifications(count > 0);
}

}  // namespace corvane::ui
