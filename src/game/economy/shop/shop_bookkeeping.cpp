// The half of ShopController that knows what the player has seen, and what to promote next.
#include <algorithm>

#include "core/scheduler.h"
#include "core/time.h"
#include "game/backend/account/i_character_controller.h"
#include "game/economy/shop/catalogue_checks.h"
#include "game/economy/shop/shop_controller.h"
#include "game/economy/shop/shop_promotional_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::economy {
namespace {

// Adds the UTC offset before cutting to whole days, so the day changes at local midnight. At 23:30
// UTC on the 14th with an offset of two hours, the local time is 01:30 and the result is 15.
int LocalDayOfMonth() {
  using namespace std::chrono;
  const Instant now = Time::Now();
  const year_month_day date(floor<days>(now + Scheduler::Current().GetClock().UtcOffset(now)));
  return static_cast<int>(static_cast<unsigned>(date.day()));
}

}  // namespace

// Needs _products to be filled already. Until it has run, _promotions and _seen are empty, which
// the methods below that can be called earlier test for. The subscription comes last, so
// OnStartDateFulfilled can use _promotions without a test.
void ShopController::LoadBookkeeping() {
  _promotions.emplace(_platform->Preferences, _character.Id(), LocalDayOfMonth());
  _promotions->Fill(_products, Time::Now());
  _seen.emplace(_platform->Preferences, "productsSeen_" + _character.Id());
  _seen->Add({}, VisibleIds());
  _signalBus.Subscribe(this, &ShopController::OnStartDateFulfilled);
}

void ShopController::OnStartDateFulfilled(const ProductStartDateFulfilledSignal& signal) {
  const Ref<ProductListing> listing = Listing(signal.ProductId);
  if (!listing) return ShopLog.Error("Product not found!");
  _promotions->OnStarted(listing->Product(), Time::Now());
}

// TakeNext has already recorded the product as promoted when the signal goes out. With no product,
// or before the bookkeeping is loaded, the result is false and `onClose` is not called.
bool ShopController::ShowPopupProduct(Callback<void(bool)> onClose) {
  const Shared<BackendProduct> product = _promotions ? _promotions->TakeNext(VisibleIds(), Time::Now()) : nullptr;
  if (product) _signalBus.Fire(ShopPromotionalPopupSignal{product, std::move(onClose)});
  return static_cast<bool>(product);
}

// Before the bookkeeping is loaded nothing counts as seen, so the unseen counts then include all
// visible products.
bool ShopController::ProductSeen(int productId) const {
  return _seen && _seen->Contains(productId);
}

void ShopController::SetProductSeen(int productId) {
  // Ids without a listing and ids already seen are ignored, so they cause no event.
  if (Listing(productId) && !ProductSeen(productId)) MarkSeen({productId});
}

void ShopController::CheckProductsSeen(const ShopTabs& tab) {
  MarkSeen(VisibleIdsOf(tab));
}

void ShopController::MarkSeen(const ProductIds& ids) {
  // The event fires only if Add reports a change, which spares the badges a needless update.
  if (_seen && _seen->Add(ids, VisibleIds())) ProductsSeenCountChanged();
}

int ShopController::UnseenTotalProductsCount() const {
  return CountUnseen(VisibleIds());
}

int ShopController::TabUnseenProductsCount(const ShopTabs& tab) const {
  return CountUnseen(VisibleIdsOf(tab));
}

bool ShopController::TabHasVisibleProducts(const ShopTabs& tab) const {
  return !VisibleIdsOf(tab).empty();
}

// Free alone is not enough: a free product with a CurrentCount of 0 has been used up and does not
// count until a refill raises it. CostDetails and PurchaseCount must be set, as FaultOf demands.
bool ShopController::TabHasFreeUnclaimedProducts(const ShopTabs& tab) const {
  return std::ranges::any_of(ProductsOf(tab), [](const Shared<BackendProduct>& product) {
    return product->CostDetails->Type == CostDetailsType::Free && product->PurchaseCount->CurrentCount > 0 &&
           product->IsVisible(Time::Now());
  });
}

// Leaves out products with no client case or no prefab type even when they are visible, so they do
// not add to the shop's total of unseen products.
ProductIds ShopController::VisibleIds() const {
  ProductIds ids;
  for (const auto& product : _products) {
    const ClientFields& fields = *product->ClientFields;
    const bool hasTile = !fields.ClientCase.empty() && fields.PrefabType() != ClientFields::PrefabTypes::None;
    if (hasTile && product->IsVisible(Time::Now())) ids.insert(product->ProductID);
  }
  return ids;
}

// Needs no test of the client case, because ProductsOf already picks the products by the tab's
// cases.
ProductIds ShopController::VisibleIdsOf(const ShopTabs& tab) const {
  ProductIds ids;
  for (const auto& product : ProductsOf(tab)) {
    if (product->IsVisible(Time::Now())) ids.insert(product->ProductID);
  }
  return ids;
}

int ShopController::CountUnseen(const ProductIds& ids) const {
  return static_cast<int>(std::ranges::count_if(ids, [this](int id) { return !ProductSeen(id); }));
}

}  // namespace corvane::economy
