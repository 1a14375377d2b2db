// The shop. The content says what is offered and when; each character has its own stock of every offer.
#include <map>

#include "core/fields.h"
#include "game/backend/model/push_codes.h"
#include "game/economy/model/shop_responses.h"
#include "server/economy/economy_happenings.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

using economy::BackendProduct;
using RefillTypes = economy::PurchaseRefill::RefillTypes;

constexpr std::string_view Offers = "ShopOffers";
constexpr int64_t Hour = 3'600'000;
constexpr int64_t Day = 24 * Hour;

/// A product, and the rules from which its requirements follow.
struct Offer {
  int ProductId = 0;
  BackendProduct Product;
  int Level = 1;
  /// How long it is on sale; 0 is for ever.
  int Hours = 0;
  /// With this it comes back, restocked, at a daily reset every so many days. Without, its hours count from `Level`.
  int EveryDays = 0;
  int FirstDay = 0;

  static void Describe(Fields<Offer>& f) {
    f("productID", &Offer::ProductId);
    f("product", &Offer::Product);
    f("level", &Offer::Level);
    f("hours", &Offer::Hours);
    f("everyDays", &Offer::EveryDays);
    f("firstDay", &Offer::FirstDay);
  }
};

struct Stock {
  /// When the sale that this stock belongs to began.
  int64_t OpenedAt = 0;
  int Count = 0;
  int64_t CountedAt = 0;

  static void Describe(Fields<Stock>& f) {
    f("openedAt", &Stock::OpenedAt);
    f("count", &Stock::Count);
    f("countedAt", &Stock::CountedAt);
  }
};

struct ShopState {
  static constexpr std::string_view Kind = "ShopState";

  /// By product id, from the moment its level is reached.
  std::map<int, Stock> Stocks;
  bool Promotions = true;

  static void Describe(Fields<ShopState>& f) {
    f("stocks", &ShopState::Stocks);
    f("promotions", &ShopState::Promotions);
  }
};

/// The time of day of the instance's reset, to which all schedules are tied.
int64_t ResetOffset(const Player& player) {
  return ToUnixMilliseconds(player.NextReset()) % Day;
}

/// The beginning of the sale that runs, or else of the next.
int64_t RecurringStart(const Offer& offer, int64_t resetOffset, int64_t now) {
  const int64_t period = offer.EveryDays * Day;
  const int64_t sinceStart = (now - resetOffset - offer.FirstDay * Day) % period;
  return now - sinceStart + (sinceStart < offer.Hours * Hour ? 0 : period);
}

Stock& StockOf(const Offer& offer, Player& player, int64_t now) {
  const Stock fresh{.OpenedAt = offer.EveryDays > 0 ? RecurringStart(offer, ResetOffset(player), now) : now,
                    .Count = offer.Product.PurchaseCount->InitialCount,
                    .CountedAt = now};
  Stock& stock = player.State<ShopState>().Stocks.try_emplace(offer.ProductId, fresh).first->second;
  if (offer.EveryDays > 0 && stock.OpenedAt != fresh.OpenedAt) stock = fresh;
  return stock;
}

void CatchUpWithRefills(BackendProduct& product, Stock& stock, int64_t now) {
  economy::PurchaseCount& count = *product.PurchaseCount;
  count.CurrentCount = stock.Count;
  for (int64_t at = stock.CountedAt; count.CurrentCount < count.MaxCount; product.Refill()) {
    const auto wait = product.TimeToRefill(FromUnixMilliseconds(at));
    if (!wait) break;
    at += *wait;
    if (at > now) break;
  }
  stock.Count = count.CurrentCount;
  stock.CountedAt = std::max(stock.CountedAt, now);
}

void AddDates(BackendProduct& product, const Offer& offer, int64_t openedAt, int64_t now) {
  const bool started = openedAt <= now;
  if (offer.EveryDays > 0) {
    product.PurchaseRequirements->CheckedByClient.push_back(
        {.RequirementName = "startDate", .DateInMillisecondsSinceUnixEpoch = openedAt, .Fulfilled = started});
  }
  if (started) product.PurchaseRequirements->RequirementsFulfilledAt = openedAt;
  if (offer.Hours == 0) return;

  const int64_t end = openedAt + offer.Hours * Hour;
  product.CancelRequirements->ProductCanceled = end <= now;
  product.CancelRequirements->CheckedByClient.push_back(
      {.RequirementName = offer.EveryDays > 0 ? "endDate" : "expirationTime",
       .DateInMillisecondsSinceUnixEpoch = end,
       .Fulfilled = end <= now});
}

