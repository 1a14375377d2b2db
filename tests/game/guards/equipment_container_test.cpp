/*
 * Checks the item cards of the equipment screen: the list that fills from the inventory, how a
 * card answers taps, fading and tutorial hooks, the six-slot summary of a unit, and the marks of a
 * squad. The list fills over several frames, so tests let frames pass before they read its cards.
 * Selection and fade are reached through static calls on EquipmentCard, so tests that change them
 * end with both cleared. Signals are recorded from the bus as short strings, which lets a test
 * compare their order as well as their content.
 */
#include "game/guards/equipment/equipment_container.h"

#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "equipment_fixture.h"
#include "game/guards/equipment/unit_inventory_panel.h"
#include "game/guards/equipment/unit_selection_panel.h"
#include "game/guards/model/squad.h"
#include "game/items/item_popup_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/widgets/tutorial_popup_trigger.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;
using ui::EquipmentCard;

struct EquipmentContainerTest : test::EquipmentFixture {
  EquipmentContainerTest() {
    // Item 3 is owned at two levels and gives two cards; the two copies of item 9 share one entry
    // and give one card, so the full list has three.
    LoadInventory(R"({
      "basic_items": [{"itemID": 3, "level": 3, "itemCount": 1}, {"itemID": 3, "level": 12, "itemCount": 1},
                      {"itemID": 9, "level": 1, "itemCount": 2}]})");
    // The reload comes after the inventory is in place and before the list is made, so the list is
    // filled from these items.
    Get<IEquipmentController>().Reload();
    List = engine::Instantiate<EquipmentContainer>("guards/equipment/equipment_container", Canvas,
                                                   {.InjectFrom = *container});
  }

  EquipmentCard::Pool& Pool() { return Get<EquipmentCard::Pool>(); }

  /// The items of the list's cards, in their order on screen.
  std::vector<std::pair<int, int>> Shown() const {
    std::vector<Ref<EquipmentCard>> cards = List->ItemCards();
    // The order on screen is the sibling order, so the cards are sorted by it rather than taken in
    // the order the list returns them.
    std::ranges::sort(cards, {}, [](const Ref<EquipmentCard>& card) { return card->Node().SiblingIndex(); });
    std::vector<std::pair<int, int>> shown;
    shown.reserve(cards.size());
    // A card must have an item with an id here; a missing level is written as 0.
    for (const auto& card : cards) shown.emplace_back(*card->ItemData()->Id, card->ItemData()->Level.value_or(0));
    return shown;
  }

  void Load(bool force) {
    List->LoadContainer({.ItemCategory = ItemCategory::Weapon, .SkipCurrentEquippedItem = true, .ForceReload = force});
  }

  /// A pilot, a guard, a weapon of that level and an armour.
  static Shared<Unit> UnitWith(int weaponLevel) {
    // Core and sensor stay unset. Tests rely on this for an empty slot and for a unit that is
    // fitted only in part.
    auto unit = MakeShared<Unit>();
    unit->Pilot = ItemData{.Id = Pilot, .Unlocked = true};
    unit->Guard = ItemData{.Id = Guard, .Unlocked = true};
    unit->Weapon = ItemData{.Id = Weapon, .Level = weaponLevel, .EquipmentId = "w"};
    unit->Armor = ItemData{.Id = Armour, .Level = 1, .EquipmentId = "a"};
    return unit;
  }

  Ref<EquipmentContainer> List;
};

TEST_F(EquipmentContainerTest, ListsFreeItemsByStarsThenLevelAndKeepsItsCardsAcrossReloads) {
  Load(false);
  Frames(8);
  // The fine weapon leads although its level is 1, so stars outrank level; between the two equal
  // weapons, level 12 comes before level 3.
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{FineWeapon, 1}, {Weapon, 12}, {Weapon, 3}}));
  const std::vector<Ref<EquipmentCard>> first = List->ItemCards();

  // The same category again changes nothing, unless forced; a forced reload keeps the cards of unchanged items.
  Load(false);
  EXPECT_FALSE(List->IsFilling());
  Load(true);
  Frames(8);
  // This compares references, not items, so cards rebuilt with the same content would fail.
  EXPECT_EQ(List->ItemCards(), first);
}

