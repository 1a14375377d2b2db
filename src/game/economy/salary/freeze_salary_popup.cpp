/*
 * Shows the freeze options of a salary segment and starts the purchase of one. The popup makes one
 * item per price that SalaryService lists, and the item draws the span, the rewards and the cost.
 * A purchase goes to the salary controller, and its success comes back as a signal that closes the
 * popup.
 */
#include "game/economy/salary/freeze_salary_popup.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/data/localization/localization_extension.h"
#include "game/economy/model/salary_rules.h"
#include "game/economy/salary/i_salary_controller.h"
#include "game/economy/salary/salary_service.h"
#include "game/ui/molecules/purchase_button_molecule.h"

namespace corvane::economy {

CORVANE_COMPONENT(FreezeSalaryItem);
CORVANE_COMPONENT(FreezeSalaryPopup);

void FreezeSalaryItem::Describe(Fields<FreezeSalaryItem>& f) {
  f("timeLengthLabel", &FreezeSalaryItem::_timeLengthLabel).Required();
  f("rewardContent", &FreezeSalaryItem::_rewardContent).Required();
  f("button", &FreezeSalaryItem::_button).Required();
  f.Operation("Buy", &FreezeSalaryItem::Buy);
}

void FreezeSalaryItem::Show(const Clipsegment& segment, const FreezeCost& option) {
  _option = option;
  // One operand is widened first, so the product is formed in 64 bits: a clip of 86400 seconds
  // times 30000 clips is 2592000000, more than a 32-bit int holds.
  const TermedSpan length = FreezeSpan(std::int64_t{_service->ClipDuration()} * option.Clips);
  data::BindCount(_timeLengthLabel->SetTerm(length.Term), length.Amount);
  _elements->Create(ToRewards(PayOf(segment)), _rewardContent);
  _button->SetCost(Cost{.Type = CostType::Currency, .CurrencyType = CurrencyType::Sparks, .Amount = option.Cost});
  const auto& details = _salary->RewardsDetails();
  // While the details are unknown the button stays usable; a freeze already running disables it.
  _button->SetInteractable(!details || !details->IsFrozen);
}

// Nothing closes here. The popup stays open until the controller reports a successful freeze, so a
// refused payment leaves the options in view.
void FreezeSalaryItem::Buy() {
  _salary->Lock(_option.Clips, _option.Cost);
}

void FreezeSalaryPopup::Describe(Fields<FreezeSalaryPopup>& f) {
  f.Base<BasePopup>();
  f("container", &FreezeSalaryPopup::_container).Required();
  f("option", &FreezeSalaryPopup::_option).Required();
}

void FreezeSalaryPopup::Construct(SignalBus& bus) {
  // It goes at once, so that the notice of a freeze stands alone.
  bus.Subscribe<CloseSalaryFreezePopupSignal>({this, [this] { CloseNow(); }});
  bus.Subscribe<app::ChangeViewSignal>({this, [this] { CloseNow(); }});
}

// A segment that the table does not list has no prices, and the popup then stays without options.
void FreezeSalaryPopup::Show(const Signal& signal) {
  for (const FreezeCost& cost : _service->GetFreezeCosts(signal.Segment))
    engine::Instantiate<FreezeSalaryItem>(_option, _container)->Show(signal.Segment, cost);
}

}  // namespace corvane::economy
