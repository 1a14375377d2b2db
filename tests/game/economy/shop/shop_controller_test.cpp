#include "game/economy/shop/shop_controller.h"

#include <gmock/gmock.h>

#include "../../items/items_fixture.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/model/shop_signals.h"

namespace corvane::economy {
namespace {

struct ShopControllerTest : test::ItemsFixture {
  ShopControllerTest() {
    BindPlayerServices();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<ShopController>().As<IShopController>();
    const Async<bool> started = Shop().InitializeAsync();
    AnswerLast(R"({"products": [{"productID": 7, "costDetails": {"type": "free"}, "productAvailable": true,
        "purchaseCount": {"maxCount": 3, "currentCount": 2, "purchaseRefill": {"type": "none"}},
        "clientFields": {"prefabType": "Small", "clientCase": "offers"}, "cancelRequirements": {},
        "purchaseRequirements": {"requirementsFulfilledAt": 1}}]})");
    EXPECT_TRUE(started.IsDone() && started.Result());
  }

  IShopController& Shop() { return Get<IShopController>(); }

  /// What the bus told of the purchase, in order.
  std::vector<std::string> heard;
};

// A screen that waits for the outcome of a purchase always hears one, and a finished purchase is told before the
// product's new count.
TEST_F(ShopControllerTest, EveryAnsweredPurchaseEndsWithItsOutcome) {
  bus.Subscribe<ProductPurchasedSignal>({this, [this] { heard.emplace_back("purchased"); }});
  bus.Subscribe<ProductNotPurchasedSignal>({this, [this] { heard.emplace_back("not purchased"); }});
  bus.Subscribe<BackendProductUpdatedSignal>({this, [this] { heard.emplace_back("updated"); }});

  for (const auto& [answer, outcome] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {R"({"transactionDetails": {"productID": 7, "status": "COMPLETE"}})", {"purchased", "updated"}},
           {R"({"transactionDetails": {"productID": 7, "status": "PENDING"}})", {"updated", "not purchased"}},
           {R"({"transactionDetails": {"productID": 7}})", {"not purchased"}},
           {R"({})", {"not purchased"}}}) {
    heard.clear();
    Shop().PurchaseProduct(7);
    AnswerLast(answer);
    EXPECT_EQ(heard, outcome) << answer;
  }
}

// A picture that no sheet of the shop holds is looked for among the guards' portraits, and each miss is told.
TEST_F(ShopControllerTest, APictureMissingFromTheShopIsLookedForAmongTheGuardsAndEachMissIsTold) {
  Async<engine::Sprite> picture = Shop().GetProductSprite("no_such_picture");
  Frames();
  ASSERT_TRUE(picture.IsDone());
  EXPECT_FALSE(picture.Result());
  EXPECT_THAT(log.Texts(LogType::Warning),
              testing::Contains("ShopController: Sprite not found in shop sheet! (no_such_picture) => fallbacking to "
                                "guard sheet"));
  EXPECT_THAT(log.Texts(LogType::Log),
              testing::Contains("ShopController: Sprite not found in guard sheet! (no_such_picture) => Oh no"));
}

}  // namespace
}  // namespace corvane::economy
