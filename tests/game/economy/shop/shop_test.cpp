/*
 * Runs the shop's catalogue filter, promotion queue, tile runs and listing timers over products
 * built in code. One builder supplies a free, available product, and each test changes the part it
 * is about. The promotion tests keep one preferences file through a test, so what an earlier queue
 * stored decides what a later one offers. The listing changes the very product the test holds, so
 * results are read from that product.
 */
#include <gmock/gmock.h>

#include "core/codec.h"
#include "game/economy/model/shop_signals.h"
#include "game/economy/shop/catalogue_checks.h"
#include "game/economy/shop/product_listing.h"
#include "game/economy/shop/promotion_queue.h"
#include "game/economy/shop/shop_view.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "support/log_capture.h"
#include "support/test_loop.h"

namespace corvane::economy {
namespace {

using testing::ElementsAre;

// Free, one left of three, no refill, and a requirements stamp of 1. The id and popup settings are
// written in after parsing.
Shared<BackendProduct> Product(int id, std::string frequency = "never", int popupOrder = 0) {
  auto product = Share(FromJsonText<BackendProduct>(R"({"costDetails": {"type": "free"}, "productAvailable": true,
      "purchaseCount": {"maxCount": 3, "currentCount": 1, "purchaseRefill": {"type": "none"}},
      "clientFields": {"prefabType": "Small"}, "cancelRequirements": {},
      "purchaseRequirements": {"requirementsFulfilledAt": 1}})"));
  product->ProductID = id;
  product->ClientFields->PopupSettings = PopupSettings{std::move(frequency), popupOrder};
  return product;
}

TEST(CatalogueChecksTest, ProductsThatCannotBeSoldAreRemoved) {
  const test::LogCapture log;
  IShopController::Products products;
  const auto add = [&]() -> BackendProduct& {
    return *products.emplace_back(Product(static_cast<int>(products.size())));
  };
  // The one product that stays. The id equals the index, because the size is read before the
  // vector grows, so the survivor can be told by its id 0.
  add().PurchaseCount = PurchaseCount{.PurchaseRefill = PurchaseRefill{.type = "periodic"}};
  add().PurchaseCount->CurrentCount = 0;
  // Type and price must agree: a free product with a cost goes, and so does a soft one with no
  // cost or with two.
  add().CostDetails->Costs.resize(1);
  add().CostDetails = CostDetails{CostDetailsType::Soft, {}};
  add().CostDetails = CostDetails{CostDetailsType::Soft, std::vector<Cost>(2)};
  add().CancelRequirements->TriggeredByBackend.push_back({"level", 9, true});
  add().ClientFields->prefabType = "Banner";
  add().ClientFields.reset();
  products.emplace_back();

  RemoveInvalidProducts(products);
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(products[0]->ProductID, 0);
}

class PromotionQueueTest : public testing::Test {
 protected:
  /// What a character is shown in a run that starts on this day.
  std::vector<int> Promoted(const std::string& character, int day) {
    // Each call makes a new queue, as a new run would; what was shown before is known from the
    // preferences alone.
    PromotionQueue queue(preferences, character, day);
    queue.Fill(catalogue, SimulatedClock::DefaultStart);
    std::vector<int> ids;
    while (const auto next = queue.TakeNext({1, 2, 3, 4}, SimulatedClock::DefaultStart)) ids.push_back(next->ProductID);
    return ids;
  }

