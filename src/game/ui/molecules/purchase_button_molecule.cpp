/*
 * Puts a cost, a store price or the word for free on a button, with the matching currency icon and
 * a shine. The setters for these all end in Show, which picks the icon, keeps a callback that
 * makes the text, writes it and wakes the button. The callback is kept so that ShowText can run
 * again when the localization event fires. Waking and sleeping go through SetAwake, whose state
 * outlasts a disabled spell and is applied again in OnEnable.
 */
#include "game/ui/molecules/purchase_button_molecule.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/effects.h"
#include "game/crafting/model/costs.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {

using namespace engine;

namespace {

using economy::CurrencyType;

constexpr Logger ButtonLog("PurchaseButtonMolecule: ");

// Captures the amount by value and formats it on each call, so the number follows the current
// language's format.
Callback<std::string()> AmountText(PurchaseButtonMolecule* owner, std::int64_t amount) {
  return {owner, [amount] { return data::LocalizationHelper::FormatCurrencyNumber(amount); }};
}

}  // namespace

CORVANE_COMPONENT(PurchaseButtonMolecule);

void PurchaseButtonMolecule::Describe(Fields<PurchaseButtonMolecule>& f) {
  using Self = PurchaseButtonMolecule;
  f("button", &Self::_button).Required();
  f("costText", &Self::_costText).Required();
  f("creditsIcon", &Self::_creditsIcon).Required();
  f("sparksIcon", &Self::_sparksIcon).Required();
  f("shineEffect", &Self::_shineEffect).Required();
  f("greenStyle", &Self::_greenStyle);
  f("blueStyle", &Self::_blueStyle);
  f("yellowStyle", &Self::_yellowStyle);
  f("purpleStyle", &Self::_purpleStyle);
  f("sleepables", &Self::_sleepables);
  f.Operation("SetStyle", [](Self& self, PurchaseButtonStyle style) { self.SetStyle(style); });
  f.Operation("SetCost", [](Self& self, int credits) { self.SetCost(economy::Cost{.Amount = credits}); });
  f.Operation("SetFree", &Self::SetFree);
}

KelmarButton& PurchaseButtonMolecule::Button() const {
  return *_button;
}

void PurchaseButtonMolecule::SetInteractable(bool interactable) {
  _button->SetInteractable(interactable);
}

void PurchaseButtonMolecule::SetStyle(PurchaseButtonStyle style) {
  switch (style) {
    case PurchaseButtonStyle::Green: return _button->ChangeStyle(_greenStyle);
    case PurchaseButtonStyle::Blue: return _button->ChangeStyle(_blueStyle);
    case PurchaseButtonStyle::Yellow: return _button->ChangeStyle(_yellowStyle);
    case PurchaseButtonStyle::Purple: return _button->ChangeStyle(_purpleStyle);
  }
  // Reached only with a value outside the enum, since each named style returns above; green is the
  // fallback.
  ButtonLog.Error("Error changing style: {}", EnumName(style));
  _button->ChangeStyle(_greenStyle);
}

void PurchaseButtonMolecule::SetStyle(economy::ClientFields::ValueTags valueTag) {
  using enum economy::ClientFields::ValueTags;
  switch (valueTag) {
    case None: return SetStyle(PurchaseButtonStyle::Green);
    case Low: return SetStyle(PurchaseButtonStyle::Blue);
    case Popular: return SetStyle(PurchaseButtonStyle::Yellow);
    case BestValue: return SetStyle(PurchaseButtonStyle::Purple);
  }
  // As with the styles, only a value outside the enum gets this far.
  ButtonLog.Error("Error setting style by value tag: {}", EnumName(valueTag));
  SetStyle(PurchaseButtonStyle::Green);
}

// Translates the item currency into the economy's own enum. A currency other than these two leaves
// _currencyType as it was.
void PurchaseButtonMolecule::SetCost(const crafting::CurrencyCost& cost) {
  if (cost.Currency() == items::Currencies::Credits) _currencyType = CurrencyType::Credits;
  if (cost.Currency() == items::Currencies::Sparks) _currencyType = CurrencyType::Sparks;
  Show(_currencyType, AmountText(this, cost.Amount()));
}

void PurchaseButtonMolecule::SetCost(const economy::Cost& cost) {
  Show(cost.CurrencyType, AmountText(this, cost.Amount));
}

void PurchaseButtonMolecule::SetPrice(std::string_view price) {
  // An empty price is logged but still shown, which leaves the label blank and both icons off.
  if (price.empty()) ButtonLog.Error("Price is null or empty!");
  // The callback outlives this call, so it holds its own copy of the text; a string_view could
  // dangle by the next language change.
  Show(CurrencyType::Price, {this, [text = std::string(price)] { return text; }});
}

void PurchaseButtonMolecule::SetFree() {
  Show(CurrencyType::Free, &data::LocalizationHelper::GetFreeLocalized);
}

void PurchaseButtonMolecule::ClearCost() {
  _creditsIcon->SetActive(false);
  _sparksIcon->SetActive(false);
  // Without this, the next language change would write the old price back. The awake state is left
  // alone.
  _text = {};
  _costText->SetText("");
}

void PurchaseButtonMolecule::OnEnable() {
  Molecule::OnEnable();
  const Callback<void()> showText{this, &PurchaseButtonMolecule::ShowText};
  // OnEnable can run many times; the check keeps it to one subscription, so the text is written
  // once per language change.
  if (auto& localized = Localization::Get().Localized; !localized.Contains(showText)) localized += showText;
  // A price set while the button was hidden marked it awake but could not start the shine, which
  // needs an active node. It starts here.
  SetAwake(_isAwake);
}

void PurchaseButtonMolecule::Show(CurrencyType currency, Callback<std::string()> text) {
  _currencyType = currency;
  _creditsIcon->SetActive(currency == CurrencyType::Credits);
  _sparksIcon->SetActive(currency == CurrencyType::Sparks);
  _text = std::move(text);
  // Needs the new _text in place, as ShowText reads the member and does nothing when it is empty.
  ShowText();
  WakeUp();
}

void PurchaseButtonMolecule::ShowText() {
  if (_text) _costText->SetText(_text());
}

void PurchaseButtonMolecule::SetAwake(bool awake) {
  _isAwake = awake;
  for (std::size_t index = 0; index < _sleepables.size(); ++index) {
    // An empty slot in the layout's list is skipped with a warning, so the remaining entries are
    // still switched.
    if (_sleepables[index]) {
      _sleepables[index]->SetEnabled(awake);
    } else {
      ButtonLog.Warning("Null sleepable at {} => ignoring...", index);
    }
  }
  // Stopped in either case: a sleeping button must not shine, and an awake one starts its shine
  // anew.
  _shineEffect->Stop();
  // An awake button shines whether or not it can be used now, so that a price just out of reach still draws the eye.
  if (awake && Node().ActiveInHierarchy()) _shineEffect->Play();
}

}  // namespace corvane::ui
