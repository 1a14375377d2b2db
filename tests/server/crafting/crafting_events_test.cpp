/*
 * Checks levelling, upgrading, unlocking, crafting and dismantling of items by sending the
 * client's events to a test backend and reading the results back. Held and FirstUnit ask the
 * backend anew on each call, so a test compares the inventory or the first squad's unit before and
 * after a request. Changes are mostly measured as differences, because the rich player starts with
 * a stock of items. The last test sends a table of bad requests and expects the player's state to
 * be the same afterwards.
 */
#include <gtest/gtest.h>

#include "support/test_backend.h"

namespace corvane::server {
namespace {

class CraftingEventsTest : public testing::Test {
 protected:
  // Looks through both lists for a stack of this item at this level and gives 0 when there is
  // none. The level counts: Held(1301, 5) does not see a piece of level 1. The first match is
  // returned, so several stacks would not be added up.
  int Held(int itemId, int level = 1) {
    const Json inventory = ada.Ok("GET_INVENTORY");
    for (const char* list : {"basic_items", "unique_items"}) {
      for (const Json& stack : inventory.at(list).as_array()) {
        if (stack.at("itemID") == itemId && stack.at("level") == level) return stack.at("itemCount").to_number<int>();
      }
    }
    return 0;
  }

  // The first unit of the squad at index 0. A piece it carries shows its current item and level
  // here.
  Json FirstUnit() {
    return ada.Ok("GET_TEMPLATE_SQUADS", R"({"SQUAD_INDEX": 0})").at("squads").at(0).at("units").at(0);
  }

