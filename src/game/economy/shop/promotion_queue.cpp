/*
 * Holds the products that wait for their popup and remembers, for one character, which were
 * already promoted. Fill, OnPushed and OnStarted put products in, and TakeNext takes one out and
 * records it. A queued product need not be on sale, so TakeNext tests that at the moment of the
 * offer.
 */
#include "game/economy/shop/promotion_queue.h"

#include <algorithm>

#include "game/economy/shop/catalogue_checks.h"
#include "platform/preferences.h"

namespace corvane::economy {
namespace {

using Frequencies = PopupSettings::Frequencies;

// Without ClientFields or PopupSettings the result is a default PopupSettings, so callers need no
// null checks.
PopupSettings SettingsOf(const BackendProduct& product) {
  return product.ClientFields ? product.ClientFields->PopupSettings.value_or(PopupSettings()) : PopupSettings();
}

bool IsPromoted(const BackendProduct& product) {
  const Frequencies frequency = SettingsOf(product).Frequency();
  return frequency == Frequencies::Once || frequency == Frequencies::OncePerDay;
}

bool CanBeOffered(const BackendProduct& product, Instant now) {
  // Being sold out or not yet started is an ordinary state and is passed over without a log entry.
  // A product refused here or below stays in the queue and can be offered on a later call.
  if (product.PurchaseCount->CurrentCount <= 0 || product.HasStartDate(now)) return false;
  const char* obstacle = !product.ProductAvailable                     ? "ProductAvailable is false!!!"
                         : !product.CancelRequirements                 ? "CancelRequirements is null!!!"
                         : product.CancelRequirements->ProductCanceled ? "it is CANCELED"
                                                                       : nullptr;
  if (obstacle) {
    ShopLog.Error("Product {} ({}) is in popupProducts list, but {} => ignoring...", product.ProductID,
                  product.StudioName, obstacle);
  }
  return obstacle == nullptr;
}

}  // namespace

PromotionQueue::PromotionQueue(platform::Preferences& preferences, const std::string& characterId, int dayOfMonth)
    : _seenOnce(preferences, "shop_popupsSeen_Once_" + characterId),
      _seenToday(preferences, "shop_popupsSeen_OncePerDay_" + characterId) {
  const std::string dateKey = "shop_popupDate_" + characterId;
  // With 14 stored and 15 passed in, the daily list is cleared and 15 is stored; the next start on
  // that day returns here and keeps the list.
  if (preferences.GetInt(dateKey) == dayOfMonth) return;
  _seenToday.Clear();
  preferences.SetInt(dateKey, dayOfMonth);
}

void PromotionQueue::Fill(const std::vector<Shared<BackendProduct>>& catalogue, Instant now) {
  for (const auto& product : catalogue) {
    const bool seen = _seenOnce.Contains(product->ProductID) || _seenToday.Contains(product->ProductID);
    if (!seen && product->IsVisible(now) && IsPromoted(*product)) _products.push_back(product);
  }
  Sort();
}

void PromotionQueue::OnPushed(const Shared<BackendProduct>& product) {
  if (!product->CancelRequirements) return ShopLog.Error("CancelRequirements is null!");
  if (product->CancelRequirements->ProductCanceled || !IsPromoted(*product)) return;
  // A queued product keeps its place and is not added twice.
  if (IsQueued(product)) return ShopLog.Warning("Product was already in popup list => replacing with newer one...");
  _products.push_back(product);
  Sort();
}

// OnPushed does not look at the start date, so a product may already be waiting when its date
// arrives; the IsQueued test prevents a second entry.
void PromotionQueue::OnStarted(const Shared<BackendProduct>& product, Instant now) {
  if (IsPromoted(*product) && !IsQueued(product) && product->IsVisible(now)) _products.push_back(product);
}

Shared<BackendProduct> PromotionQueue::TakeNext(const ProductIds& visible, Instant now) {
  const auto next = std::ranges::find_if(_products, [now](const auto& product) { return CanBeOffered(*product, now); });
  if (next == _products.end()) return nullptr;
  // The handle is copied first because the erase invalidates `next`.
  Shared<BackendProduct> product = *next;
  _products.erase(next);
  // Queued products passed IsPromoted, so one that is not Once counts as daily. It is recorded on
  // being taken, before a popup is shown.
  StoredIds& seen = SettingsOf(*product).Frequency() == Frequencies::Once ? _seenOnce : _seenToday;
  seen.Add({product->ProductID}, visible);
  return product;
}

bool PromotionQueue::IsQueued(const Shared<BackendProduct>& product) const {
  return std::ranges::find(_products, product) != _products.end();
}

void PromotionQueue::Sort() {
  // Highest number first. For numbers 1, 5, 5 the order becomes 5, 5, 1, and the two fives keep
  // the order in which they were queued.
  std::ranges::stable_sort(_products, std::greater(),
                           [](const auto& product) { return SettingsOf(*product).PopupSortingNumber; });
}

}  // namespace corvane::economy
