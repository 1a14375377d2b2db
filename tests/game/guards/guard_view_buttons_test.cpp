#include "game/guards/screen/guard_view_buttons.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "equipment_fixture.h"
#include "game/app/view_signals.h"
#include "game/guards/model/squad.h"
#include "game/items/model/item_collections.h"
#include "game/items/model/item_view_on_load_params.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

struct AutoEquipButtonTest : test::EquipmentFixture {
  AutoEquipButtonTest() {
    Get<IEquipmentController>();
    LoadInventory(R"({
      "basic_items": [{"itemID": 3, "level": 1, "itemCount": 1}, {"itemID": 4, "level": 1, "itemCount": 1},
                      {"itemID": 5, "level": 1, "itemCount": 1}, {"itemID": 6, "level": 1, "itemCount": 1}],
      "unique_items": [{"itemID": 2, "itemCount": 1, "unlocked": true},
                       {"itemID": 1, "itemCount": 1, "unlocked": true}]})");
    Get<ISquadController>().Squad()->SignatureUnitIndex = 0;
    Button = engine::InstantiateText(R"(
      <TextButton id="autoEquip" size="264 56" icon="swap-horizontal" term="Interface/Equipment/AutoEquip"
                  with="GuardViewAutoEquipButton" caption="autoEquip.label" glyph="autoEquip.icon"
                  textSizer="autoEquip" TextSizer.label="autoEquip.label" smallSize="60 56" nextStepStyle="action"
                  autoEquipStyle="accent" unequipStyle="plain"/>)",
                                     Canvas, {.InjectFrom = *container})
                 ->GetComponent<GuardViewAutoEquipButton>();
  }

  engine::RectTransform& Rect() { return static_cast<engine::RectTransform&>(Button->GetTransform()); }
  const Unit& Signature() { return *Get<ISquadController>().Squad()->SignatureUnit(); }

  Ref<GuardViewAutoEquipButton> Button;
};

// The button toggles: a second press strips what the first fitted, while the first press's store still goes out.
TEST_F(AutoEquipButtonTest, ASecondPressStripsWhatTheFirstFitted) {
  ASSERT_FALSE(Signature().IsFullyEquipped());
  Button->OnAutoEquipButtonClick();
  EXPECT_TRUE(Signature().IsFullyEquipped());
  EXPECT_FALSE(Button->IsDoingAutoEquip());
  Button->OnAutoEquipButtonClick();
  Frames();
  EXPECT_FALSE(Signature().IsFullyEquipped());
  EXPECT_TRUE(Signature().Guard);
  EXPECT_EQ(backend->Requests.size(), 1u);
  AnswerLast(R"({})");
  EXPECT_FALSE(Signature().IsFullyEquipped());
}

// While the where-to-find panel opens the caption fades into the icon as the button narrows, and back when it closes,
// the caption only once the button has its width again.
TEST_F(AutoEquipButtonTest, TheCaptionAndIconCrossFadeAsTheButtonShrinksAndGrows) {
  Frames();
  auto& caption = *Button->Node().Find("label");
  auto& icon = *Button->Node().Find("icon");
  const auto alpha = [](engine::SceneObject& object) { return object.GetComponent<engine::CanvasGroup>()->Alpha(); };
  const glm::vec2 wide = Rect().Size();

  Button->SetCompact(true, 0.1f);
  EXPECT_TRUE(caption.ActiveSelf() && icon.ActiveSelf());
  EXPECT_FLOAT_EQ(alpha(caption), 1);
  EXPECT_FLOAT_EQ(alpha(icon), 0);
  Frames(2);
  EXPECT_GT(alpha(caption), 0);
  EXPECT_LT(alpha(caption), 1);
  EXPECT_GT(alpha(icon), 0);
  Frames(3);
  EXPECT_FALSE(caption.ActiveSelf());
  EXPECT_FLOAT_EQ(alpha(icon), 1);
  EXPECT_EQ(Rect().Size(), glm::vec2(60, 56));

  Button->SetCompact(false, 0.1f);
  Frames(2);
  EXPECT_LT(alpha(icon), 1);
  EXPECT_FALSE(caption.ActiveSelf());
  Frames(3);
  EXPECT_TRUE(caption.ActiveSelf());
  EXPECT_LT(alpha(caption), 1);
  Frames(5);
  EXPECT_FLOAT_EQ(alpha(caption), 1);
  EXPECT_FALSE(icon.ActiveSelf());
  EXPECT_EQ(Rect().Size(), wide);
}

// A slot shows its item only once the icon has come, and until then keeps its former look; a later showing wins.
TEST_F(AutoEquipButtonTest, ASlotShowsItsItemOnceItsIconHasLoaded) {
  sync.Put<items::GameItemsCollection>(R"([
    {"itemID": 3, "categoryID": 3, "starRating": 3, "iconID": "energy_battle"},
    {"itemID": 9, "categoryID": 3, "starRating": 4, "iconID": "energy_arena"}])");
  const auto slot = engine::InstantiateText(R"(<Include template="guards/_slot" category="Weapon"/>)", Canvas,
                                            {.InjectFrom = *container})
                        ->GetComponentInChildren<GuardItemButton>();
  Frames();
  const auto& emptyState = *slot->Node().Find("emptyState");
  Unit unit;
  slot->Initialize(unit);
  EXPECT_TRUE(emptyState.ActiveSelf());

  unit.Weapon = items::ItemData{.Id = Weapon, .Level = 1};
  slot->Initialize(unit);
  EXPECT_TRUE(emptyState.ActiveSelf());
  Frames(10);
  EXPECT_FALSE(emptyState.ActiveSelf());

  // An empty slot shown while the icon of the item before still loads stays empty.
  unit.Weapon = items::ItemData{.Id = FineWeapon, .Level = 1};
  slot->Initialize(unit);
  unit.Weapon.reset();
  slot->Initialize(unit);
  Frames(10);
  EXPECT_TRUE(emptyState.ActiveSelf());
}

// A slot button opens the item screen on its slot, with the item there or none; before the guard screen has shown a
// unit it logs that and opens nothing.
TEST_F(AutoEquipButtonTest, ASlotButtonOpensItsSlotOnceTheScreenHasShownAUnit) {
  const auto slot = engine::InstantiateText(R"(<Include template="guards/_slot" category="Weapon"/>)", Canvas,
                                            {.InjectFrom = *container})
                        ->GetComponent<GuardItemButton>();
  std::vector<items::ItemViewOnLoadParams> opened;
  bus.Subscribe<app::ChangeViewSignal>({this, [&](const app::ChangeViewSignal& signal) {
                                          opened.push_back(std::any_cast<items::ItemViewOnLoadParams>(signal.Data));
                                        }});
  const test::LogCapture log;
  slot->OnClick();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(log.Texts(LogType::Error),
            std::vector<std::string>{"GuardItemButton: GuardItemButton.OnClick: GuardView is null!"});

  slot->Initialize(Signature());
  slot->OnClick();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].ItemCategory, items::ItemCategory::Weapon);
  EXPECT_FALSE(opened[0].Item);
}

}  // namespace
}  // namespace corvane::guards
