#include "game/guards/screen/guard_view_buttons.h"

#include "equipment_fixture.h"
#include "game/guards/model/squad.h"

namespace corvane::guards {
namespace {

struct AutoEquipButtonTest : test::EquipmentFixture {
  AutoEquipButtonTest() {
    Get<IEquipmentController>();
    const auto character = MakeShared<backend::CharacterData>();
    character->InventoryData = FromJsonText<items::InventoryData>(R"({
      "basic_items": [{"itemID": 3, "level": 1, "itemCount": 1}, {"itemID": 4, "level": 1, "itemCount": 1},
                      {"itemID": 5, "level": 1, "itemCount": 1}, {"itemID": 6, "level": 1, "itemCount": 1}],
      "unique_items": [{"itemID": 2, "itemCount": 1, "unlocked": true},
                       {"itemID": 1, "itemCount": 1, "unlocked": true}]})");
    bus.Fire(character);
    Get<ISquadController>().Squad()->SignatureUnitIndex = 0;
    Button = engine::InstantiateText(R"(
      <TextButton id="autoEquip" size="264 56" icon="swap-horizontal" term="Interface/Equipment/AutoEquip"
                  with="GuardViewAutoEquipButton" caption="autoEquip.label" glyph="autoEquip.icon"
                  textSizer="autoEquip" TextSizer.label="autoEquip.label" smallSize="60 56" nextStepStyle="action"
                  autoEquipStyle="accent" unequipStyle="plain"/>)",
                                     Canvas, {.InjectFrom = *container})
                 ->GetComponent<GuardViewAutoEquipButton>();
  }

  const Unit& Signature() { return *Get<ISquadController>().Squad()->SignatureUnit(); }

  Ref<GuardViewAutoEquipButton> Button;
};

// A second press while the squad is being stored would strip the unit that the first one has just fitted.
TEST_F(AutoEquipButtonTest, ASecondPressWhileTheFirstStoresTheSquadIsIgnored) {
  ASSERT_FALSE(Signature().IsFullyEquipped());
  Button->OnAutoEquipButtonClick();
  Button->OnAutoEquipButtonClick();
  Frames();
  EXPECT_TRUE(Signature().IsFullyEquipped());
  EXPECT_EQ(backend->Requests.size(), 1u);
  EXPECT_TRUE(Button->IsDoingAutoEquip());

  AnswerLast(R"({})");
  EXPECT_FALSE(Button->IsDoingAutoEquip());
}

}  // namespace
}  // namespace corvane::guards
