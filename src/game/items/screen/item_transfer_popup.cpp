/*
 * Asks for a number of pieces with a slider and returns it through the callback of the signal. The
 * manager queues one popup per signal, except that a stack of exactly one piece is answered with 1
 * straight from the manager. In the popup, confirming stores the slider's value and closes, and
 * the closing is what sends the result.
 */
#include "game/items/screen/item_transfer_popup.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/slider.h"
#include "game/items/widgets/item_heading.h"

namespace corvane::items {

CORVANE_COMPONENT(ItemTransferPopup);

void ItemTransferPopup::Describe(Fields<ItemTransferPopup>& f) {
  f.Base<BasePopup>();
  f("stack", &ItemTransferPopup::_stack).Required();
  f("slider", &ItemTransferPopup::_slider).Required();
  f("stackAmount", &ItemTransferPopup::_stackAmount).Required();
  f("currentAmount", &ItemTransferPopup::_currentAmount).Required();
  f.Operation("OnSliderChanged", &ItemTransferPopup::OnSliderChanged);
  f.Operation("Step", &ItemTransferPopup::Step);
  f.Operation("SetMin", &ItemTransferPopup::SetMin);
  f.Operation("SetMax", &ItemTransferPopup::SetMax);
  f.Operation("ConfirmClicked", &ItemTransferPopup::ConfirmClicked);
  f.Operation("ConfirmMax", &ItemTransferPopup::ConfirmMax);
}

void ItemTransferPopup::Show(Signal signal) {
  const int count = signal.Stack.Count.value_or(1);
  _onResult = std::move(signal.OnResult);
  _stack->Show(signal.Stack);
  _stackAmount->SetParameter("AMOUNT", std::to_string(count));
  _slider->SetMaxValue(float(count));
  SetMin();
  // Called directly so that the label is right even if the slider already stood at its minimum and
  // reports no change.
  OnSliderChanged();
}

void ItemTransferPopup::OnSliderChanged() {
  _currentAmount->SetParameter("AMOUNT", std::to_string(int(_slider->Value())));
}

void ItemTransferPopup::Step(int pieces) {
  _slider->SetValue(_slider->Value() + float(pieces));
}

void ItemTransferPopup::SetMin() {
  _slider->SetNormalizedValue(0);
}

void ItemTransferPopup::SetMax() {
  _slider->SetNormalizedValue(1);
}

void ItemTransferPopup::ConfirmClicked() {
  // Must be stored before `Close`, because `OnClosed` passes on `_result`. It starts at 0, the
  // answer for a popup closed without a confirm.
  _result = int(_slider->Value());
  Close();
}

void ItemTransferPopup::ConfirmMax() {
  SetMax();
  ConfirmClicked();
}

ItemTransferPopupManager::ItemTransferPopupManager(engine::Template source, Container& container, SignalBus& bus)
    : PopupQueue(std::move(source), container, bus) {
  bus.Subscribe(this, &ItemTransferPopupManager::OnSignalReceived);
}

void ItemTransferPopupManager::OnSignalReceived(const ItemTransferPopupSignal& signal) {
  if (signal.Stack.Count == 1) return AnswerOnePiece(signal.OnResult).Forget();
  // The signal is captured by value, since the popup may open long after this reference has ended.
  Enqueue({this, [signal](ui::BasePopup& popup) { dynamic_cast<ItemTransferPopup&>(popup).Show(signal); }});
}

Async<> ItemTransferPopupManager::AnswerOnePiece(Callback<void(int)> onResult) {
  // The wait lets the sender's `Fire` return before its callback runs.
  co_await NextFrame();
  onResult(1);
}

}  // namespace corvane::items
