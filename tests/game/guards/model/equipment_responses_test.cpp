/*
 * Parses backend answers from JSON text and checks what survives: the item catalogue, the shared
 * payloads and, for an unknown key, nothing.
 */
#include "game/guards/model/equipment_responses.h"

#include <gtest/gtest.h>

#include "core/fields.h"

namespace corvane::guards {
namespace {

TEST(GetAllItemsResponse, ReadsTheCatalogueBesideTheSharedPayloads) {
  const auto response = FromJsonText<GetAllItemsResponse>(
      R"({"questLineUpdated":true,"itemDetails":[{"itemID":12,"categoryId":4},{"itemID":13,"categoryId":3}]})");
  ASSERT_EQ(response.ItemDetails.size(), 2u);
  EXPECT_EQ(response.ItemDetails[0].ItemID, 12);
  // The category arrives as a number, and 3 stands for Weapon.
  EXPECT_EQ(response.ItemDetails[1].Category(), items::ItemCategory::Weapon);
  EXPECT_TRUE(response.QuestLineUpdated);
  EXPECT_TRUE(FromJsonText<GetAllItemsResponse>("{}").ItemDetails.empty());
}

TEST(GetBaseStatsResponse, AndGetGameItemsResponseCarryOnlyTheSharedPayloads) {
  EXPECT_TRUE(FromJsonText<GetBaseStatsResponse>(R"({"questLineUpdated":true})").QuestLineUpdated);
  // The unknown key is dropped, and a QuestLineUpdated that was not sent is not written back
  // either, which leaves an empty object.
  EXPECT_EQ(ToJsonText(FromJsonText<GetGameItemsResponse>(R"({"other":1})")), "{}");
}

}  // namespace
}  // namespace corvane::guards