TEST_F(EquipmentContainerTest, ACardIsAsTallAsThePanelThatItShows) {
  Load(false);
  Frames(8);
  engine::SceneObject& card = List->ItemCards().front()->Node();
  auto& panelSize = *card.FindDescendant("fullPanelSize")->GetComponent<engine::RectTransform>();
  EXPECT_EQ(card.GetComponent<engine::RectTransform>()->Height(), panelSize.Height());
  // The height changes after the card has been laid out, so a card that copied it only once would
  // keep the old value; one frame is enough to follow.
  panelSize.SetHeight(150);
  Frames(1);
  EXPECT_EQ(card.GetComponent<engine::RectTransform>()->Height(), 150);
}

TEST_F(EquipmentContainerTest, AFillThatStartsWhileAnotherRunsLeavesNoDuplicates) {
  // Each new card waits a frame, so the first fill is still under way when the forced ones start.
  Load(false);
  Frames(1);
  Load(true);
  Load(true);
  Frames(12);
  EXPECT_EQ(Shown(), (std::vector<std::pair<int, int>>{{FineWeapon, 1}, {Weapon, 12}, {Weapon, 3}}));
  // Counting the children of the content object also catches a card left in the scene that the
  // list itself no longer reports.
  EXPECT_EQ(Canvas->FindDescendant("content")->ChildCount(), 3);
}

TEST_F(EquipmentContainerTest, ACardsTutorialHighlightLiftsOnTheHooksGivenAndForgetsThemWhenSwitchedOff) {
  using tutorial::TutorialHooks;
  tutorial.InProgress = true;
  Load(false);
  Frames(8);
  const Ref<EquipmentCard> card = List->ItemCards().front();
  const auto trigger = card->TutorialTrigger().As<tutorial::TutorialPopupTrigger>();
  ASSERT_TRUE(trigger && card->TutorialEquipTrigger());
  // The trigger exists on the card from the start but stays disabled until the highlight is
  // switched on.
  EXPECT_FALSE(trigger->IsEnabled());

  // Frames pass after the hook is fired, so that the trigger has had time to lift or drop before
  // it is checked.
  const auto signal = [&](TutorialHooks hook) {
    bus.Fire(tutorial::TutorialSignal{hook});
    Frames(3);
  };
  card->SetTutorialHighlight(true);
  trigger->ChangeActivation(TutorialHooks::Collection_Highlight_First_Unlockable_Guard);
  trigger->ChangeCompletion(TutorialHooks::Crafting_Panel_Opened);
  EXPECT_TRUE(trigger->IsEnabled());
  signal(TutorialHooks::Collection_Highlight_First_Unlockable_Guard);
  EXPECT_TRUE(trigger->IsLifted());
  // The equip trigger on the same card was given no hooks, so the signal must leave it down.
  EXPECT_FALSE(card->TutorialEquipTrigger().As<tutorial::TutorialPopupTrigger>()->IsLifted());
  signal(TutorialHooks::Crafting_Panel_Opened);
  EXPECT_FALSE(trigger->IsLifted());

  // Switched off, as every card is when the list is filled, it answers its old hook no more.
  card->SetTutorialHighlight(false);
  EXPECT_FALSE(trigger->IsEnabled());
  signal(TutorialHooks::Collection_Highlight_First_Unlockable_Guard);
  EXPECT_FALSE(trigger->IsLifted());
  // Switching the highlight on again without giving hooks must not revive the earlier ones;
  // otherwise a reused card would lift for a step meant for another.
  card->SetTutorialHighlight(true);
  signal(TutorialHooks::Collection_Highlight_First_Unlockable_Guard);
  EXPECT_FALSE(trigger->IsLifted());
}