/// The offer as it stands for this player now.
BackendProduct ProductFor(Request& request, Player& player, const Offer& offer) {
  BackendProduct product = offer.Product;
  product.ProductID = offer.ProductId;
  product.PurchaseRequirements.emplace();
  product.CancelRequirements.emplace();
  product.PurchaseCount->CurrentCount = product.PurchaseCount->InitialCount;
  product.PurchaseCount->PurchaseRefill->RefillOffsetInMilliseconds = ResetOffset(player);
  if (!player.State<ShopState>().Promotions) product.ClientFields->PopupSettings->frequency = "never";

  product.ProductAvailable = player.Level() >= offer.Level;
  if (offer.Level > 1)
    product.PurchaseRequirements->TriggeredByBackend.push_back({"level", offer.Level, product.ProductAvailable});
  if (!product.ProductAvailable) return product;

  const int64_t now = request.NowMilliseconds();
  Stock& stock = StockOf(offer, player, now);
  CatchUpWithRefills(product, stock, now);
  AddDates(product, offer, stock.OpenedAt, now);
  return product;
}

std::string WalletKeyOf(economy::CurrencyType currency) {
  return ToLower(EnumName(currency));
}

Shared<items::Reward> Deliverable(const economy::Reward& reward) {
  switch (reward.Type) {
    case economy::CostType::Currency:
      return MakeShared<items::CurrencyReward>(WalletKeyOf(reward.CurrencyType.value()), reward.Amount);
    case economy::CostType::Item: return MakeShared<items::ItemReward>(reward.ItemId, reward.ItemCount, reward.Level);
    case economy::CostType::CalendarPass: break;
  }
  return MakeShared<items::CalenderPassReward>();
}

void GetProductList(Request& request) {
  for (const Offer& offer : request.GetContent().All<Offer>(Offers)) {
    const BackendProduct product = ProductFor(request, request.GetPlayer(), offer);
    if (!product.CancelRequirements->ProductCanceled) request.Append("products", product);
  }
}

void InitiatePurchase(Request& request) {
  Player& player = request.GetPlayer();
  const Offer& offer =
      OrRefuse(request.GetContent().Find(Offers, &Offer::ProductId, request.Int("productID")), "product-unavailable");
  economy::TransactionDetails details{ProductFor(request, player, offer)};
  Require(details.PurchaseRequirements->RequirementsFulfilledAt != 0, "product-unavailable");
  Require(!details.CancelRequirements->ProductCanceled, "product-expired");
  Require(details.PurchaseCount->CurrentCount > 0, "product-sold-out");

  if (const auto cost = details.Cost()) player.Pay(WalletKeyOf(cost->CurrencyType), cost->Amount);
  if (details.PurchaseCount->PurchaseRefill->Type() != RefillTypes::AlwaysAvailable)
    player.State<ShopState>().Stocks.at(offer.ProductId).Count = --details.PurchaseCount->CurrentCount;
  for (const economy::Reward& reward : details.Rewards) player.Grant(Deliverable(reward));
  request.Raise(ProductPurchased{player, offer.ProductId});

  details.TransactionLogID = request.NewId();
  details.Status = economy::InitiatePurchaseResponse::CompletedResult;
  request.Reply("transactionDetails", details);
}

void AnnounceOffers(Request& request, const LevelReached& reached) {
  for (const Offer& offer : request.GetContent().All<Offer>(Offers)) {
    if (offer.Level != reached.Level) continue;
    const economy::ProductUpdatedScriptMessage update{"purchaseRequirements", ProductFor(request, reached.Who, offer)};
    request.Push(reached.Who.Id(), backend::PushCodes::ShopProductUpdate, ToJson(update, WholeRecords).as_object());
  }
}

/// A prepared account is there to reach some screen, and no promotion should stand in its way.
void MutePromotions(Request&, const AccountStateWanted& wanted) {
  wanted.Who.State<ShopState>().Promotions = false;
}

void AllowPromotions(Request& request) {
  request.GetPlayer().State<ShopState>().Promotions = true;
}

}  // namespace

CORVANE_SERVER_AREA("shop", area) {
  area.Event("GET_PRODUCT_LIST", &GetProductList);
  area.Event("INITIATE_PURCHASE", &InitiatePurchase, {.Feature = "shop"});
  area.On(&AnnounceOffers);
  area.On(&MutePromotions);
  area.Operation("allow-promotions", &AllowPromotions);
}

}  // namespace corvane::server
