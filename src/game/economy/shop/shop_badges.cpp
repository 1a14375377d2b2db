/*
 * Keeps the shop's badges in step with the catalogue. FollowProducts ties a badge's check to the
 * four signals that a ProductListing fires, and SetTab runs the same check when a tab is assigned.
 * The tab counter and the free tag ask the shop the same question, so they do not both show for
 * one tab.
 */
#include "game/economy/shop/shop_badges.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"

namespace corvane::economy {
namespace {

template <class Badge, class Method>
void FollowProducts(SignalBus& bus, Badge* badge, Method check) {
  bus.Subscribe<BackendProductUpdatedSignal>({badge, check});
  bus.Subscribe<ProductRefillTimerElapsedSignal>({badge, check});
  bus.Subscribe<ProductStartDateFulfilledSignal>({badge, check});
  bus.Subscribe<ProductExpiredSignal>({badge, check});
}

}  // namespace

CORVANE_COMPONENT(UnseenProductsCounter);
CORVANE_COMPONENT(UnseenTabProductsCounter);
CORVANE_COMPONENT(ShopTabFreeTag);

void UnseenProductsCounter::OnInitialize() {
  FollowProducts(Bus(), this, &UnseenProductsCounter::CheckValues);
  // Marking a product as seen fires none of the four product signals, so the counter needs this
  // event as well.
  _shop->ProductsSeenCountChanged += {this, &UnseenProductsCounter::CheckValues};
}

void UnseenTabProductsCounter::SetTab(const ShopTabs& tab) {
  _tab = tab;
  CheckValues();
}

int UnseenTabProductsCounter::Value() const {
  // Three unseen products of which one is free and unclaimed give 0; after the claim the unseen
  // count shows. It is also 0 before SetTab.
  return _tab && !_shop->TabHasFreeUnclaimedProducts(*_tab) ? _shop->TabUnseenProductsCount(*_tab) : 0;
}

void ShopTabFreeTag::Describe(Fields<ShopTabFreeTag>& f) {
  f("freeTagImage", &ShopTabFreeTag::_freeTagImage).Required();
}

void ShopTabFreeTag::Construct(SignalBus& bus) {
  FollowProducts(bus, this, &ShopTabFreeTag::CheckTagVisibility);
}

void ShopTabFreeTag::SetTab(const ShopTabs& tab) {
  _tab = tab;
  CheckTagVisibility();
}

void ShopTabFreeTag::CheckTagVisibility() {
  _freeTagImage->SetActive(_tab && _shop->TabHasFreeUnclaimedProducts(*_tab));
}

}  // namespace corvane::economy
