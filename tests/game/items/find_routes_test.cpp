#include "game/items/find/find_routes.h"

#include "../guards/equipment_fixture.h"
#include "game/challenges/calendar/i_calendar_controller.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/items/find/find_item_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/model/drop_counter.h"

namespace corvane::items {
namespace {

/// Settled at once, with nothing of its own to start.
template <class Interface>
struct Started : Object, Interface {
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
struct HeldChallenges final : Started<challenges::IChallengeController> {
  Async<> AutoWin(int, int, int, int) override { co_return; }
  Async<> AcceptChallenge(int, int, int) override { co_return; }
  Async<> GetCalendarChallenges() override { co_return; }
  void SyncState(const Shared<challenges::CalendarChallengeDetails>&) override {}
  Async<Shared<challenges::ChallengeCardData>> UnlockChallengeStage(int) override { co_return nullptr; }
  void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>&) override {}
  const Cards& Data() const override { return cards; }
  std::optional<Payload> PreviousChallenge() const override { return std::nullopt; }
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>&, std::int64_t,
                        Shared<quests::RestrictionData>&) const override {
    return true;
  }
  bool RetryPreviousChallenge() override { return false; }

  Cards cards;
};

struct FindRoutesTest : test::EquipmentFixture {
  FindRoutesTest() {
    container->BindInstance<economy::IShopController>(shop);
    container->BindInstance<challenges::ICalendarController>(calendar);
    container->BindInstance<challenges::IChallengeController>(challenges);
    container->Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService>();
    container->Bind<FindItemService>();
    container->Bind<FindRoutes>().As<FindRoutes, IFindRoutes>();
  }

  /// Today's card of a ladder whose one stage, won with three stars, drops the shard, and whose stage and card name
  /// different drop tables.
  void OfferChallenge(const std::string& cardTable, const std::string& stageTable) {
    const auto ladder = MakeShared<challenges::CalendarChallenge>();
    ladder->CalendarChallengeId = 5;
    ladder->StageChallengeIDs = {50};
    const std::vector<Shared<Reward>> rewards{MakeShared<ItemReward>(Shard, 1)};
    const auto stage = MakeShared<challenges::ChallengeStageCardData>(
        ladder, 0, 3, 0, true, true, rewards, std::vector<ui::RewardPreviewData>(), stageTable,
        Callback<challenges::Requirements(const challenges::CalendarChallenge&)>());
    const auto card = MakeShared<challenges::ChallengeCardData>(20260101, ladder, std::vector{stage});
    card->state = challenges::ChallengeCardData::EState::Open;
    card->table = cardTable;
    challenges.cards = {card};
    Get<FindItemService>().InitializeAsync().Forget();
    Frames(5);
    ASSERT_TRUE(Get<FindItemService>().IsInitialized());
  }

  std::vector<bool> ChallengeOptions() {
    std::vector<bool> enabled;
    for (const FindRoute& route : Get<FindRoutes>().RoutesTo(ItemData{.Id = Shard}, {})) {
      if (route.Type != FindPanelObjectType::Challenge) continue;
      for (const FindRoute::Option& option : route.Options) enabled.push_back(option.IsEnabled);
    }
    return enabled;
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

  Get<backend::ICharacterController>().AddDropCounter("cardTable", Share(DropCounter{.UsesLeft = 5}));
  EXPECT_EQ(ChallengeOptions(), (std::vector{true, true}));
}

}  // namespace
}  // namespace corvane::items
