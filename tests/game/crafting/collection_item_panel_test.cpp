#include "game/crafting/collection/collection_item_panel.h"

#include "../guards/equipment_fixture.h"
#include "engine/ui/rect_transform.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/ui/animation/ui_animation_sequencer.h"

namespace corvane::crafting {
namespace {

/// Eleven guards or pilots of the asked category, none of them at its last step but the second.
struct ElevenEntries final : Object, IItemCollectionService {
  Entries GenerateCollectionItemData(items::ItemCategory category, bool force) override {
    Asked.emplace_back(category, force);
    Entries entries;
    for (int id = 21; id <= 31; ++id) {
      items::ItemData item{.Id = id, .Unlocked = false};
      item.GameItemData.CategoryID = static_cast<int>(category);
      entries.emplace_back(item, id == 22, std::vector<Shared<Costs>>{}, std::vector<items::ItemData>{},
                           backend::GSBalance{});
    }
    return entries;
  }
  std::vector<std::pair<items::ItemCategory, bool>> Asked;
};

struct CollectionItemPanelTest : test::EquipmentFixture {
  CollectionItemPanelTest() {
    engine::BindTemplatePool<ui::ItemCard::Pool>(*container, "items/item_card", Canvas);
    container->Unbind<IItemCollectionService>();
    container->Bind<ElevenEntries>().As<ElevenEntries, IItemCollectionService>();
  }

  Ref<CollectionItemPanel> Make(std::string_view type) {
    const auto panel =
        engine::InstantiateText(fmt::format(R"(<Include template="collection/collection_item_panel" size="1280 600"
                              CollectionItemPanel.typeOfPanel="{}"/>)",
                                            type),
                                Canvas, {.InjectFrom = *container});
    return panel->GetComponentInChildren<CollectionItemPanel>(engine::Inactive::Include);
  }

  static glm::vec2 At(const Ref<ui::ItemCard>& card) {
    return engine::RectTransform::Of(&card->Node())->AnchoredPosition();
  }
};

// The tiles fill nine columns, row under row, and the grid grows to hold the last row, so that it can be scrolled to.
TEST_F(CollectionItemPanelTest, ThePilotsFillTheGridRowByRowAndTheGridHoldsTheLastRow) {
  const auto panel = Make("Pilot");
  panel->LoadCollection();
  EXPECT_TRUE(panel->ItemCards().empty()) << "a hidden panel loads nothing";

  panel->Show();
  panel->LoadCollection();
  Frames(1);
  ASSERT_EQ(panel->ItemCards().size(), 11u);
  EXPECT_THAT(Get<ElevenEntries>().Asked, testing::ElementsAre(std::pair(items::ItemCategory::Pilot, false)));
  const auto& cards = panel->ItemCards();
  const float tile = engine::RectTransform::Of(&cards[0]->Node())->Width();
  EXPECT_EQ(tile, engine::RectTransform::Of(&cards[0]->Node())->Height());
  EXPECT_EQ(At(cards[0]), glm::vec2(0, -16));
  EXPECT_EQ(At(cards[1]), glm::vec2(tile + 14, -16));
  EXPECT_EQ(At(cards[8]).y, -16);
  EXPECT_EQ(At(cards[9]), glm::vec2(0, -16 - tile - 16));
  EXPECT_EQ(At(cards[10]).x, tile + 14);
  const auto& grid = *engine::RectTransform::Of(cards[0]->Node().GetParent());
  // The gap of a row follows the last one too, before the end buffer.
  EXPECT_EQ(grid.Height(), 16 + 2 * (tile + 16) + 16 + 8);
  for (const auto& card : cards) {
    EXPECT_TRUE(card->IsTiled());
    EXPECT_EQ(card->Context(), ui::ItemCard::ContextType::CollectionPanel);
  }

  // Hiding puts the cards back and leaves nothing for a later load to find.
  panel->Hide();
  EXPECT_TRUE(panel->ItemCards().empty());
  EXPECT_FALSE(panel->Node().ActiveSelf());
}

// On a guard panel the tutorial's highlight goes to the last guard that can be unlocked; a pilot panel marks none.
TEST_F(CollectionItemPanelTest, AGuardPanelHighlightsTheLastGuardThatCanBeUnlocked) {
  for (const auto& [type, highlighted] : {std::pair("Guard", 31), {"Pilot", 0}}) {
    const auto panel = Make(type);
    panel->Show();
    panel->LoadCollection();
    const auto& chosen = panel->FirstUnlockableGuardCard();
    EXPECT_EQ(chosen ? *chosen->Item()->Id : 0, highlighted) << type;
    panel->BuildAnimationSequencer();
    ASSERT_EQ(panel->Sequencer()->UIAnimationGroups.size(), 11u);
    EXPECT_EQ(panel->Sequencer()->UIAnimationGroups.front(), panel->ItemCards().back()->ShowAnimationGroup());
    panel->Hide();
  }
}

}  // namespace
}  // namespace corvane::crafting
