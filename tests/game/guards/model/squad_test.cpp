/*
 * Covers the squad and unit models without a controller or backend: their JSON form, the equipped
 * state, the copies made as template and for battle, comparison and checked look-ups. MakeUnit and
 * MakeSquad build complete, unplaced units that a test then strips or places to reach its case.
 * Units are held by shared pointer, so one can be changed through a const Squad, and a copy has to
 * clone its units to be independent of the source.
 */
#include "game/guards/model/squad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;

/// Fully equipped, with an unlocked guard, and not placed.
Shared<Unit> MakeUnit(int index) {
  const auto unit = Share(Unit{.Index = index, .SpecialAttackIDs = {1}});
  for (int category = 1; category <= 6; ++category) {
    // IDs encode their origin as 10 × index + category, so 33 is the weapon (category 3) of unit
    // 3.
    const ItemData item{.Id = 10 * index + category, .Level = 1, .Unlocked = true, .EquipmentId = "e"};
    unit->SetItemByCategory(static_cast<ItemCategory>(category), item);
  }
  return unit;
}

Squad MakeSquad(int size) {
  Squad squad{.Name = "A", .InstanceId = "eu"};
  for (int index = 0; index < size; ++index) squad.Units.push_back(MakeUnit(index));
  return squad;
}

TEST(Unit, ReadsAndWritesItsWireForm) {
  const std::string text =
      R"({"unitIndex":1,"guardID":{"itemID":12},"pilotID":{"itemID":7},"weaponID":{"itemID":40,"level":3},)"
      R"("armourID":{"equipmentID":"e"},"locationData":{"0":{"row":1,"col":2}}})";
  const auto unit = FromJsonText<Unit>(text);
  EXPECT_EQ(ToJsonText(unit), text);
  // The position prints the column before the row, and the armour shows -1 for the ID and level it
  // was not given.
  EXPECT_EQ(unit.ToString(), "_P(7)_G(12)_W(40,3)_A(-1,-1)_pos(2,1)");
  EXPECT_EQ(unit[ItemCategory::Armour]->EquipmentId, "e");
  EXPECT_FALSE(unit[ItemCategory::Shard]);
}

TEST(Unit, EquippedStateAndRating) {
  const auto unit = MakeUnit(0);
  unit->Guard->GameItemData.StarRating = 3;
  EXPECT_EQ(unit->GetEquippedState(), Unit::EquippedState::FullyEquipped);
  // With every slot filled, a locked guard makes the state NotEquipped; once the core is gone the
  // answer is PartiallyEquipped, although the guard is still locked.
  unit->Guard->Unlocked = false;
  EXPECT_EQ(unit->GetEquippedState(), Unit::EquippedState::NotEquipped);
  unit->Core.reset();
  EXPECT_EQ(unit->GetEquippedState(), Unit::EquippedState::PartiallyEquipped);
  // Three stars spread over six slots give 0.5; the empty core slot still counts in the divisor.
  EXPECT_EQ(unit->StarRating(), 0.5f);
}

TEST(Squad, TemplateCopyRenumbersUnlockedGuards) {
  Squad squad = MakeSquad(4);
  // Unit 1 drops out, so units 0, 2 and 3 become 0, 1 and 2, and the signature index moves from 3
  // to 2 with its unit.
  squad.Units[1]->Guard->Unlocked = false;
  squad.SignatureUnitIndex = 3;

  const auto copy = squad.GetTemplateSquad();
  ASSERT_EQ(copy->Units.size(), 3u);
  EXPECT_EQ(copy->SignatureUnitIndex, 2);
  EXPECT_EQ(copy->InstanceId, "eu");
  // The template names an item by ID and level and leaves its fitting out, while the source keeps
  // both index and EquipmentId.
  EXPECT_EQ(ToJsonText(copy->SignatureUnit()->Weapon), R"({"itemID":33,"level":1})");
  EXPECT_TRUE(copy->Units[0]->SpecialAttackIDs.empty());
  EXPECT_EQ(squad.Units[3]->Index, 3);
  EXPECT_EQ(squad.Units[3]->Weapon->EquipmentId, "e");
}

