/*
 * Fills a popup with one unit's items, attacks and allowed tiles, and lets the player step to the
 * units beside it. `Show` settles which unit and squad are current, and `UpdateUnitValues` redraws
 * everything from them, as it does again after each `ChangeUnit`. `Neighbour` decides both whether
 * an arrow is visible and where a step leads, so the two agree. Opening and closing are announced
 * on the signal bus. A separate component fits the background's height to the topmost rectangle.
 */
#include "game/battle/flow/formation/unit_details_popup.h"

#include <fmt/format.h>

#include "core/format.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::battle {
namespace {

using engine::Localize;
using guards::Unit;

constexpr int DiagramRows = 3;
/// The least height of the popup's background.
constexpr float LeastBackgroundHeight = 750;
// Pointers to members, matched by index with the cards in `_items`: card 0 shows the weapon and
// card 3 the sensor.
constexpr std::array EquipmentSlots{&Unit::Weapon, &Unit::Armor, &Unit::Core, &Unit::Sensor};

}  // namespace

CORVANE_COMPONENT(UnitDetailsPopup);
CORVANE_COMPONENT(UnitPopupBackgroundHeightSetter);

void UnitPopupBackgroundHeightSetter::Describe(Fields<UnitPopupBackgroundHeightSetter>& f) {
  f("offset", &UnitPopupBackgroundHeightSetter::_offset);
}

float UnitPopupBackgroundHeightSetter::HeightFor(float rootHeight, float offset) {
  // A root shorter than the least height would leave the background's top and bottom off the screen.
  if (rootHeight < LeastBackgroundHeight) return rootHeight;
  // The offset is left free at both ends: a root of 1000 with an offset of 20 gives 960.
  return rootHeight - 2 * offset;
}

void UnitPopupBackgroundHeightSetter::OnEnable() {
  UiComponent::OnEnable();
  // Climbs to the rectangle that has no parent, whose height then stands for the whole interface.
  const engine::RectTransform* root = &GetRect();
  while (const engine::RectTransform* parent = root->ParentRect()) root = parent;
  GetRect().SetHeight(HeightFor(root->Height(), _offset));
}

void UnitDetailsPopup::Describe(Fields<UnitDetailsPopup>& f) {
  f.Base<BasePopup>();
  f("heading", &UnitDetailsPopup::_unitName).Required();
  f("description", &UnitDetailsPopup::_description).Required();
  f("starRating", &UnitDetailsPopup::_starRating).Required();
  f("guard", &UnitDetailsPopup::_guard).Required();
  f("pilot", &UnitDetailsPopup::_pilot).Required();
  f("items", &UnitDetailsPopup::_items);
  f("positions", &UnitDetailsPopup::_positions);
  f("validColor", &UnitDetailsPopup::_validColor);
  f("invalidColor", &UnitDetailsPopup::_invalidColor);
  f("previous", &UnitDetailsPopup::_previous).Required();
  f("next", &UnitDetailsPopup::_next).Required();
  f.Operation("ChangeUnit", &UnitDetailsPopup::ChangeUnit);
}

void UnitDetailsPopup::Show(Signal signal) {
  // Without a unit there is nothing to draw, and `UpdateUnitValues` dereferences `_currentUnit`
  // unchecked.
  if (!signal.Unit) return CloseNow();
  _currentUnit = signal.Unit;
  _currentSquad = signal.Squad;
  // Without a squad of its own, the unit is walked through the player's squad only when it stands in its own place
  // there: a copy, such as the formation's, is shown alone.
  if (const Shared<guards::Squad> squad = _squads->Squad(); !_currentSquad && squad) {
    const auto& units = squad->Units;
    const auto place = static_cast<std::size_t>(_currentUnit->Index);
    // Compares pointers, not contents: a copy with the same `Index` is another object, so
    // `_currentSquad` stays empty and both arrows are hidden. The sign is tested too, as a
    // negative index has no place in the list.
    if (_currentUnit->Index >= 0 && place < units.size() && units[place] == _currentUnit) _currentSquad = squad;
  }
  UpdateUnitValues();
  _signalBus->Fire(StateSignal{true});
}

void UnitDetailsPopup::OnClosed() {
  _signalBus->Fire(StateSignal{false});
}

