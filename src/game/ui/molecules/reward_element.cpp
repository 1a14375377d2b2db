/*
 * Shows a reward or a cost as an icon with an amount, or as what the player has beside what is
 * needed. The factory turns a list of rewards into elements, each filled by Show first and given
 * its icon when that has loaded. Show resets the whole element before it applies the optional
 * parts, so one element can be used again for other data. The amount label's colour is shared by
 * several setters, and the last one called decides it.
 */
#include "game/ui/molecules/reward_element.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::ui {

namespace {

using data::LocalizationHelper::FormatCurrencyNumber;
using items::Currencies;

// The currencies that get an element; the factory passes over rewards in others.
bool IsListed(Currencies currency) {
  return currency == Currencies::Credits || currency == Currencies::Sparks || currency == Currencies::XP ||
         currency == Currencies::PrestigePoints;
}

}  // namespace

CORVANE_COMPONENT(RewardElement);

Ref<RewardElement> RewardElement::Factory::Create(const Data& data, engine::Parent parent) {
  const auto element = engine::Instantiate<RewardElement>("rewards/element", parent);
  element->Show(data);
  return element;
}

std::vector<Ref<RewardElement>> RewardElement::Factory::Create(const std::vector<Shared<items::Reward>>& rewards,
                                                               engine::Parent parent, bool showTotalCurrency) {
  std::vector<Ref<RewardElement>> elements;
  const auto add = [&](const Data& data, Async<engine::Sprite> icon) {
    // Create shows the element with an empty sprite first, as the data carries none, and the
    // loading icon then takes its place.
    elements.emplace_back(Create(data, parent))->SetIcon(std::move(icon));
  };
  // Rewards that are neither items nor listed currencies add nothing, so the result can be shorter
  // than the input and the indexes need not match.
  for (const auto& reward : rewards) {
    if (const auto item = reward.As<items::ItemReward>()) {
      add({.Amount = item->Count}, _assets.GetCategoryIcon(item->Id));
    } else if (const auto currency = reward.As<items::CurrencyReward>();
               currency && IsListed(currency->CurrencyType())) {
      Data data{.Amount = currency->Amount};
      // The wallet is read only on request, so the character controller isn't needed otherwise.
      if (showTotalCurrency)
        data.TotalAmount = _character->Balances().Amount(items::WalletKey(currency->CurrencyType()));
      add(data, _assets.GetCurrency(currency->CurrencyType()));
    }
  }
  return elements;
}

void RewardElement::Describe(Fields<RewardElement>& f) {
  f("currencyImage", &RewardElement::_currencyImage).Required();
  f("currencyAmountLabel", &RewardElement::_currencyAmountLabel).Required();
  f("separator", &RewardElement::_separator).Required();
  f("costAmountLabel", &RewardElement::_costAmountLabel).Required();
  f("tooltipDisplayer", &RewardElement::_tooltipDisplayer).Required();
  f("lessColor", &RewardElement::_lessColor);
  f("normalColor", &RewardElement::_normalColor);
  f("moreColor", &RewardElement::_moreColor);
  f("gainColor", &RewardElement::_gainColor);
}

void RewardElement::Show(const Data& data) {
  SetIcon(Async<engine::Sprite>::Completed(data.IconSprite));
  SetTooltip({});
  SetCount(data.Amount, false);
  // Has to follow SetCount, which paints the label in _moreColor through SetDeficiency; a plain
  // amount is meant to end up in the normal colour.
  _currencyAmountLabel->SetColor(_normalColor);
  _separator->SetActive(false);
  _costAmountLabel->SetActive(false);
  // For an amount of 50 and a total of 30 the label shows 30, the cost label 50, and the colour is
  // _lessColor because 30 < 50.
  if (data.TotalAmount) SetTotalAmount(data.Amount, *data.TotalAmount);
  // Comes last so that an explicit flag overrides the comparison made from the total.
  if (data.IsDeficient) SetDeficiency(*data.IsDeficient);
  SetActive(true);
}

void RewardElement::SetIcon(Async<engine::Sprite> icon) {
  data::ShowOverrideSprite(_currencyImage, std::move(icon));
}

void RewardElement::SetCount(std::int64_t amount, bool deficient) {
  _currentAmount = amount;
  _currencyAmountLabel->SetText(FormatCurrencyNumber(amount));
  SetDeficiency(deficient);
}

void RewardElement::SetTotalAmount(std::int64_t cost, std::int64_t total) {
  _separator->SetActive(true);
  _costAmountLabel->SetActive(true);
  // The label that held the amount now shows what the player has, and the amount moves to the cost
  // label.
  _currencyAmountLabel->SetText(FormatCurrencyNumber(total));
  _costAmountLabel->SetText(FormatCurrencyNumber(cost));
  // Compares with the amount kept by the last SetCount rather than with cost, so SetCount has to
  // come first. A total equal to it is enough.
  SetDeficiency(total < _currentAmount);
}

void RewardElement::SetDeficiency(bool deficient) {
  _playerIsDeficient = deficient;
  _currencyAmountLabel->SetColor(deficient ? _lessColor : _moreColor);
}

void RewardElement::SetTooltip(const std::string& text) {
  _tooltipDisplayer->Disabled = Trim(text).empty();
  // Without a tooltip, taps go to the card that the element lies on.
  _tooltipDisplayer->SetActive(!_tooltipDisplayer->Disabled);
  _tooltipDisplayer->SetMessage({this, [text] { return text; }});
}

void RewardElement::SetGainColor() {
  // Lasts until the next call that sets the colour, such as SetCount or SetDeficiency;
  // PlayerIsDeficient doesn't change.
  _currencyAmountLabel->SetColor(_gainColor);
}

void RewardElement::UseBlueHue() {
  // The colour comes from the localization table; if the entry doesn't parse as one, the icon
  // keeps its colour.
  if (const auto blue = engine::Color::Parse(engine::Localize("Assets/Color/Blue2"))) _currencyImage->SetColor(*blue);
}

}  // namespace corvane::ui
