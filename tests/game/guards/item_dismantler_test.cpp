/*
 * Checks the dismantling tab from the outside: a test builds it from its prefab, hands it an item
 * with SetItem and reads the hold button, slider and cost panel found under the canvas by name.
 * SetItem refreshes those controls, so one tab can be led through several items in a row. The
 * service behind the tab is decided by what is bound before the prefab is instantiated: the real
 * one for the first three tests, a refusing double for the last.
 */
#include "game/guards/equipment/item_dismantler.h"

#include "engine/ui/slider.h"
#include "equipment_fixture.h"
#include "game/crafting/dismantling_service.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/model/data_collections.h"
#include "game/ui/controls/hold_to_confirm.h"
#include "game/ui/molecules/outcome_panel.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::guards {
namespace {

/// Turns every dismantle down with one error.
struct RefusingDismantling final : Object, crafting::IDismantlingService {
  explicit RefusingDismantling(std::string code) : code(std::move(code)) {}
  // Keeps the request and answers with an Async that is already completed, so no backend has to be
  // driven. The code is copied into the error, which lets the same double refuse repeatedly.
  Async<Refusal> Dismantle(std::vector<items::ItemData> stacks) override {
    asked.push_back(std::move(stacks));
    return Async<Refusal>::Completed(backend::GSError{.Code = code});
  }
  // An empty preview is enough, as the refusal test looks at no costs or rewards.
  crafting::ResultsPreviewCalculation CalculateRewards(const std::vector<items::ItemData>&) const override {
    return {};
  }
  std::string code;
  std::vector<std::vector<items::ItemData>> asked;
};

// Binds the real service for the tests that use it. RefusedDismantleTest goes without this
// binding, so that it can bind its own double to the same interface.
struct ItemDismantlerTest : test::EquipmentFixture {
  ItemDismantlerTest() { container->Bind<crafting::DismantlingService>().As<crafting::IDismantlingService>(); }
};

using RefusedDismantleTest = test::EquipmentFixture;

TEST_F(ItemDismantlerTest, TheButtonIsHeldHalfASecondAndHalfASecondMoreForEachStar) {
  const Ref<ItemDismantler> dismantler =
      engine::Instantiate<ItemDismantler>("guards/equipment/dismantler", Canvas, {.InjectFrom = *container});
  const ui::HoldToConfirm& button = *Canvas->FindDescendant("dismantle")->GetComponent<ui::HoldToConfirm>();
  // The expected times follow 0.5 + 0.5 × stars: three stars give 0.5 + 1.5 = 2 seconds, four give
  // 2.5, and 1 second answers to a single star.
  for (const auto& [id, seconds] :
       {std::pair{Armour, 1.f}, std::pair{Weapon, 2.f}, std::pair{FineWeapon, 2.5f}, std::pair{Oddity, 1.f}}) {
    SCOPED_TRACE(id);
    dismantler->SetItem(Catalogue().Complete(items::ItemData{.Id = id, .Level = 1, .Count = 1}));
    EXPECT_FLOAT_EQ(button.ConfirmTime, seconds);
  }
}

TEST_F(ItemDismantlerTest, TheAmountIsChosenForAFreeStackAndNeverForAFittedPiece) {
  const Ref<ItemDismantler> dismantler =
      engine::Instantiate<ItemDismantler>("guards/equipment/dismantler", Canvas, {.InjectFrom = *container});
  const engine::Slider& slider = *Canvas->FindDescendant("slider")->GetComponent<engine::Slider>();
  // The two items differ in EquipmentId alone. With "fitted-1" the slider is locked, and in both
  // cases the count is one piece.
  for (const auto& [equipmentId, chosen] : {std::pair{"", true}, std::pair{"fitted-1", false}}) {
    SCOPED_TRACE(equipmentId);
    dismantler->SetItem(
        Catalogue().Complete(items::ItemData{.Id = Weapon, .Level = 1, .Count = 1, .EquipmentId = equipmentId}));
    EXPECT_EQ(slider.IsInteractable(), chosen);
    EXPECT_EQ(dismantler->Count(), 1);
  }
}

// The levelling record would promise credits for the piece; dismantling takes the rule's price instead, and the tab
// shows that price and what the dismantle yields.
TEST_F(ItemDismantlerTest, TheTabShowsWhatTheDismantleTakesAndYieldsNotALevellingEstimate) {
  // The rule is keyed by category 3 and three stars, those of the weapon, and costs 30 credits.
  // The levelling record starts from 40, so a panel fed from it would not show 30.
  sync.Put<data::DismantleDetailsCache>(
      R"([{"dismantleID": 1, "categoryID": 3, "starRating": 3, "dropID": 0, "creditCost": 30}])");
  sync.Put<crafting::ItemLevelDetailsCache>(
      R"([{"itemID": 3, "baseCost": {"credits": 40}, "baseCostIncrease": 0.25}])");
  const Ref<ItemDismantler> dismantler =
      engine::Instantiate<ItemDismantler>("guards/equipment/dismantler", Canvas, {.InjectFrom = *container});
  const ui::OutcomePanel& outcome = *Canvas->FindDescendant("outcome")->GetComponent<ui::OutcomePanel>();
  // Level 1 and level 5 must show the same 30, as the level has no part in the dismantling price.
  for (const int level : {1, 5}) {
    SCOPED_TRACE(level);
    dismantler->SetItem(Catalogue().Complete(items::ItemData{.Id = Weapon, .Level = level, .Count = 1}));
    EXPECT_EQ(outcome.GetCostData().CurrencyCosts[items::Currencies::Credits], 30);
  }
}

// The tab shows the backend's own error with one Ok button, and stays on the item.
TEST_F(RefusedDismantleTest, ARefusedDismantleShowsTheBackendsErrorAndKeepsTheTab) {
  RefusingDismantling refusing("unheard-of");
  // Bound before the tab is built, so that the tab is injected with this very instance, whose
  // asked list the test reads at the end.
  container->BindInstance<RefusingDismantling>(refusing).As<crafting::IDismantlingService>();
  const Ref<ItemDismantler> dismantler =
      engine::Instantiate<ItemDismantler>("guards/equipment/dismantler", Canvas, {.InjectFrom = *container});
  std::vector<ui::NoticePopupSignal> notices;
  bus.Subscribe<ui::NoticePopupSignal>({this, [&](const ui::NoticePopupSignal& notice) { notices.push_back(notice); }});
  dismantler->SetItem(Catalogue().Complete(items::ItemData{.Id = Weapon, .Level = 1, .Count = 1}));
  dismantler->Dismantle();
  Frames(3);

  ASSERT_EQ(notices.size(), 1u);
  // The bare error code serves as the message here, while the full error travels beside it in the
  // signal.
  EXPECT_EQ(notices[0].Message, "unheard-of");
  EXPECT_EQ(notices[0].Error, (backend::GSError{.Code = "unheard-of"}));
  EXPECT_TRUE(notices[0].IsError);
  ASSERT_TRUE(notices[0].ButtonCenterData);
  EXPECT_EQ(notices[0].ButtonCenterData->LocalizedTextIdentifier, ui::ButtonTextId::Ok);
  // One request went out and was not repeated, and the count of 1 shows that the tab still holds
  // its item.
  EXPECT_EQ(refusing.asked.size(), 1u);
  EXPECT_EQ(dismantler->Count(), 1);
}

}  // namespace
}  // namespace corvane::guards
