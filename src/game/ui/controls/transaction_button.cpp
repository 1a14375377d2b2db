/*
 * Formats an amount into a label and swaps that label with an optional free one.
 */
#include "game/ui/controls/transaction_button.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(TransactionButton);

void TransactionButton::Describe(Fields<TransactionButton>& f) {
  f("label", &TransactionButton::_label).Required();
  f("labelFree", &TransactionButton::_labelFree);
}

void TransactionButton::SetLabel(std::int64_t amount) {
  // Brings the amount back after UseFreeLabel.
  ShowFree(false);
  _label->SetText(data::LocalizationHelper::FormatCurrencyNumber(amount));
}

void TransactionButton::ShowFree(bool free) {
  // Without a free label the amount stays visible, so UseFreeLabel then changes nothing on screen.
  _label->SetActive(!free || !_labelFree);
  if (_labelFree) _labelFree->SetActive(free);
}

}  // namespace corvane::ui
