/*
 * Checks the rows that FindRoutes offers for challenges that drop an item. The shop and the
 * calendar are stubs with nothing in them, while the challenge stub holds cards that the tests
 * swap. OfferChallenge lists a card and has FindItemService build its index from it; ChallengeRows
 * then asks FindRoutes for the shard's ways. Cards and drop counters also change after the index
 * is built, which separates what the index fixes from what is read at the time of asking.
 */
#include "game/items/find/find_routes.h"

#include "../guards/equipment_fixture.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/items/find/find_item_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/model/drop_counter.h"
#include "support/challenge_controller_stub.h"

namespace corvane::items {
namespace {

/// Settled at once, with nothing of its own to start.
template <class Interface>
struct Started : Object, Interface {
  // Initialized and not initializing is a settled state, so FindItemService need not wait for
  // these sources before it builds its index.
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { co_return true; }
};

struct EmptyShop final : Started<economy::IShopController> {
  const Products& AllGSProducts() const override { return products; }
  Ref<economy::ProductListing> Listing(int) const override { return {}; }
  void PurchaseProduct(int) override {}
  const std::vector<economy::ShopTab>& Tabs() const override { return tabs; }
  const std::map<std::string, Products>& ProductLists() const override { return lists; }
  Products ProductsOf(const economy::ShopTabs&) const override { return {}; }
  Async<engine::Sprite> GetProductSprite(std::string) override { co_return engine::Sprite(); }
  void CheckProductsSeen(const economy::ShopTabs&) override {}
  int UnseenTotalProductsCount() const override { return 0; }
  int TabUnseenProductsCount(const economy::ShopTabs&) const override { return 0; }
  bool ProductSeen(int) const override { return true; }
  void SetProductSeen(int) override {}
  bool TabHasFreeUnclaimedProducts(const economy::ShopTabs&) const override { return false; }
  bool TabHasVisibleProducts(const economy::ShopTabs&) const override { return false; }
  bool ShowPopupProduct(Callback<void(bool)>) override { return false; }

  // The getters return references to these, so they are members that live as long as the stub, not
  // temporaries.
  Products products;
  std::vector<economy::ShopTab> tabs;
  std::map<std::string, Products> lists;
};

struct EmptyCalendar final : Started<challenges::ICalendarController> {
  const challenges::CalendarRewards::CalendarRewardsMonth& CurrentMonth() const override { return month; }
  const std::optional<backend::BattlePassDetails>& GetCurrentBattlePassDetails() const override { return pass; }
  bool HasBattlePass() const override { return false; }
  int CollectableRewardsCount() const override { return 0; }
  int DaysLoggedIn() const override { return 0; }
  bool CalendarViewedToday() const override { return true; }
  void SetCalendarViewedDate() override {}
  void GetCalendarRewards() override {}
  void CollectCalendarReward(int, std::string_view) override {}

  challenges::CalendarRewards::CalendarRewardsMonth month;
  std::optional<backend::BattlePassDetails> pass;
};

/// Today's cards, as given.
using HeldChallenges = test::ChallengeControllerStub;

struct FindRoutesTest : test::EquipmentFixture {
  FindRoutesTest() {
    container->BindInstance<economy::IShopController>(shop);
    container->BindInstance<challenges::ICalendarController>(calendar);
    // The tests replace the stub's cards after this binding and expect the rows to follow, so the
    // container has to share this instance.
    container->BindInstance<challenges::IChallengeController>(challenges);
    container->Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService>();
    container->Bind<FindItemService>();
    container->Bind<FindRoutes>().As<FindRoutes, IFindRoutes>();
  }

  /// A card of a ladder whose stages, each won with three stars on an open day, drop the shard, and whose stage and
  /// card name different drop tables.
  static Shared<challenges::ChallengeCardData> Card(challenges::ChallengeCardData::EState state,
                                                    const std::string& cardTable, const std::string& stageTable,
                                                    int stages = 1) {
    using enum challenges::ChallengeCardData::EState;
    const auto ladder = MakeShared<challenges::CalendarChallenge>();
    ladder->CalendarChallengeId = 5;
    const std::vector<Shared<Reward>> rewards{MakeShared<ItemReward>(Shard, 1)};
    std::vector<Shared<challenges::ChallengeStageCardData>> cards;
    for (int stage = 0; stage < stages; ++stage) {
      // Gives each stage an id of its own: two stages get 50 and 51.
      ladder->StageChallengeIDs.push_back(50 + stage);
      // An open card's stages have 3 stars and both flags set; any other state gives 0 stars and
      // both flags off. The stage takes stageTable here, while cardTable goes only to the card
      // below.
      cards.push_back(MakeShared<challenges::ChallengeStageCardData>(
          ladder, stage, state == Open ? 3 : 0, 0, state == Open, state == Open, rewards,
          std::vector<ui::RewardPreviewData>(), stageTable,
          Callback<challenges::Requirements(const challenges::CalendarChallenge&)>()));
    }
    const auto card = MakeShared<challenges::ChallengeCardData>(20260101, ladder, std::move(cards));
    card->state = state;
    // Shown as "Scrapyard Brawl" in the headers, where stage 0 becomes "Scrapyard Brawl 1".
    card->NameTerm = "Challenges/scrapyard";
    card->table = cardTable;
    return card;
  }

