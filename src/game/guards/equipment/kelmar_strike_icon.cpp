/*
 * Ties a tooltip's text to a translation key and switches an attack's icon on and off. The icon
 * turns the attack's number into a key for its localizer, which hands the tooltip a function to
 * call instead of finished text.
 */
#include "game/guards/equipment/kelmar_strike_icon.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::guards {

CORVANE_COMPONENT(TooltipDisplayerLocalizer);
CORVANE_COMPONENT(KelmarStrikeIcon);

void TooltipDisplayerLocalizer::Describe(Fields<TooltipDisplayerLocalizer>& f) {
  f("tooltipDisplayer", &TooltipDisplayerLocalizer::_tooltipDisplayer).Required();
  f("identifier", &TooltipDisplayerLocalizer::_identifier);
  f("category", &TooltipDisplayerLocalizer::_category);
}

void TooltipDisplayerLocalizer::Initialize(std::string identifier, std::string category) {
  _identifier = std::move(identifier);
  _category = std::move(category);
  UpdateTooltipDisplayerMessage();
}

void TooltipDisplayerLocalizer::UpdateTooltipDisplayerMessage() {
  // OnEnable comes here as well as Initialize, so a missing tooltip or service ends the call
  // quietly.
  if (!_tooltipDisplayer || !_localization) return;
  // The function reads both strings when called, so it follows a later Initialize.
  _tooltipDisplayer->SetMessage({this, [this] { return _localization->GetTranslation(_identifier, _category); }});
}

void KelmarStrikeIcon::Describe(Fields<KelmarStrikeIcon>& f) {
  f("button", &KelmarStrikeIcon::_button).Required();
  f("localizer", &KelmarStrikeIcon::_localizer).Required();
  f("icon", &KelmarStrikeIcon::_icon).Required();
}

void KelmarStrikeIcon::Initialize(int specialAttackId) {
  // Attack 11 is looked up as "11" in the category Tooltips/SpecialAttacks.
  _localizer->Initialize(std::to_string(specialAttackId), TooltipCategory);
}

void KelmarStrikeIcon::Show() {
  _button->SetInteractable(true);
  _icon->SetActive(true);
}

void KelmarStrikeIcon::Hide() {
  _button->SetInteractable(false);
  _icon->SetActive(false);
}

}  // namespace corvane::guards
