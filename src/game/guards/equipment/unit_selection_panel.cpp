/*
 * Draws one mark for each squad position, with a sprite chosen by how far the unit is fitted and
 * whether its position is current. LoadSquad sets the current position and redraws every mark;
 * UpdateUnit later redraws a single one and relies on the current flags that LoadSquad left.
 */
#include "game/guards/equipment/unit_selection_panel.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/guards/model/squad.h"
#include "game/guards/model/unit.h"

namespace corvane::guards {

CORVANE_COMPONENT(UnitSelectionPanel);

void UnitSelectionPanel::Describe(Fields<UnitSelectionPanel>& f) {
  f("underlines", &UnitSelectionPanel::_underlines).Required();
  f("images", &UnitSelectionPanel::_images).Required();
  f("labels", &UnitSelectionPanel::_labels);
  f("empty", &UnitSelectionPanel::_empty).Required();
  f("partial", &UnitSelectionPanel::_partial).Required();
  f("full", &UnitSelectionPanel::_full).Required();
  f("emptyCurrent", &UnitSelectionPanel::_emptyCurrent).Required();
  f("partialCurrent", &UnitSelectionPanel::_partialCurrent).Required();
  f("fullCurrent", &UnitSelectionPanel::_fullCurrent).Required();
}

void UnitSelectionPanel::Awake() {
  _isCurrent.assign(_images.size(), false);
  for (std::size_t position = 0; position < _labels.size(); ++position) {
    // Labels count from one, so position 0 reads "1".
    if (_labels[position]) _labels[position]->SetText(std::to_string(position + 1));
  }
}

const engine::Sprite& UnitSelectionPanel::SpriteFor(const Unit* unit, bool isCurrent) const {
  // The full test comes first, so a unit that passes both tests gets the full mark. No unit looks
  // the same as an empty one.
  if (unit && unit->IsFullyEquipped()) return isCurrent ? _fullCurrent : _full;
  if (unit && unit->IsPartiallyEquipped()) return isCurrent ? _partialCurrent : _partial;
  return isCurrent ? _emptyCurrent : _empty;
}

const engine::Sprite& UnitSelectionPanel::PictureOf(std::size_t position) const {
  // The method returns a reference, so the empty sprite is static and outlives the call.
  static const engine::Sprite none;
  return position < _images.size() && _images[position] ? _images[position]->OverrideSprite() : none;
}

void UnitSelectionPanel::UpdateUnit(const Shared<Unit>& unit) {
  // UpdateUnit finds the mark by the unit's index, LoadSquad by its place in the list; an index
  // without a mark changes nothing.
  if (!unit || unit->Index < 0 || unit->Index >= static_cast<int>(_images.size())) return;
  const auto position = static_cast<std::size_t>(unit->Index);
  if (_images[position]) _images[position]->SetOverrideSprite(SpriteFor(unit.Get(), IsCurrent(position)));
}

void UnitSelectionPanel::LoadSquad(const Shared<Squad>& squad, std::optional<int> activePosition) {
  const int active = activePosition.value_or(0);
  _isCurrent.resize(_images.size());
  for (std::size_t position = 0; position < _images.size(); ++position) {
    // A position outside the marks, such as -1, leaves none of them current.
    const bool isCurrent = static_cast<int>(position) == active;
    _isCurrent[position] = isCurrent;
    if (position < _underlines.size() && _underlines[position]) _underlines[position]->SetActive(isCurrent);
    const Ref<engine::Image>& image = _images[position];
    if (!image) continue;
    // The current mark goes to the front and each other one behind all the rest. With four marks
    // and position 1 current, the order from back to front is 3, 2, 0, 1.
    if (isCurrent) {
      image->Node().SetAsLastSibling();
    } else {
      image->Node().SetAsFirstSibling();
    }
    const Unit* unit = squad && position < squad->Units.size() ? squad->Units[position].Get() : nullptr;
    image->SetOverrideSprite(SpriteFor(unit, isCurrent));
  }
}

}  // namespace corvane::guards
