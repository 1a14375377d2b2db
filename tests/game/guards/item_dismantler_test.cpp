#include "game/guards/equipment/item_dismantler.h"

#include "equipment_fixture.h"
#include "game/crafting/dismantling_service.h"
#include "game/ui/controls/hold_to_confirm.h"

namespace corvane::guards {
namespace {

struct ItemDismantlerTest : test::EquipmentFixture {
  ItemDismantlerTest() { container->Bind<crafting::DismantlingService>(); }
};

TEST_F(ItemDismantlerTest, TheButtonIsHeldHalfASecondAndHalfASecondMoreForEachStar) {
  const Ref<ItemDismantler> dismantler =
      engine::Instantiate<ItemDismantler>("guards/equipment/dismantler", Canvas, {.InjectFrom = *container});
  const ui::HoldToConfirm& button = *Canvas->FindDescendant("dismantle")->GetComponent<ui::HoldToConfirm>();
  for (const auto& [id, seconds] :
       {std::pair{Armour, 1.f}, std::pair{Weapon, 2.f}, std::pair{FineWeapon, 2.5f}, std::pair{Oddity, 1.f}}) {
    SCOPED_TRACE(id);
    dismantler->SetItem(Catalogue().Complete(items::ItemData{.Id = id, .Level = 1, .Count = 1}));
    EXPECT_FLOAT_EQ(button.ConfirmTime, seconds);
  }
}

}  // namespace
}  // namespace corvane::guards