  // The card must be listed before InitializeAsync is called, since later changes to the list do
  // not reach the index. The start is not awaited, so a few frames are run to let it finish.
  void OfferChallenge(const std::string& cardTable, const std::string& stageTable, int stages = 1) {
    challenges.cards = {Card(challenges::ChallengeCardData::EState::Open, cardTable, stageTable, stages)};
    Get<FindItemService>().InitializeAsync().Forget();
    Frames(5);
    ASSERT_TRUE(Get<FindItemService>().IsInitialized());
  }

  // Asks for the ways afresh on each call. The callback is empty, so a test that changes something
  // has to call again to see the effect.
  std::vector<FindRoute> ChallengeRows() {
    std::vector<FindRoute> rows = Get<FindRoutes>().RoutesTo(ItemData{.Id = Shard}, {});
    std::erase_if(rows, [](const FindRoute& row) { return row.Type != FindPanelObjectType::Challenge; });
    return rows;
  }

  // Puts the options of all rows into one list, in row order. A row has two options here, so one
  // stage gives two values and two stages give four.
  std::vector<bool> ChallengeOptions() {
    std::vector<bool> enabled;
    for (const FindRoute& route : ChallengeRows()) {
      for (const FindRoute::Option& option : route.Options) enabled.push_back(option.IsEnabled);
    }
    return enabled;
  }

  std::vector<std::string> ChallengeHeaders() {
    std::vector<std::string> headers;
    for (const FindRoute& route : ChallengeRows()) headers.push_back(route.Header);
    return headers;
  }

  EmptyShop shop;
  EmptyCalendar calendar;
  HeldChallenges challenges;
};

// A challenge row is playable by the uses left of its card's drop table, whatever table its stage names.
TEST_F(FindRoutesTest, AChallengeRowFollowsTheDropTableOfItsCard) {
  Get<backend::ICharacterController>().AddDropCounter("stageTable", Share(DropCounter{.UsesLeft = 5}));
  OfferChallenge("cardTable", "stageTable");
  EXPECT_EQ(ChallengeOptions(), (std::vector{false, false}));

  // The index is not built again here, so the uses left are read when the rows are asked for.
  Get<backend::ICharacterController>().AddDropCounter("cardTable", Share(DropCounter{.UsesLeft = 5}));
  EXPECT_EQ(ChallengeOptions(), (std::vector{true, true}));
}

// Each stage that drops the item has a row, told apart from the others by its header. The index keeps the cards of the
// day it was built on, so once the ladder's card is another day's, the rows stay and cannot be played.
TEST_F(FindRoutesTest, EachStageThatDropsTheItemHasARowWhileItsCardIsListed) {
  Get<backend::ICharacterController>().AddDropCounter("cardTable", Share(DropCounter{.UsesLeft = 5}));
  OfferChallenge("cardTable", "stageTable", 2);
  EXPECT_EQ(ChallengeHeaders(), (std::vector<std::string>{"Scrapyard Brawl 1", "Scrapyard Brawl 2"}));
  EXPECT_EQ(ChallengeOptions(), (std::vector{true, true, true, true}));

  // The new card has the same ladder id and stage ids but is in the Future state. Its four options
  // are off although cardTable still has 5 uses.
  challenges.cards = {Card(challenges::ChallengeCardData::EState::Future, "cardTable", "stageTable", 2)};
  EXPECT_EQ(ChallengeHeaders(), (std::vector<std::string>{"Scrapyard Brawl 1", "Scrapyard Brawl 2"}));
  EXPECT_EQ(ChallengeOptions(), (std::vector{false, false, false, false}));

  // With no card listed the rows go, though the index was not rebuilt.
  challenges.cards.clear();
  EXPECT_TRUE(ChallengeHeaders().empty());
}

}  // namespace
}  // namespace corvane::items