TEST_F(EquipmentContainerTest, ATapSelectsACardAndASecondOnItAsksForItsUpgrader) {
  std::vector<std::optional<int>> changes;
  // An entry holds the level of the newly selected item, or nothing when the selection is cleared.
  Get<EquipmentCard::SelectedItemHandle>().OnItemCardChanged +=
      {this, [&](const std::optional<ItemData>& item) { changes.push_back(item ? item->Level : std::nullopt); }};
  // Each tap: the item selected, then the upgrader asked for with the card as the one asking.
  std::vector<std::string> fired;
  bus.Subscribe<items::ItemSelectedSignal>({this, [&](const items::ItemSelectedSignal& s) {
                                              fired.push_back(fmt::format("selected {}", *s.ItemData.Level));
                                            }});
  // Kept outside the handler so that the test can compare the asking component with the card
  // itself, not merely with its item.
  Ref<engine::Component> sender;
  bus.Subscribe<items::EquipmentUpgraderSignal>({this, [&](const items::EquipmentUpgraderSignal& s) {
                                                   fired.push_back(
                                                       fmt::format("upgrader {} {}", *s.Item->Level, s.Activate));
                                                   sender = s.Sender;
                                                 }});
  int popups = 0;
  bus.Subscribe<items::ItemInfoPopupSignal>({this, [&] { ++popups; }});

  // Both cards show the same item id, so the level, 3 or 12, is what tells them apart in the
  // records below.
  const Ref<EquipmentCard> low =
      Pool().Spawn(EquipmentCard::CreationParams(ItemData{.Id = Weapon, .Level = 3}, true), Canvas);
  const Ref<EquipmentCard> high =
      Pool().Spawn(EquipmentCard::CreationParams(ItemData{.Id = Weapon, .Level = 12}, true), Canvas);
  EXPECT_EQ(low->CreationDetails().ItemCategory, ItemCategory::Weapon);

  low->OnClickedSetItem();
  low->OnClickedSetItem();
  EXPECT_EQ(sender.Get(), low.Get());
  // The card opens no popup itself: the screen decides what the upgrader's request shows.
  EXPECT_EQ(popups, 0);
  EXPECT_TRUE(low->IsHighlighted());

  // A full card that takes the selection over clears it first.
  high->OnClickedSetItem();
  // Each tap fires a selected signal and then an upgrader signal. The flag is false on the first
  // tap of a card and true on the second, and a tap on the other card starts again at false.
  EXPECT_EQ(fired, (std::vector<std::string>{"selected 3", "upgrader 3 false", "selected 3", "upgrader 3 true",
                                             "selected 12", "upgrader 12 false"}));
  // The second tap on the low card adds nothing here, as the selection did not change. Moving to
  // the high card adds two entries: the clearing, then 12.
  EXPECT_EQ(changes, (std::vector<std::optional<int>>{3, std::nullopt, 12}));
  EXPECT_FALSE(low->IsHighlighted());
  EXPECT_TRUE(high->IsHighlighted());

  // Putting another card away keeps the selection; putting the selected one away clears it.
  Pool().Despawn(low);
  // The low card lost the selection earlier, so its return to the pool must not touch the one held
  // by the high card.
  EXPECT_EQ(EquipmentCard::CurrentSelectedItem()->Level, 12);
  Pool().Despawn(high);
  EXPECT_FALSE(EquipmentCard::HasCardSelected());
}

TEST_F(EquipmentContainerTest, TheFadeDimsEveryCardButTheSelectedOne) {
  const Ref<EquipmentCard> low =
      Pool().Spawn(EquipmentCard::CreationParams(ItemData{.Id = Weapon, .Level = 3}, true), Canvas);
  const Ref<EquipmentCard> high =
      Pool().Spawn(EquipmentCard::CreationParams(ItemData{.Id = Weapon, .Level = 12}, true), Canvas);
  // Selected before the fade starts, since the fade has to know which card to leave bright.
  low->SelectItem();
  EquipmentCard::SetFade(true);
  const auto faded = [](const Ref<EquipmentCard>& card) {
    return card->Node().FindDescendant("fadedOverlay")->ActiveSelf();
  };
  EXPECT_FALSE(faded(low));
  EXPECT_TRUE(faded(high));
  EquipmentCard::SetFade(false);
  EXPECT_FALSE(faded(high));
  // The selection is static and would otherwise carry over into later tests.
  EquipmentCard::DeselectSelectedCard();
}