  test::TestBackend backend;
  test::TestClient& ada = backend.NewPlayer(R"({"state": "rich", "level": 10})");
};

TEST_F(CraftingEventsTest, AFittedPieceIsLevelledAndUpgradedWhereItSits) {
  // A copy is needed, as FirstUnit returns a temporary. This id names the fitted piece in both
  // requests below.
  const Json fitting = FirstUnit().at("weaponID").at("equipmentID");
  const int kits = Held(721);
  const Json levelled = ada.Ok("LEVEL_ITEM", WriteJson(JsonObject{{"equipmentID", fitting}, {"newLevel", 5}}));
  // The answer describes the piece as it was, level 1; the new level 5 is read from the unit.
  EXPECT_EQ(levelled.at("upgradeDetails").at("oldItemData").at("level"), 1);
  EXPECT_LT(levelled.at("dBalance").at("credits").as_int64(), 0);
  EXPECT_EQ(Held(721), kits - 1);
  EXPECT_EQ(FirstUnit().at("weaponID").at("level"), 5);

  const Json upgraded =
      ada.Ok("UPGRADE_EQUIPMENT", WriteJson(JsonObject{{"itemID", 1301}, {"level", 5}, {"equipmentID", fitting}}));
  EXPECT_EQ(upgraded.at("dBalance").at("credits"), -1500);
  EXPECT_EQ(upgraded.at("craftingDetails").at("itemsConsumed").as_array().size(), 3u);
  // Upgrading turns item 1301 into 2301 but keeps the equipmentID, so the piece stays fitted.
  EXPECT_EQ(FirstUnit().at("weaponID").at("itemID"), 2301);
  EXPECT_EQ(FirstUnit().at("weaponID").at("equipmentID"), fitting);
  // No piece of the old kind may be left over in the inventory.
  EXPECT_EQ(Held(1301, 5), 0);
}

TEST_F(CraftingEventsTest, ShardsUnlockAndUpgradeAGuard) {
  // Unlocking item 60 consumes 20 items, after which none of item 860 is left.
  EXPECT_EQ(ada.Ok("UNLOCK_UNIQUE_ITEM", R"({"itemID": 60})").at("itemsConsumed").at("itemCount"), 20);
  EXPECT_EQ(Held(60), 1);
  EXPECT_EQ(Held(860), 0);

  ada.Ok("UPGRADE_UNIQUE_ITEM", R"({"itemID": 1053})");
  // The unit carries guard 1053, and the upgrade shows on it as 2053 without the squad being saved
  // again.
  EXPECT_EQ(FirstUnit().at("guardID").at("itemID"), 2053);
  EXPECT_EQ(Held(853), 65);
}

TEST_F(CraftingEventsTest, CraftingMakesOnePieceAndDismantlingYieldsSummedRewards) {
  const int frames = Held(722);
  ada.Ok("CRAFT_NEW_ITEM", R"({"newItemID": 722})");
  EXPECT_EQ(Held(722), frames + 1);

  const int parts = Held(701);
  const Json answer = ada.Ok("BULK_DISMANTLE", R"({"itemList": [{"itemID": 301, "level": 1, "count": 3}]})");
  // Dismantling costs credits: 60 for three pieces, summed into one change of the balance.
  EXPECT_EQ(answer.at("dBalance").at("credits"), -60);
  // A lower bound, since the rewards may hold more than the six parts expected from three pieces.
  EXPECT_GE(Held(701), parts + 6);
  EXPECT_EQ(answer.at("rewardsDelivered").at(0).at("eventKey"), "dismantle-item-guarenteed");
  // A client whose answer was lost fetches it again.
  const auto kept =
      platform::BackendAnswer::FromJson(ada.Ok("GET_RESPONSE_DATA", R"({"key": "BULK_DISMANTLE"})").at("responseData"));
  // Both the answer and its script data may be absent, so they are asserted before being
  // dereferenced.
  ASSERT_TRUE(kept && kept->ScriptData);
  EXPECT_EQ(kept->ScriptData->at("dBalance").at("credits"), -60);
}

TEST_F(CraftingEventsTest, ARefusalConsumesNothing) {
  // Each row is event, attributes and expected code. The first BULK_DISMANTLE row lists a piece
  // that can go before one that is not free, so the whole list has to be refused before anything
  // is taken. The count of 2000000000 still fits a 32-bit int, but twice that does not, so it must
  // be turned away before any sums are made with it.
  const char* cases[][3] = {
      {"LEVEL_ITEM", R"({"itemData": {"itemID": 301, "level": 1}, "newLevel": 11})", "invalid-upgrade-level"},
      {"LEVEL_ITEM", R"({"itemData": {"itemID": 301, "level": 1}, "newLevel": 1})", "item-at-current-level"},
      {"LEVEL_ITEM", R"({"itemData": {"itemID": 301, "level": 3}, "newLevel": 4})", "insufficient-balance"},
      {"LEVEL_ITEM", R"({"equipmentID": "another's", "newLevel": 2})", "invalid-equipmentID"},
      {"UPGRADE_EQUIPMENT", R"({"itemID": 53, "level": 1})", "invalid-itemID"},
      {"UPGRADE_UNIQUE_ITEM", R"({"itemID": 55})", "insufficient-balance"},
      {"UPGRADE_UNIQUE_ITEM", R"({"itemID": 63})", "insufficient-balance"},
      {"UNLOCK_UNIQUE_ITEM", R"({"itemID": 64})", "insufficient-balance"},
      {"UNLOCK_UNIQUE_ITEM", R"({"itemID": 53})", "item-already-unlocked"},
      {"UNLOCK_UNIQUE_ITEM", R"({"itemID": 1060})", "invalid-itemID"},
      {"CRAFT_NEW_ITEM", R"({"newItemID": 301})", "invalid-itemID"},
      {"BULK_DISMANTLE",
       R"({"itemList": [{"itemID": 301, "level": 1, "count": 1}, {"itemID": 1301, "level": 1, "count": 1}]})",
       "item-not-free"},
      {"BULK_DISMANTLE", R"({"itemList": [{"itemID": 301, "level": 1, "count": -1}]})",
       "client-invalid-data-submitted"},
      {"BULK_DISMANTLE", R"({"itemList": [{"itemID": 301, "level": 1, "count": 2000000000}]})",
       "client-invalid-data-submitted"},
  };
  const std::string before = WriteJson(ada.Ok("inspect"));
  for (const auto& [event, attributes, code] : cases) EXPECT_EQ(ada.Refusal(event, attributes), code) << attributes;
  // One comparison covers all the rows; the loop names the row only when a code differs.
  EXPECT_EQ(WriteJson(ada.Ok("inspect")), before);
}

}  // namespace
}  // namespace corvane::server
