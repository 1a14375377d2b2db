#pragma once

#include <optional>

#include "game/economy/shop/i_shop_controller.h"
#include "game/ui/notification_counter.h"

namespace corvane::economy {

/// The unseen products of the whole shop: `<CountBadge with="UnseenProductsCounter"/>`.
class UnseenProductsCounter : public ui::NotificationCounter {
 public:
  void Construct(Ref<IShopController> shop) { _shop = std::move(shop); }
  int Value() const override { return _shop->UnseenTotalProductsCount(); }

 protected:
  void OnInitialize() override;

  Ref<IShopController> _shop;
};

/// Those of one tab; none while the tab's free tag takes its place.
class UnseenTabProductsCounter final : public UnseenProductsCounter {
 public:
  void SetTab(const ShopTabs& tab);
  int Value() const override;

 private:
  std::optional<ShopTabs> _tab;
};

/// Shows while its tab has something free to claim.
class ShopTabFreeTag final : public engine::Component {
 public:
  static void Describe(Fields<ShopTabFreeTag>& f);
  void Construct(SignalBus& bus);
  void SetTab(const ShopTabs& tab);

 private:
  void CheckTagVisibility();

  Ref<IShopController> _shop;
  Ref<engine::SceneObject> _freeTagImage;
  std::optional<ShopTabs> _tab;

 public:
  using Services = engine::Injected<&ShopTabFreeTag::_shop>;
};

}  // namespace corvane::economy