  platform::TemporaryFolder folder;
  platform::Preferences preferences{folder.Path() / "preferences.json"};
  IShopController::Products catalogue{Product(1, "once", 3), Product(2, "oncePerDay", 7), Product(3)};
};

TEST_F(PromotionQueueTest, RemembersEachCharactersPromotionsForADayOrForEver) {
  // Product 2 comes before 1 because its popup order is 7 against 3; product 3 has the frequency
  // "never".
  EXPECT_THAT(Promoted("ada", 5), ElementsAre(2, 1));
  EXPECT_THAT(Promoted("ada", 5), ElementsAre());
  EXPECT_THAT(Promoted("ada", 6), ElementsAre(2));
  EXPECT_THAT(Promoted("bob", 6), ElementsAre(2, 1));
}

TEST_F(PromotionQueueTest, SeenIdsAreForgottenOnceTheirProductIsHidden) {
  preferences.SetString("seen", "3,junk,1");
  StoredIds seen(preferences, "seen");
  // The second list names the products still visible. Of the stored ids, 3 is not in it and goes,
  // "junk" is no number, 1 stays and 2 is added, which leaves "1,2".
  EXPECT_TRUE(seen.Add({2}, {1, 2}));
  EXPECT_EQ(preferences.GetString("seen"), "1,2");
  EXPECT_FALSE(seen.Add({2}, {1, 2}));
}

TEST(ShopViewTest, TilesKeepTheTabsOrderWhateverTheirSize) {
  const test::LogCapture log;
  const auto sized = [](int id, const char* size) {
    auto product = Product(id);
    product->ClientFields->prefabType = size;
    return product;
  };
  const auto small1 = sized(1, "Small"), large2 = sized(2, "Large"), large3 = sized(3, "Large"),
             banner4 = sized(4, "Banner"), small5 = sized(5, "Small");
  using enum ClientFields::PrefabTypes;

  // Neighbours of one size share a run. The banner gives none, and 5 opens a second small run
  // instead of joining the first.
  EXPECT_THAT(ShopView::RunsOf({small1, large2, large3, banner4, small5}),
              ElementsAre(ShopView::Run{Small, {small1}}, ShopView::Run{Large, {large2, large3}},
                          ShopView::Run{Small, {small5}}));
  // A dropped banner does not break a run: 2 and 3 meet across it.
  EXPECT_THAT(ShopView::RunsOf({large2, banner4, large3}), ElementsAre(ShopView::Run{Large, {large2, large3}}));

  // What cannot stand on a tile is said and passed over, and the rest of the tab still fills.
  auto bare = Product(6);
  bare->ClientFields.reset();
  bare->StudioName = "bare";
  const auto none7 = sized(7, "None");
  const auto skipped = ShopView::RunsOf({nullptr, bare, none7, banner4, small5});
  EXPECT_THAT(skipped, ElementsAre(ShopView::Run{Small, {small5}}));
  EXPECT_THAT(log.Texts(LogType::Error),
              testing::IsSupersetOf({"ShopView: Product is null!", "ShopView: ClientFields missing for product bare",
                                     "ShopView: Prefab type: None => ignoring..."}));
  EXPECT_THAT(log.Texts(LogType::Warning), testing::Contains("ShopView: Product prefab type is Banner => ignoring..."));
}

TEST(ProductListingTest, ASaleStartsAndThenEndsByItself) {
  test::TestLoop loop;
  SignalBus bus;
  const auto product = Product(1);
  product->ClientFields->previewType = "StartDate";
  // Replaces the builder's stamp of 1, so the non-zero check below does not pass on that value.
  product->PurchaseRequirements = PurchaseRequirements{};
  product->PurchaseRequirements->CheckedByClient.push_back(
      {"startDate", 0, ToUnixMilliseconds(loop.Clock.Now()) + 5000});
  product->CancelRequirements->CheckedByClient.push_back({"expirationTime", 10000});
  const auto listing = MakeOwned<ProductListing>(product, bus);
  EXPECT_FALSE(listing->EndTimer());

  // The start lies 5 s ahead, so at 8 s the sale is on and its end timer runs. At 20 s the wait
  // and the 10 s lifetime are both over.
  loop.Seconds(8);
  EXPECT_NE(product->PurchaseRequirements->RequirementsFulfilledAt, 0);
  EXPECT_TRUE(listing->EndTimer());
  loop.Seconds(12);
  EXPECT_FALSE(product->IsVisible(loop.Clock.Now()));
}

TEST(ProductListingTest, AFaultyPushLeavesTheCountdownsRunningAndAGoodOneRestartsThem) {
  test::TestLoop loop;
  SignalBus bus;
  int updates = 0;
  const auto product = Product(1);
  // One more every 10000 ms: from 1, two refills within 25 s give 3, also the maximum. Each
  // exchange below empties the count, so the next check sees later refills alone.
  product->PurchaseCount->PurchaseRefill = PurchaseRefill{"periodic", "unixEpoch", 0, 10000, 1};
  product->CancelRequirements->CheckedByClient.push_back({"expirationTime", 100000});
  const auto listing = MakeOwned<ProductListing>(product, bus);
  bus.Subscribe<BackendProductUpdatedSignal>({listing.Get(), [&](const BackendProductUpdatedSignal&) { ++updates; }});
  loop.Seconds(25);
  EXPECT_EQ(std::exchange(product->PurchaseCount->CurrentCount, 0), 3);

  // An update without cancel requirements is refused whole: no signal goes out, and the old timers
  // run on and add 2 in the next 25 s.
  auto faulty = *product;
  faulty.CancelRequirements.reset();
  listing->Update(faulty);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(listing->EndTimer());
  loop.Seconds(25);
  EXPECT_EQ(std::exchange(product->PurchaseCount->CurrentCount, 0), 2);

  // This copy carries the emptied count and loses its expiration, so the end timer stops and the
  // count climbs from 0 to 2.
  auto good = *product;
  good.CancelRequirements->CheckedByClient.clear();
  listing->Update(good);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(listing->EndTimer());
  loop.Seconds(25);
  EXPECT_EQ(product->PurchaseCount->CurrentCount, 2);
}

}  // namespace
}  // namespace corvane::economy
