/*
 * Parses JSON literals into the settings and dismantling documents and writes them back, so a
 * change in the choice of class or in a wire name shows up as a failed comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/data/model/balance_settings.h"
#include "game/data/model/dismantle_details.h"
#include "game/data/model/dismantle_drop_list.h"

namespace corvane::data {
namespace {

TEST(BalanceSettings, ClassIsChosenByType) {
  const auto settings = FromJsonText<std::vector<Shared<BalanceSettings>>>(R"([
    {"type":"TeamsSettings","content":{"teamCreationCostCells":500}},
    {"type":"TutorialPackage","typeId":2,"content":{"rewards":[{"type":"item"}]}},
    {"type":"DismantlingOutcomeEstimation","content":{"csm":{"fillValue":40},"resources":{"logBase":2}}},
    {"type":"Other","content":7}])");
  EXPECT_EQ(settings[0].As<TeamCreationSetting>()->Content.TeamCreationCostCells, 500);
  EXPECT_EQ(settings[1].As<BalanceSettingsTutorialPackage>()->Content.Rewards.size(), 1u);
  EXPECT_EQ(settings[2].As<BalanceSettingsDismantleEstimate>()->Content.Csm.FillValue, 40);
  // "Other" matches no special class, so its content, here the bare number 7, does not come back
  // out, while members absent from the input are written with their defaults.
  EXPECT_EQ(ToJsonText(settings[3]), R"({"settingsId":0,"type":"Other","typeId":0,"studioName":""})");
  // The written form has to keep its type, or reading it again could not choose the same class.
  EXPECT_TRUE(FromJson<Shared<BalanceSettings>>(ToJson(settings[0])).As<TeamCreationSetting>());
}

TEST(DismantleDocuments, KeepTheirWireNames) {
  const std::string rule =
      R"({"_id":{"$oid":"a"},"dismantleID":1,"categoryID":3,"starRating":2,"dropID":4,"creditCost":5})";
  EXPECT_EQ(ToJsonText(FromJsonText<DismantleDetails>(rule)), rule);
  EXPECT_EQ(FromJsonText<DismantleDetails>(rule).Category(), items::ItemCategory::Weapon);

  // The literal keeps the wire spelling of each key, guarenteedRewards included.
  const std::string list =
      R"({"dropID":4,"buckets":[{"bucketID":1,"probability":0.5}],"guarenteedRewards":[{"type":"compensation"}],)"
      R"("rewardsLists":[{"rewardListIndex":0,"dropRarity":1}],"expectedValues":)";
  const auto read = FromJsonText<DismantleDropList>(list + R"({"resource4":1.5}})");
  // Only the start is compared, because the text after expectedValues is left open here.
  EXPECT_THAT(ToJsonText(read), testing::StartsWith(list));
  EXPECT_EQ((read.ExpectedValues * 2 + read.ExpectedValues).Resource4, 4.5f);
}

}  // namespace
}  // namespace corvane::data
