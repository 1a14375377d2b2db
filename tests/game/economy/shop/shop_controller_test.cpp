#include "game/economy/shop/shop_controller.h"

#include <gmock/gmock.h>

#include "../../items/items_fixture.h"
#include "engine/text/label.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/model/shop_signals.h"
#include "game/economy/shop/shop_product.h"
#include "game/ui/molecules/purchase_button_molecule.h"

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
        "purchaseRequirements": {"requirementsFulfilledAt": 1}},
        {"productID": 8, "costDetails": {"type": "free"}, "productAvailable": true,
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

// A tile tells the stock of every product, also of one that never runs out, and the amount of a currency alone. The
// expiry of its own product hides it and ends its purchase; that of another only goes to the log.
TEST_F(ShopControllerTest, ATileShowsEveryStockAndHidesWhenItsOwnProductExpires) {
  const Shared<BackendProduct>& product = Shop().AllGSProducts().front();
  product->PurchaseCount->PurchaseRefill = FromJsonText<PurchaseRefill>(R"({"type": "alwaysAvailable"})");
  product->Rewards = FromJsonText<std::vector<Reward>>(R"([{"type": "item", "itemID": 301, "itemCount": 4}])");
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto tile = engine::Instantiate<ShopProduct>("shop/small_tile", canvas, {.InjectFrom = *container});
  tile->SetProduct(7, false);
  Frames();
  const auto text = [&](std::string_view id) {
    return tile->Node().FindDescendant(id)->GetComponent<engine::Label>()->Text();
  };
  EXPECT_EQ(text("purchaseCount"), "2/3");
  EXPECT_TRUE(tile->Node().FindDescendant("purchaseCount")->GetParent()->ActiveInHierarchy()) << "shown";
  EXPECT_EQ(text("amount"), "") << "an item's count is not the tile's amount";

  tile->OnProductExpired(8);
  EXPECT_TRUE(tile->Node().ActiveSelf());
  EXPECT_THAT(log.Texts(LogType::Log),
              testing::Contains("ShopProduct: I 7 was told I expire, but it is 8 that expires >:("));
  tile->OnProductExpired(7);
  EXPECT_FALSE(tile->Node().ActiveSelf());
  EXPECT_THAT(log.Texts(LogType::Warning),
              testing::IsSupersetOf({"ShopProduct: TODO: Something when expiration happens",
                                     "ShopProduct: Hiding product => should there be something here?"}));

  tile->UpdateProduct();
  EXPECT_THAT(log.Texts(LogType::Warning),
              testing::Contains("ShopProduct: Product is completely rebuilt => this might not be very optimized"));

  // A product that the backend sent without its client's fields cannot stand on a tile.
  product->ClientFields.reset();
  tile->SetProduct(7, false);
  EXPECT_THAT(log.Texts(LogType::Error), testing::Contains("ShopProduct: ClientFields is null!"));
  EXPECT_EQ(tile->ProductID(), -1);
}

// The unseen count is of the products on show that the player has not looked at. A seen product that leaves the
// shop between two saves takes nothing from it, so the badge never counts below nothing nor hides an unseen one.
TEST_F(ShopControllerTest, TheUnseenCountIsOfProductsOnShowThatWereNotSeen) {
  int changes = 0;
  Shop().ProductsSeenCountChanged += {this, [&] { ++changes; }};
  EXPECT_EQ(Shop().UnseenTotalProductsCount(), 2);
  Shop().SetProductSeen(8);
  Shop().SetProductSeen(8);
  Shop().SetProductSeen(99);
  EXPECT_EQ(changes, 1) << "once for the product seen, never for one seen again or for one not in the shop";
  EXPECT_EQ(Shop().UnseenTotalProductsCount(), 1);

  Shop().AllGSProducts().back()->Expire();
  EXPECT_EQ(Shop().UnseenTotalProductsCount(), 1) << "the unseen product on show still counts";
  Shop().SetProductSeen(7);
  EXPECT_EQ(Shop().UnseenTotalProductsCount(), 0);
}

// The shop's badge follows a product that leaves the shop by its own end, which no update from the backend tells.
TEST_F(ShopControllerTest, TheShopsBadgeDropsAProductThatEndsWhileItShows) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<engine::SceneObject> badge = engine::InstantiateText(R"(<CountBadge with="UnseenProductsCounter"/>)",
                                                                 canvas, {.InjectFrom = container.GetRef()});
  Frames();
  const auto shown = [&] { return badge->FindDescendant("label")->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(shown(), "2");

  Shop().AllGSProducts().back()->Expire();
  bus.Fire(ProductExpiredSignal{8});
  Frames();
  EXPECT_EQ(shown(), "1");
}

}  // namespace
}  // namespace corvane::economy