Shared<Unit> UnitDetailsPopup::Neighbour(int step) const {
  if (!_currentSquad) return {};
  const auto& units = _currentSquad->Units;
  // For the unit at place 2 of 5, a step of 1 gives 3. From the first unit a step of -1 gives -1,
  // and from the last a step of 1 gives 5; both are refused below.
  const auto index = std::ranges::find(units, _currentUnit) - units.begin() + step;
  // The range is tested first, so the element is read only at a valid index. Only a step forward
  // demands a fully equipped unit; a step back does not.
  if (index < 0 || index >= std::ssize(units) || (step > 0 && !units[index]->IsFullyEquipped())) return {};
  return units[index];
}

void UnitDetailsPopup::ChangeUnit(int step) {
  // With no neighbour the current unit stays and is simply drawn again.
  if (const Shared<Unit> unit = Neighbour(step)) _currentUnit = unit;
  UpdateUnitValues();
}

void UnitDetailsPopup::UpdateUnitValues() {
  const Unit& unit = *_currentUnit;
  _previous->SetActive(static_cast<bool>(Neighbour(-1)));
  _next->SetActive(static_cast<bool>(Neighbour(1)));
  // `Index` counts from 0 and the heading from 1, so the unit at index 0 is shown as 1.
  _unitName->SetText(Localize("DetailedUnitPopup/unitName", {{"NAME", std::to_string(unit.Index + 1)}}));
  _starRating->SetText(FormatNumber(unit.StarRating(), "F2", data::LocalizationHelper::CurrentCulture()));
  unit.Guard ? _guard->Show(*unit.Guard) : _guard->ShowEmpty(items::ItemCategory::Guard);
  unit.Pilot ? _pilot->Show(*unit.Pilot) : _pilot->ShowEmpty(items::ItemCategory::Pilot);

  // Stops at the shorter list, so a popup set up with fewer cards than slots does not read past
  // its end.
  for (std::size_t i = 0; i < std::min(_items.size(), EquipmentSlots.size()); ++i) {
    _items[i]->SetItem(
        {.ItemData = unit.*EquipmentSlots[i], .Context = ui::ItemCard::ContextType::FormationView_UnitDetailsPopup});
  }
  ShowSpecialAttacks();
  ShowPositions();
}

void UnitDetailsPopup::ShowSpecialAttacks() {
  std::vector<int> ids;
  // Without a guard the list stays empty and all three attacks get the disabled text. With two
  // ids, the first two are named and only the third gets it.
  if (_currentUnit->Guard) ids = _catalogue->GetItem(*_currentUnit->Guard).CustomAttributes.SpecialAttackIDs;
  const auto nameOf = [&](std::size_t level) {
    return Localize(level < ids.size() ? fmt::format("Battle/Attack/Name/{}", ids[level])
                                       : "DetailedUnitPopup/kelmarAttackDisabled");
  };
  _description->SetText(Localize("DetailedUnitPopup/attacks",
                                 {{"ATTACK_1", nameOf(0)}, {"ATTACK_2", nameOf(1)}, {"ATTACK_3", nameOf(2)}}));
}

void UnitDetailsPopup::ShowPositions() {
  // Clears the marks of the unit shown before, and leaves the whole diagram invalid when the
  // return below is taken for want of a pilot.
  for (const auto& image : _positions) image->SetColor(_invalidColor);
  if (!_currentUnit->Pilot || !_currentUnit->Pilot->Id) return;

  const int pilot = *_currentUnit->Pilot->Id;
  for (const TileInfo& tile : _catalogue->GetPilotPositions({{.PilotID = pilot}}).ValueOr(std::to_string(pilot))) {
    // The images run down one column after another, three to a column: row 1 of column 2 is image
    // 1 + 3 * 2 = 7.
    const int index = tile.Row + DiagramRows * tile.Col;
    const bool isShown = index >= 0 && index < std::ssize(_positions);
    // The range test must come before the access, because a tile's row and column are data that
    // may lie outside the diagram.
    if (tile.IsValid == true && !tile.ObstacleID && isShown) _positions[index]->SetColor(_validColor);
  }
}

}  // namespace corvane::battle