/// Six slots of empty objects, in the panel's order.
Ref<UnitInventoryPanel> MakeSlots(const Ref<engine::SceneObject>& parent, Container& services) {
  // Builds the panel's attributes and the objects they name side by side. The first part gives
  // background="background0 background1 ... background5" and six objects with those ids. For the
  // last part the attribute is called activeItemLine while the ids stay line0 to line5, which is
  // how tests find the objects.
  std::string lists;
  std::string objects;
  for (const char* part : {"background", "foreground", "parent", "line"}) {
    lists += fmt::format(" {}s=\"", part == std::string_view("line") ? "activeItemLine" : part);
    for (int slot = 0; slot < 6; ++slot) {
      lists += fmt::format("{}{}{}", slot ? " " : "", part, slot);
      objects += fmt::format("<Object id=\"{}{}\" size=\"60\"/>", part, slot);
    }
    lists += "\"";
  }
  return engine::InstantiateText(fmt::format("<Object with=\"UnitInventoryPanel\"{}>{}</Object>", lists, objects),
                                 parent, {.InjectFrom = services})
      ->GetComponent<UnitInventoryPanel>();
}

TEST_F(EquipmentContainerTest, TheUnitSummaryDimsAllSlotsButTheOneInFocus) {
  const Ref<UnitInventoryPanel> slots = MakeSlots(Canvas, *container);
  const auto shown = [&](const char* part) {
    // One character per slot, slot 0 at the left, so "000010" means that only slot 4, the core, is
    // active.
    std::string pattern;
    for (int slot = 0; slot < 6; ++slot)
      pattern += Canvas->FindDescendant(fmt::format("{}{}", part, slot))->ActiveSelf() ? '1' : '0';
    return pattern;
  };
  // Slots in the order pilot, guard, weapon, armour, core, sensor.
  for (const auto& [category, foregrounds, lines] :
       {std::tuple(ItemCategory::Core, "111101", "000010"), std::tuple(ItemCategory::Pilot, "011111", "100000"),
        std::tuple(ItemCategory::Default, "000000", "000000")}) {
    slots->ProcessForeground(category);
    EXPECT_EQ(shown("foreground"), foregrounds);
    EXPECT_EQ(shown("line"), lines);
  }
}

TEST_F(EquipmentContainerTest, TheUnitSummaryReplacesOnlyTheCardOfAChangedSlot) {
  const Ref<UnitInventoryPanel> slots = MakeSlots(Canvas, *container);
  slots->SetAsUnit(UnitWith(1));
  const Ref<EquipmentCard> weapon = slots->CardOf(ItemCategory::Weapon);
  const Ref<EquipmentCard> armour = slots->CardOf(ItemCategory::Armour);
  ASSERT_TRUE(weapon && armour);
  EXPECT_TRUE(weapon->IsSmallCard());
  EXPECT_FALSE(slots->CardOf(ItemCategory::Core));
  // Slot 4 is the core, which the unit lacks, so its background shows; slot 2 holds the weapon,
  // whose card takes the place of the background.
  EXPECT_TRUE(Canvas->FindDescendant("background4")->ActiveSelf());
  EXPECT_FALSE(Canvas->FindDescendant("background2")->ActiveSelf());

  // A card that goes back to the pool loses its marks, so the marks tell which cards were kept.
  weapon->SetTutorialHighlight(true);
  armour->SetTutorialHighlight(true);
  // This is a new unit whose armour is equal to the old one but not the same object, so the armour
  // card is kept only if the panel compares the items and not the units.
  slots->SetAsUnit(UnitWith(2));
  EXPECT_EQ(slots->CardOf(ItemCategory::Weapon)->ItemData()->Level, 2);
  EXPECT_FALSE(slots->CardOf(ItemCategory::Weapon)->HasTutorialHighlight());
  EXPECT_EQ(slots->CardOf(ItemCategory::Armour), armour);
  EXPECT_TRUE(armour->HasTutorialHighlight());
}

