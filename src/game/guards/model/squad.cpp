/*
 * Compares, searches and copies squads, and binds them to their stored keys. The copies to submit
 * and to fight with both start from Clone, which clones the units too, so stripping ids or
 * renumbering leaves the player's own squad untouched. Unit::Index and the position in the list
 * are separate things: GetUnit goes by position, while SignatureUnit tries the index first.
 */
#include "game/guards/model/squad.h"

#include <algorithm>
#include <string_view>

#include "core/fields.h"
#include "core/log.h"

namespace corvane::guards {

namespace {

std::vector<std::string> PlacedIdentities(const Squad& squad) {
  std::vector<std::string> identities;
  for (const auto& unit : squad.Units) {
    // Empty entries, unequipped units and units off the grid do not count, so two squads that
    // differ only in those compare as equal.
    if (unit && !unit->IsNotEquipped() && unit->IsPlaced()) identities.push_back(unit->ToString());
  }
  // Sorting takes the list order out of the comparison; duplicates still count.
  std::ranges::sort(identities);
  return identities;
}

constexpr Logger SquadLog("Squad: ");

Shared<Unit> Refuse(std::string_view warning) {
  SquadLog.Warning("{}", warning);
  return nullptr;
}

}  // namespace

void Squad::Battle::Describe(Fields<Battle>& f) {
  f("units", &Battle::Units);
  f("eventCode", &Battle::EventCode).OmitEmpty();
  f("squadSetup", &Battle::SquadSetup).OmitEmpty();
  f("instanceID", &Battle::InstanceID).OmitEmpty();
  f("signatureUnitIndex", &Battle::SignatureUnitIndex);
  f("isPIBS", &Battle::IsPIBS);
  f("squadName", &Battle::SquadName).OmitEmpty();
}

void Squad::Describe(Fields<Squad>& f) {
  f("index", &Squad::Index);
  f("units", &Squad::Units);
  f("squadName", &Squad::Name).OmitEmpty();
  f("instanceID", &Squad::InstanceId).OmitEmpty();
  f("isPIBS", &Squad::IsPIBS);
}

Shared<Squad> Squad::Battle::ToSquad() const {
  // An unset IsPIBS counts as false, and the event code then serves as the name.
  return Share(Squad{.Units = Units,
                     .Name = IsPIBS.value_or(false) ? SquadName : EventCode,
                     .SignatureUnitIndex = SignatureUnitIndex});
}

Shared<Unit> Squad::GetUnit(const Shared<Squad>& squad, int unitIndex) {
  if (!squad) return Refuse("Get unit on a null squad.");
  if (unitIndex < 0) return Refuse("Get unit on a squad but index was negative.");
  if (squad->Units.empty()) return Refuse("Get unit on an empty squad.");
  // std::ssize is signed, so the comparison with an int involves no conversion to unsigned.
  if (unitIndex >= std::ssize(squad->Units)) return Refuse("Get unit on a squad but index too large.");
  return squad->Units[static_cast<std::size_t>(unitIndex)];
}

bool Squad::CompareBattleSquad(const Squad& left, const Squad& right) {
  return PlacedIdentities(left) == PlacedIdentities(right);
}

Shared<Unit> Squad::SignatureUnit() const {
  const int index = SignatureUnitIndex.value_or(0);
  // Every entry must be non-null from here on, since the search reads its Index.
  auto unit = std::ranges::find(Units, index, [](const auto& member) { return member->Index; });
  if (unit != Units.end()) return *unit;
  // No unit carries the index, so it is taken as a list position: 2 gives the third unit. Only an
  // index outside the list gets as far as the search for a fully equipped unit.
  if (index >= 0 && index < std::ssize(Units)) return Units[static_cast<std::size_t>(index)];
  unit = std::ranges::find_if(Units, [](const auto& member) { return member->IsFullyEquipped(); });
  return unit == Units.end() ? nullptr : *unit;
}

bool Squad::HasTempEquipmentIds() const {
  // An empty slot is not temporary.
  const auto isTemporary = [](const Unit::Slot& item) { return item && item->EquipmentId.starts_with("temp"); };
  return std::ranges::any_of(Units, [&](const auto& unit) {
    return isTemporary(unit->Weapon) || isTemporary(unit->Armor) || isTemporary(unit->Core) ||
           isTemporary(unit->Sensor);
  });
}

Shared<Squad> Squad::Clone() const {
  // InstanceId and IsPIBS are left out, so a caller that needs them must copy them itself, as
  // GetTemplateSquad does with the first.
  const auto clone = Share(Squad{.Index = Index, .Name = Name, .SignatureUnitIndex = SignatureUnitIndex});
  for (const auto& unit : Units) clone->Units.push_back(unit->Clone());
  return clone;
}

Shared<Squad> Squad::GetTemplateSquad() const {
  const Shared<Squad> copy = Clone();
  copy->InstanceId = InstanceId;
  // Has to come before the renumbering, so that the new indices have no gaps: of units 0, 1 and 2
  // with 1 locked, the last becomes 1.
  std::erase_if(copy->Units, [](const auto& unit) { return !unit->HasUnlockedGuard(); });

  int signature = SignatureUnitIndex.value_or(0);
  int nextIndex = 0;
  for (const auto& unit : copy->Units) {
    unit->SpecialAttackIDs.clear();
    unit->ClearEquipmentIds();
    if (unit->Index == signature) signature = nextIndex;
    unit->Index = nextIndex++;
  }
  copy->SignatureUnitIndex = signature;
  return copy;
}

Shared<Squad> Squad::GetBattleSquad() const {
  const Shared<Squad> copy = Clone();
  // The signature unit may be dropped here while its index stays. With index 4 and three units
  // left, none of them numbered 4, SignatureUnit falls back to the first.
  std::erase_if(copy->Units, [](const auto& unit) { return !unit->IsPlaced() || !unit->IsFullyEquipped(); });
  for (const auto& unit : copy->Units) unit->SpecialAttackIDs.clear();
  return copy;
}

}  // namespace corvane::guards
