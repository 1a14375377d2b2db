/*
 * Colours the sign and the name alike, by whether the item is worn by the current unit or by
 * another, and switches the whole badge and the name separately.
 */
#include "game/items/widgets/equipped_indicator_molecule.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"

namespace corvane::items {

CORVANE_COMPONENT(EquippedIndicatorMolecule);

void EquippedIndicatorMolecule::Describe(Fields<EquippedIndicatorMolecule>& f) {
  f("sign", &EquippedIndicatorMolecule::_sign).Required();
  f("guardName", &EquippedIndicatorMolecule::_guardName).Required();
  f("currentUnitColor", &EquippedIndicatorMolecule::_currentUnitColor);
  f("anotherUnitColor", &EquippedIndicatorMolecule::_anotherUnitColor);
}

void EquippedIndicatorMolecule::SetState(bool isActive, bool isCurrentUnit, const std::string& name) {
  SetActive(isActive);
  const engine::Color color = isCurrentUnit ? _currentUnitColor : _anotherUnitColor;
  _sign->SetColor(color);
  _guardName->SetColor(color);
  _guardName->SetText(name);
  // An empty name hides the label, and a later call with a name shows it again.
  _guardName->SetActive(!name.empty());
}

}  // namespace corvane::items