TEST_F(EquipmentContainerTest, AnEmptySlotOpensItsCategoryAndTellsWhetherTheUnitHasOtherItems) {
  const Ref<UnitInventoryPanel> slots = MakeSlots(Canvas, *container);
  slots->SetAsUnit(UnitWith(1));
  std::vector<std::string> fired;
  bus.Subscribe<items::ItemCategoryChangeSignal>({this, [&](const items::ItemCategoryChangeSignal& s) {
                                                    fired.push_back(fmt::format("category {}", int(s.ItemCategory)));
                                                  }});
  bus.Subscribe<items::EmptyItemSelectedSignal>(
      {this, [&](const items::EmptyItemSelectedSignal& s) {
         fired.push_back(fmt::format("empty {} {}", int(s.Category), s.UnitHasOtherItems));
       }});
  slots->OnEmptyCoreClicked();
  // The category change has to come before the empty-slot signal. Both carry 5, the value of the
  // core category, and the flag is true because the unit already has items in other slots.
  EXPECT_EQ(fired, (std::vector<std::string>{"category 5", "empty 5 true"}));
}

TEST_F(EquipmentContainerTest, TheSquadMarksFollowHowFarEachUnitIsFitted) {
  std::string marks;
  std::string images;
  std::string underlines;
  for (int position = 0; position < 6; ++position) {
    // The ids m0 to m5 and u0 to u5 are listed in the same order in the panel's attributes, so a
    // position in the panel matches the number in the id.
    marks += fmt::format("<Image id=\"m{0}\"/><Object id=\"u{0}\"/>", position);
    images += fmt::format("{}m{}", position ? " " : "", position);
    underlines += fmt::format("{}u{}", position ? " " : "", position);
  }
  const Ref<UnitSelectionPanel> panel =
      engine::InstantiateText(
          fmt::format(R"(<Object with="UnitSelectionPanel" images="{}" underlines="{}" empty="Interface[unit_empty]"
                          partial="Interface[unit_partial]" full="Interface[unit_full]"
                          emptyCurrent="Interface[unit_empty_current]" partialCurrent="Interface[unit_partial_current]"
                          fullCurrent="Interface[unit_full_current]">{}</Object>)",
                      images, underlines, marks),
          Canvas)
          ->GetComponent<UnitSelectionPanel>();
  const auto squad = MakeShared<Squad>();
  for (int index = 0; index < 4; ++index) {
    // Only the second unit gets items, four of the six; the others have none.
    auto unit = index == 1 ? UnitWith(1) : MakeShared<Unit>();
    unit->Index = index;
    squad->Units.push_back(unit);
  }
  // No position is named here, and the panel then takes position 0 as the current one.
  panel->LoadSquad(squad, std::nullopt);
  std::vector<std::string> pictures;
  pictures.reserve(6);
  for (std::size_t position = 0; position < 6; ++position) pictures.push_back(panel->PictureOf(position).Name);
  // Position 0 is empty and current, so it uses the picture for that pair; position 1 is partly
  // fitted. The squad has four units, and positions 4 and 5, which have none, show the same
  // picture as an empty unit.
  EXPECT_EQ(pictures, (std::vector<std::string>{"unit_empty_current", "unit_partial", "unit_empty", "unit_empty",
                                                "unit_empty", "unit_empty"}));
  EXPECT_TRUE(panel->IsCurrent(0));
  EXPECT_TRUE(Canvas->FindDescendant("u0")->ActiveSelf());
  EXPECT_FALSE(Canvas->FindDescendant("u1")->ActiveSelf());
}

}  // namespace
}  // namespace corvane::guards