TEST(Squad, BattleCopyHoldsPlacedCompleteUnits) {
  const Squad squad = MakeSquad(3);
  // Unit 0 is complete but unplaced and unit 1 placed but without a sensor, so unit 2 alone
  // qualifies. It keeps its index and fittings, unlike in the template copy.
  squad.Units[1]->Locations[0] = {0, 0};
  squad.Units[1]->Sensor.reset();
  squad.Units[2]->Locations[0] = {1, 1};

  const auto copy = squad.GetBattleSquad();
  ASSERT_EQ(copy->Units.size(), 1u);
  EXPECT_EQ(copy->Units[0]->Index, 2);
  EXPECT_EQ(copy->Units[0]->Weapon->EquipmentId, "e");
}

TEST(Squad, ComparisonIgnoresOrderAndEquipmentIds) {
  const Squad squad = MakeSquad(3);
  squad.Units[0]->Locations[0] = {0, 0};
  squad.Units[1]->Locations[0] = {0, 1};
  const auto other = squad.Clone();
  std::swap(other->Units[0], other->Units[1]);
  other->Units[0]->Weapon->EquipmentId = "temp_1";
  // Unit 2 is not placed, so its level does not count. After the swap, position 0 holds the clone
  // of unit 1, which is placed, and there a changed level does make a difference.
  other->Units[2]->Weapon->Level = 9;
  EXPECT_TRUE(Squad::CompareBattleSquad(squad, *other));
  EXPECT_TRUE(other->HasTempEquipmentIds());
  EXPECT_FALSE(squad.HasTempEquipmentIds());

  other->Units[0]->Weapon->Level = 2;
  EXPECT_FALSE(Squad::CompareBattleSquad(squad, *other));
}

TEST(Squad, LookUpsCheckTheirIndices) {
  const test::LogCapture log;
  const auto squad = Share(MakeSquad(3));
  // Without its core unit 0 is incomplete, so a signature index out of range falls back to unit 1,
  // the first complete one.
  squad->Units[0]->Core.reset();
  for (const int index : {-1, 3}) {
    squad->SignatureUnitIndex = index;
    EXPECT_EQ(squad->SignatureUnit(), squad->Units[1]);
    EXPECT_FALSE(Squad::GetUnit(squad, index));
  }
  EXPECT_EQ(Squad::GetUnit(squad, 2), squad->Units[2]);
  EXPECT_FALSE(Squad::GetUnit(Share(Squad{}), 0));
  EXPECT_FALSE(Squad::GetUnit(nullptr, 0));
  EXPECT_THAT(log.Texts(LogType::Warning),
              testing::ElementsAre("Squad: Get unit on a squad but index was negative.",
                                   "Squad: Get unit on a squad but index too large.",
                                   "Squad: Get unit on an empty squad.", "Squad: Get unit on a null squad."));
}

TEST(Unit, RefusesTheDefaultCategoryAloud) {
  const test::LogCapture log;
  Unit unit;
  unit.SetItemByCategory(ItemCategory::Default, ItemData{.Id = 5, .EquipmentId = "e"});
  unit.SetItemByCategory(ItemCategory::Shard, ItemData{.Id = 6});
  // The default item was discarded, and the shard, which raises no error, does not count as
  // equipment.
  EXPECT_TRUE(unit.IsNotEquipped());
  EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre("Unit: default isn't valid. Item Id:5 Eq:e"));
}

TEST(Squad, BattleFormIsNamedByWhoKeepsIt) {
  auto form =
      FromJsonText<Squad::Battle>(R"({"units":[{}],"eventCode":"LB","squadName":"Raiders","signatureUnitIndex":1})");
  // The name comes from eventCode until IsPIBS is set, then from squadName; the units are handed
  // over by pointer, not cloned.
  EXPECT_EQ(form.ToSquad()->Name, "LB");
  form.IsPIBS = true;
  EXPECT_EQ(form.ToSquad()->Name, "Raiders");
  EXPECT_EQ(form.ToSquad()->Units, form.Units);
  EXPECT_EQ(form.ToSquad()->SignatureUnitIndex, 1);
}

}  // namespace
}  // namespace corvane::guards
